import QtQuick
import QtQuick.Templates as T
import FluentUI

// Exclusive with its siblings (or with a ButtonGroup), as every template radio button.
T.RadioButton {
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
        implicitWidth: 20
        implicitHeight: 20
        radius: 10
        color: control.checked ? (control.enabled ? control.checkedColor : FluTheme.fontDisabledColor)
             : (control.hovered ? FluTheme.itemHoverColor : "transparent")
        border.width: control.checked ? 0 : 1
        border.color: control.enabled ? FluTheme.fontSecondaryColor : FluTheme.fontDisabledColor

        Rectangle {
            anchors.centerIn: parent
            width: control.pressed ? 8 : control.hovered ? 12 : 10
            height: width
            radius: width / 2
            color: FluTheme.dark ? "#000000" : "#ffffff"
            visible: control.checked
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
