import QtQuick
import FluentUI

// The keyboard focus ring drawn around a control's background.
Rectangle {
    id: control

    property int margin: -3

    anchors.fill: parent
    anchors.margins: control.margin
    color: "transparent"
    border.width: 2
    border.color: FluTheme.dark ? "#ffffff" : "#1b1b1b"
    radius: 6
}
