import QtQuick
import QtQuick.Templates as T
import FluentUI

T.Switch {
    id: control

    property color checkedColor: FluTheme.primaryColor

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitContentHeight + topPadding + bottomPadding,
                             implicitIndicatorHeight + topPadding + bottomPadding)
    padding: 4
    spacing: 8
    hoverEnabled: true
    font: FluTextStyle.Body

    indicator: Rectangle {
        x: control.leftPadding
        y: (control.height - height) / 2
        implicitWidth: 40
        implicitHeight: 20
        radius: 10
        color: control.checked ? (control.enabled ? control.checkedColor : FluTheme.fontDisabledColor)
             : (control.hovered ? FluTheme.itemHoverColor : "transparent")
        border.width: control.checked ? 0 : 1
        border.color: control.enabled ? FluTheme.fontSecondaryColor : FluTheme.fontDisabledColor

        Rectangle {
            width: control.pressed ? 17 : 12
            height: 12
            radius: 6
            y: 4
            x: control.checked ? parent.width - width - 4 : 4
            color: control.checked ? (FluTheme.dark ? "#000000" : "#ffffff")
                 : (control.enabled ? FluTheme.fontSecondaryColor : FluTheme.fontDisabledColor)

            Behavior on x {
                enabled: FluTheme.animationEnabled
                NumberAnimation { duration: 150; easing.type: Easing.OutCubic }
            }
        }

        FluFocusRect {
            visible: control.visualFocus
            radius: 13
        }
    }

    contentItem: FluText {
        leftPadding: control.indicator.width + control.spacing
        text: control.text
        font: control.font
    }
}
