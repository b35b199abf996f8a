import QtQuick
import FluentUI

// Demonstrates the standard launch mode: every navigation opens one more window.
FluWindow {
    id: window

    width: 500
    height: 600
    fixSize: true
    launchMode: FluWindowType.Standard
    title: qsTr("Standard")

    FluMenuBar {
        width: parent.width

        FluMenu {
            title: qsTr("File")

            FluMenuItem { text: qsTr("New...") }
            FluMenuItem { text: qsTr("Open...") }
            FluMenuItem { text: qsTr("Save") }
            FluMenuItem { text: qsTr("Save As...") }
            FluMenuSeparator {}
            FluMenuItem { text: qsTr("Quit") }
        }

        FluMenu {
            title: qsTr("Edit")

            FluMenuItem { text: qsTr("Cut") }
            FluMenuItem { text: qsTr("Copy") }
            FluMenuItem { text: qsTr("Paste") }
        }

        FluMenu {
            title: qsTr("Help")

            FluMenuItem { text: qsTr("About") }
        }
    }

    FluText {
        anchors.centerIn: parent
        width: parent.width - 40
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: qsTr("I'm a Standard mode window, and every time I create a new window")
    }
}
