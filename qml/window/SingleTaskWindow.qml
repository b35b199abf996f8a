import QtQuick
import FluentUI

// Demonstrates the single-task launch mode: navigating again brings this window forward.
FluWindow {
    id: window

    width: 500
    height: 600
    fixSize: true
    launchMode: FluWindowType.SingleTask
    title: qsTr("SingleTask")

    FluText {
        anchors.centerIn: parent
        width: parent.width - 40
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: qsTr("I'm a SingleTask mode window, and if I exist, I activate the window")
    }
}
