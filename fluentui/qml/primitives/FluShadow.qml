import QtQuick
import FluentUI

// A soft shadow around its parent: rings of falling opacity, cheap on any renderer.
Item {
    id: control

    property int radius: 4
    property int elevation: 6
    property color color: FluTheme.dark ? "#000000" : "#999999"

    anchors.fill: parent
    z: -1

    Repeater {
        model: control.elevation

        Rectangle {
            required property int index

            anchors.fill: parent
            anchors.margins: -(index + 1)
            anchors.topMargin: -(index + 1) + 2
            radius: control.radius + index + 1
            color: "transparent"
            border.width: 1
            border.color: control.color
            opacity: 0.1 * (1 - index / control.elevation) * (FluTheme.dark ? 1.8 : 1)
        }
    }
}
