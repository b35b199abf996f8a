import QtQuick
import FluentUI

// Demonstrates the single-instance launch mode: navigating again replaces this window,
// so what was typed here is gone.
FluWindow {
    id: window

    width: 500
    height: 600
    fixSize: true
    launchMode: FluWindowType.SingleInstance
    title: qsTr("SingleInstance")

    Column {
        anchors.centerIn: parent
        width: parent.width - 40
        spacing: 20

        FluTextBox {
            objectName: "textBox"
            anchors.horizontalCenter: parent.horizontalCenter
        }

        FluText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: qsTr("I'm a SingleInstance window, and if I exist, I'll destroy the previous window and create a new one")
        }
    }
}
