import QtQuick
import QtQuick.Templates as T
import FluentUI

// A single-line box; `iconSource` shows an icon at the right end (a search box).
T.TextField {
    id: control

    property int iconSource: FluentIcons.None
    property color normalColor: FluTheme.controlColor
    property color hoverColor: FluTheme.controlHoverColor
    property color focusColor: FluTheme.dark ? "#1f1f1f" : "#ffffff"
    property color disableColor: FluTheme.controlDisabledColor
    property color borderColor: FluTheme.controlBorderColor
    property color textColor: FluTheme.fontPrimaryColor
    property color accentColor: FluTheme.primaryColor

    implicitWidth: 200
    implicitHeight: 32
    leftPadding: 10
    rightPadding: control.iconSource === FluentIcons.None ? 10 : 34
    font: FluTextStyle.Body
    color: control.enabled ? control.textColor : FluTheme.fontDisabledColor
    placeholderTextColor: FluTheme.fontDisabledColor
    selectionColor: Qt.rgba(control.accentColor.r, control.accentColor.g, control.accentColor.b, 0.5)
    selectedTextColor: control.color
    selectByMouse: true
    hoverEnabled: true
    verticalAlignment: TextInput.AlignVCenter
    renderType: FluTheme.nativeText ? Text.NativeRendering : Text.QtRendering

    background: Rectangle {
        radius: 4
        color: !control.enabled ? control.disableColor
             : control.activeFocus ? control.focusColor
             : control.hovered ? control.hoverColor : control.normalColor
        border.width: 1
        border.color: control.borderColor

        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: 1
            height: control.activeFocus ? 2 : 1
            radius: 1
            color: control.activeFocus ? control.accentColor : FluTheme.dark ? "#9a9a9a" : "#868686"
            visible: control.enabled
        }
    }

    T.Label {
        x: control.leftPadding
        width: control.width - control.leftPadding - control.rightPadding
        height: control.height
        text: control.placeholderText
        font: control.font
        color: control.placeholderTextColor
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        visible: !control.length && !control.preeditText
    }

    FluIcon {
        anchors.right: parent.right
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        iconSource: control.iconSource
        visible: control.iconSource !== FluentIcons.None
        iconColor: FluTheme.fontSecondaryColor
    }
}
