import QtQuick
import FluentUI

// What follows the pointer while a pane or a channel is dragged onto a pane: its name on a
// small card. Its owner puts it into the window's content, so that no pane's clip cuts it off.
Rectangle {
    id: control

    property string text: ""
    // What the pane it is dropped on receives.
    property var payload: null
    property var keys: []

    // Puts the card under the pointer at `point` of `item`, where a drag starts.
    function placeAt(item, point) {
        const at = item.mapToItem(control.parent, point.x, point.y)
        control.x = at.x - control.width / 2
        control.y = at.y - control.height / 2
    }

    z: 1000
    width: Math.min(240, label.implicitWidth + 24)
    height: 28
    radius: 6
    color: FluTheme.primaryColor
    opacity: 0.9
    visible: control.Drag.active
    Drag.keys: control.keys
    Drag.source: control
    Drag.hotSpot.x: control.width / 2
    Drag.hotSpot.y: control.height / 2

    Text {
        id: label

        anchors.centerIn: parent
        width: Math.min(label.implicitWidth, 216)
        text: control.text
        color: "#FFFFFF"
        font.pixelSize: 13
        elide: Text.ElideRight
    }
}
