import QtQuick
import FluentUI

// A heading and a grid of module cards, as many per row as the width takes.
Column {
    id: control

    property string title: ""
    property var items: []
    readonly property alias grid: grid

    spacing: 10

    FluText {
        x: 20
        text: control.title
        font: FluTextStyle.Subtitle
    }

    GridView {
        id: grid

        objectName: "moduleGrid"
        x: 20
        width: control.width - 40
        height: Math.ceil(grid.count / Math.max(1, Math.floor(grid.width / grid.cellWidth))) * grid.cellHeight
        cellWidth: 320
        cellHeight: 120
        interactive: false
        model: control.items

        delegate: ModuleCard {
            id: card

            required property var modelData

            item: card.modelData
        }
    }
}
