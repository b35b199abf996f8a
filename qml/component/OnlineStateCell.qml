import QtQuick
import FluentUI

// Table cell: "在线" or "离线" from `options.onLine` (1 or 0).
Item {
    id: cell

    readonly property bool onLine: Number(options.onLine) === 1

    FluText {
        anchors.fill: parent
        anchors.leftMargin: 10
        verticalAlignment: Text.AlignVCenter
        text: cell.onLine ? qsTr("在线") : qsTr("离线")
        color: cell.onLine ? "#4CAF50" : "#F44336"
    }
}
