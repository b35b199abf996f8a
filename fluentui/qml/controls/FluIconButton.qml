import QtQuick
import QtQuick.Templates as T
import FluentUI

// An icon-only button; `text` is its tool tip. Being a template button it reports
// pressed, released and canceled (a release outside the button counts as canceled).
T.Button {
    id: control

    property int iconSource: FluentIcons.None
    property int iconSize: 16
    property color iconColor: control.enabled ? FluTheme.fontPrimaryColor : FluTheme.fontDisabledColor
    property color normalColor: "transparent"
    property color hoverColor: FluTheme.itemHoverColor
    property color pressColor: FluTheme.itemPressColor
    property int radius: 4

    implicitWidth: 30
    implicitHeight: 30
    padding: 0
    hoverEnabled: true
    focusPolicy: Qt.TabFocus
    display: T.AbstractButton.IconOnly

    background: Rectangle {
        radius: control.radius
        color: control.down ? control.pressColor : control.hovered ? control.hoverColor : control.normalColor

        FluFocusRect {
            visible: control.visualFocus
            radius: control.radius + 2
        }
    }

    contentItem: FluIcon {
        iconSource: control.iconSource
        iconSize: control.iconSize
        iconColor: control.iconColor
    }

    FluTooltip {
        visible: control.hovered && control.text !== ""
        text: control.text
        delay: 600
    }
}
