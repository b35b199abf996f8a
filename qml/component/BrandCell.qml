import QtQuick
import FluentUI

// Table cell: the recorder's vendor from `options.nvrType`.
Item {
    id: cell

    readonly property int type: Number(options.nvrType)

    FluText {
        anchors.fill: parent
        anchors.leftMargin: 10
        verticalAlignment: Text.AlignVCenter
        text: cell.type === 1 ? qsTr("海康") : cell.type === 2 ? qsTr("大华")
            : options.nvrType === undefined || options.nvrType === null ? "" : String(options.nvrType)
        color: cell.type === 1 ? "#2196F3" : cell.type === 2 ? "#FF9800" : FluTheme.fontPrimaryColor
    }
}
