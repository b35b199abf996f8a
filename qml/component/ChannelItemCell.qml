import QtQuick
import FluentUI

// Table cell: a camera icon, green when `options.onLine` is 1 and red otherwise, and
// `options.name`.
Item {
    id: cell

    readonly property bool onLine: Number(options.onLine) === 1

    FluIcon {
        id: icon

        anchors.left: parent.left
        anchors.leftMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        iconSource: FluentIcons.Video
        iconSize: 16
        iconColor: cell.onLine ? "#4CAF50" : "#F44336"
    }

    FluText {
        anchors.left: icon.right
        anchors.leftMargin: 6
        anchors.right: parent.right
        anchors.rightMargin: 4
        anchors.verticalCenter: parent.verticalCenter
        text: options.name === undefined || options.name === null ? "" : String(options.name)
        elide: Text.ElideRight
    }
}
