import QtQuick
import QtQuick.Templates as T
import FluentUI

T.ToolTip {
    id: control

    x: parent ? (parent.width - implicitWidth) / 2 : 0
    y: -implicitHeight - 4
    implicitWidth: Math.min(contentItem.implicitWidth + leftPadding + rightPadding, 360)
    implicitHeight: contentItem.implicitHeight + topPadding + bottomPadding
    padding: 6
    horizontalPadding: 8
    font: FluTextStyle.Caption
    closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutsideParent | T.Popup.CloseOnReleaseOutsideParent

    contentItem: FluText {
        text: control.text
        font: control.font
        wrapMode: Text.Wrap
    }

    background: Rectangle {
        color: FluTheme.popupColor
        radius: 4
        border.width: 1
        border.color: FluTheme.dividerColor
    }
}
