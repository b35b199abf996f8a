import QtQuick
import FluentUI

// The rounded, bordered face shared by buttons, boxes and combo boxes.
Rectangle {
    id: control

    property bool hovered: false
    property bool pressed: false
    property bool focusVisible: false
    property bool controlEnabled: true
    property color normalColor: FluTheme.controlColor
    property color hoverColor: FluTheme.controlHoverColor
    property color pressColor: FluTheme.controlPressColor
    property color disableColor: FluTheme.controlDisabledColor
    property color borderColor: FluTheme.controlBorderColor

    radius: 4
    border.width: 1
    border.color: control.borderColor
    color: !control.controlEnabled ? control.disableColor
          : control.pressed ? control.pressColor
          : control.hovered ? control.hoverColor : control.normalColor

    Behavior on color {
        enabled: FluTheme.animationEnabled
        ColorAnimation { duration: 83 }
    }

    FluFocusRect {
        visible: control.focusVisible
        radius: control.radius + 2
    }
}
