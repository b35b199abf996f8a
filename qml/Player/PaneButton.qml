import QtQuick
import FluentUI

// A white icon button over the video; `text` is its tool tip.
FluIconButton {
    implicitWidth: 30
    implicitHeight: 30
    iconSize: 18
    iconColor: "#FFFFFF"
    hoverColor: "#33FFFFFF"
    pressColor: "#55FFFFFF"
}
