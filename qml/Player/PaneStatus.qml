import QtQuick
import FluentUI

// The player's status text in a box centred over the video.
Rectangle {
    id: control

    property string text: ""

    objectName: "paneStatus"
    anchors.centerIn: parent
    width: Math.min(parent.width - 8, label.implicitWidth + ring.width + 30 + 8)
    height: 44
    radius: 6
    color: "#BF000000"

    Row {
        anchors.centerIn: parent
        spacing: 8

        FluProgressRing {
            id: ring

            width: 20
            height: 20
            strokeWidth: 2
            anchors.verticalCenter: parent.verticalCenter
        }

        Text {
            id: label

            width: Math.min(label.implicitWidth, control.width - ring.width - 30)
            anchors.verticalCenter: parent.verticalCenter
            text: control.text
            color: "#FFFFFF"
            font.pixelSize: 13
            font.bold: true
            elide: Text.ElideRight
        }
    }
}
