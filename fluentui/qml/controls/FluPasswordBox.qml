import QtQuick
import FluentUI

// A text box that hides its text; holding the eye button shows it.
FluTextBox {
    id: control

    echoMode: reveal.pressed ? TextInput.Normal : TextInput.Password
    rightPadding: 36

    FluIconButton {
        id: reveal

        anchors.right: parent.right
        anchors.rightMargin: 4
        anchors.verticalCenter: parent.verticalCenter
        width: 26
        height: 24
        iconSize: 14
        iconSource: FluentIcons.View
        visible: control.length > 0
        focusPolicy: Qt.NoFocus
    }
}
