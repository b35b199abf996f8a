import QtQuick
import FluentUI

// A pane's title on a backdrop of its own: readable over any picture, light or dark, and
// no wider than the text, so it hides little of what the camera writes into its picture.
Rectangle {
    id: control

    property string text: ""
    property real maximumWidth: 200

    width: Math.max(0, Math.min(control.maximumWidth, label.implicitWidth + 16))
    height: 22
    radius: 4
    color: FluTheme.dark ? "#D91C1C1C" : "#E6FFFFFF"
    visible: control.text !== ""

    Text {
        id: label

        anchors.verticalCenter: parent.verticalCenter
        x: 8
        width: control.width - 16
        text: control.text
        color: FluTheme.dark ? "#FFFFFF" : "#1A1A1A"
        font.pixelSize: 13
        elide: Text.ElideRight
    }
}
