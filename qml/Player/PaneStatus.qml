import QtQuick
import FluentUI

// The player's status text in a box centred over the video.
Rectangle {
    id: control

    property string text: ""
    // False for a text that tells how things stand rather than what is under way.
    property bool busy: true

    objectName: "paneStatus"
    anchors.centerIn: parent
    width: Math.min(parent.width - 8, label.implicitWidth + (ring.visible ? ring.width + 8 : 0) + 30)
    height: 44
    radius: 6
    color: "#BF000000"

    Row {
        anchors.centerIn: parent
        spacing: 8

        FluProgressRing {
            id: ring

            objectName: "paneBusyRing"
            width: 20
            height: 20
            strokeWidth: 2
            visible: control.busy
            anchors.verticalCenter: parent.verticalCenter
        }

        Text {
            id: label

            width: Math.min(label.implicitWidth, control.width - (ring.visible ? ring.width + 8 : 0) - 30)
            anchors.verticalCenter: parent.verticalCenter
            text: control.text
            color: "#FFFFFF"
            font.pixelSize: 13
            font.bold: true
            elide: Text.ElideRight
        }
    }
}
