import QtQuick
import QtQuick.Templates as T
import FluentUI

T.TextArea {
    id: control

    property color normalColor: FluTheme.controlColor
    property color focusColor: FluTheme.dark ? "#1f1f1f" : "#ffffff"
    property color borderColor: FluTheme.controlBorderColor

    implicitWidth: Math.max(200, contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(64, contentHeight + topPadding + bottomPadding)
    padding: 8
    leftPadding: 10
    font: FluTextStyle.Body
    color: control.enabled ? FluTheme.fontPrimaryColor : FluTheme.fontDisabledColor
    placeholderTextColor: FluTheme.fontDisabledColor
    selectionColor: Qt.rgba(FluTheme.primaryColor.r, FluTheme.primaryColor.g, FluTheme.primaryColor.b, 0.5)
    selectedTextColor: control.color
    selectByMouse: true
    hoverEnabled: true
    wrapMode: Text.WrapAnywhere

    background: Rectangle {
        radius: 4
        color: control.activeFocus ? control.focusColor : control.normalColor
        border.width: 1
        border.color: control.activeFocus ? FluTheme.primaryColor : control.borderColor
    }
}
