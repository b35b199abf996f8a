import QtQuick
import FluentUI

// Over a pane that records: a red dot and how long the recording runs, at the top right,
// away from the clock cameras burn into the top left, and below the title.
Rectangle {
    id: control

    property int seconds: 0
    readonly property string text: qsTr("录像") + " " + control.elapsedText(control.seconds)

    function elapsedText(total) {
        const pad = n => (n < 10 ? "0" : "") + n
        const hours = Math.floor(total / 3600)
        const clock = pad(Math.floor(total / 60) % 60) + ":" + pad(total % 60)
        return hours > 0 ? hours + ":" + clock : clock
    }

    objectName: "paneRecordBadge"
    width: row.implicitWidth + 14
    height: 22
    radius: 11
    color: "#BF000000"

    Row {
        id: row

        anchors.centerIn: parent
        spacing: 6

        Rectangle {
            width: 10
            height: 10
            radius: 5
            color: "#E81123"
            anchors.verticalCenter: parent.verticalCenter
        }

        Text {
            objectName: "paneRecordTime"
            anchors.verticalCenter: parent.verticalCenter
            text: control.text
            color: "#FFFFFF"
            font.pixelSize: 12
            font.bold: true
        }
    }
}
