import QtQuick
import QtQuick.Templates as T
import FluentUI

T.CheckBox {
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
        radius: 4
        color: control.checkState !== Qt.Unchecked
            ? (control.enabled ? (control.hovered ? Qt.lighter(control.checkedColor, 1.08) : control.checkedColor) : FluTheme.fontDisabledColor)
            : (control.hovered ? FluTheme.itemHoverColor : "transparent")
        border.width: control.checkState !== Qt.Unchecked ? 0 : 1
        border.color: control.enabled ? FluTheme.fontSecondaryColor : FluTheme.fontDisabledColor

        FluIcon {
            anchors.centerIn: parent
            iconSource: control.checkState === Qt.PartiallyChecked ? FluentIcons.Remove : FluentIcons.CheckMark
            iconSize: 15
            iconColor: FluTheme.textOnAccentColor
            visible: control.checkState !== Qt.Unchecked
        }

        FluFocusRect {
            visible: control.visualFocus
        }
    }

    contentItem: FluText {
        leftPadding: control.indicator.width + control.spacing
        text: control.text
        font: control.font
    }
}
