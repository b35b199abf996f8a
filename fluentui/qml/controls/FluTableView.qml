import QtQuick
import QtQuick.Templates as T
import FluentUI

// A table over `dataSource` (row objects) with the columns of `columnSource`
// ({title, dataIndex, width, minimumWidth, maximumWidth, frozen}). Rows may carry `_key`
// (identity: the selection follows it; where keys repeat, the row's position decides) and
// `_minimumHeight`. A cell value made by
// customItem(component, options) is drawn by that component, which reads `options`.
// Leading frozen columns pin left, trailing ones pin right; the rest scroll sideways.
// With `rowsDraggable` a row can be dragged out: a card with `rowDragText(row)` follows
// the pointer, and a DropArea with the key "row" receives it as `drag.source.payload.row`.
Item {
    id: control

    property var columnSource: []
    property var dataSource: []
    property bool showRowNumber: true
    property int startRowIndex: 1
    property bool horizonalHeaderVisible: true
    property int rowHeight: 40
    property int headerHeight: 40
    property color selectedColor: Qt.rgba(FluTheme.primaryColor.r, FluTheme.primaryColor.g, FluTheme.primaryColor.b, 0.3)
    property color selectedBorderColor: FluTheme.primaryColor
    property color borderColor: FluTheme.dividerColor
    readonly property int rowNumberWidth: control.showRowNumber ? 56 : 0
    readonly property int rowCount: control.dataSource ? control.dataSource.length : 0
    property bool rowsDraggable: false
    property var rowDragText: row => ""

    signal rowClicked(int rowIndex, var rowObject)
    signal doubleClicked(int rowIndex, var rowObject)
    // The same double click, with the column under the pointer (-1 on the row number).
    signal cellDoubleClicked(int rowIndex, int columnIndex)

    function customItem(component, options) {
        return { __customComponent: component, __customOptions: options === undefined ? {} : options }
    }

    // The row index of the selection; -1 when none.
    function currentIndex() {
        return internal.selectedRow
    }

    function getRow(rowIndex) {
        return control.dataSource && rowIndex >= 0 && rowIndex < control.dataSource.length ? control.dataSource[rowIndex] : undefined
    }

    function selectRow(rowIndex) {
        const row = control.getRow(rowIndex)
        internal.selectedKey = row ? row._key : undefined
        internal.selectedPosition = row ? rowIndex : -1
    }

    function clearSelection() {
        internal.selectedKey = undefined
        internal.selectedPosition = -1
    }

    // Where a cell is drawn, in the table's coordinates; null while its row is not built.
    function cellRect(rowIndex, columnIndex) {
        const rowItem = list.itemAtIndex(rowIndex)
        if (!rowItem || columnIndex < 0 || columnIndex >= control.columnSource.length)
            return null
        const top = rowItem.mapToItem(control, 0, 0).y
        return Qt.rect(internal.columnX(columnIndex), top, internal.widths[columnIndex] || 0, rowItem.height)
    }

    // Back to the first row and the first scrolling column.
    function resetPosition() {
        list.positionViewAtBeginning()
        internal.hScroll = 0
    }

    onColumnSourceChanged: internal.resetWidths()

    QtObject {
        id: internal

        property var selectedKey: undefined
        property int selectedPosition: -1
        // The row under the selection: the one with its key, or where keys repeat, the one
        // at its position if that still holds the key.
        readonly property int selectedRow: {
            if (internal.selectedKey === undefined || !control.dataSource)
                return -1
            const rows = control.dataSource
            const first = rows.findIndex(row => row && row._key === internal.selectedKey)
            if (first < 0)
                return -1
            const atPosition = rows[internal.selectedPosition]
            return atPosition && atPosition._key === internal.selectedKey ? internal.selectedPosition : first
        }
        property var widths: []
        property real hScroll: 0
        readonly property int leadingCount: internal.countFrozen(false)
        readonly property int trailingCount: Math.min(internal.countFrozen(true), control.columnSource.length - internal.leadingCount)
        readonly property var leftColumns: internal.range(0, internal.leadingCount)
        readonly property var middleColumns: internal.range(internal.leadingCount, control.columnSource.length - internal.trailingCount)
        readonly property var rightColumns: internal.range(control.columnSource.length - internal.trailingCount, control.columnSource.length)
        readonly property real leftWidth: control.rowNumberWidth + internal.sum(internal.leftColumns)
        readonly property real rightWidth: internal.sum(internal.rightColumns)
        readonly property real middleWidth: internal.sum(internal.middleColumns)
        readonly property real middleView: Math.max(0, control.width - internal.leftWidth - internal.rightWidth)
        readonly property real maxScroll: Math.max(0, internal.middleWidth - internal.middleView)

        onMaxScrollChanged: internal.hScroll = Math.min(internal.hScroll, internal.maxScroll)

        function countFrozen(fromEnd) {
            const columns = control.columnSource || []
            let n = 0
            while (n < columns.length && columns[fromEnd ? columns.length - 1 - n : n].frozen === true)
                ++n
            return n
        }

        function range(from, to) {
            const out = []
            for (let i = from; i < to; ++i)
                out.push(i)
            return out
        }

        function sum(indexes) {
            return indexes.reduce((total, i) => total + (internal.widths[i] || 0), 0)
        }

        // The column groups with the x where each starts, in table coordinates.
        function groups() {
            return [[internal.leftColumns, control.rowNumberWidth],
                    [internal.middleColumns, internal.leftWidth - internal.hScroll],
                    [internal.rightColumns, control.width - internal.rightWidth]]
        }

        // The column under x (table coordinates); -1 over the row numbers.
        function columnAt(x) {
            const groups = internal.groups()
            if (x >= control.width - internal.rightWidth)
                groups.splice(0, 2)
            else if (x >= internal.leftWidth)
                groups.splice(0, 1)
            for (const [columns, start] of groups) {
                let left = start
                for (const i of columns) {
                    if (x >= left && x < left + (internal.widths[i] || 0))
                        return i
                    left += internal.widths[i] || 0
                }
            }
            return -1
        }

        function columnX(column) {
            for (const [columns, start] of internal.groups()) {
                const at = columns.indexOf(column)
                if (at >= 0)
                    return start + internal.sum(columns.slice(0, at))
            }
            return 0
        }

        function resetWidths() {
            internal.widths = (control.columnSource || []).map(column => column.width === undefined ? 100 : column.width)
        }

        function resizable(i) {
            const column = control.columnSource[i]
            const minimum = column.minimumWidth === undefined ? 100 : column.minimumWidth
            const maximum = column.maximumWidth === undefined ? 65535 : column.maximumWidth
            return column.frozen !== true && !(internal.widths[i] === minimum && minimum === maximum)
        }

        function setWidth(i, width) {
            const column = control.columnSource[i]
            const minimum = column.minimumWidth === undefined ? 100 : column.minimumWidth
            const maximum = column.maximumWidth === undefined ? 65535 : column.maximumWidth
            const copy = internal.widths.slice()
            copy[i] = Math.max(minimum, Math.min(maximum, width))
            internal.widths = copy
        }
    }

    component Cells: Row {
        id: cells

        property var columns: []
        property var row: null
        property int rowIndex: -1

        Repeater {
            model: cells.columns

            Item {
                id: cell

                required property int modelData
                readonly property var column: control.columnSource[cell.modelData]
                readonly property var value: cells.row ? cells.row[cell.column.dataIndex] : undefined
                readonly property bool custom: cell.value !== undefined && cell.value !== null
                    && cell.value.__customComponent !== undefined

                width: internal.widths[cell.modelData] || 0
                height: cells.height

                FluText {
                    anchors.fill: parent
                    anchors.leftMargin: 10
                    anchors.rightMargin: 10
                    visible: !cell.custom
                    text: cell.custom || cell.value === undefined || cell.value === null ? "" : String(cell.value)
                    elide: Text.ElideRight
                }

                Loader {
                    property var options: cell.custom ? cell.value.__customOptions : ({})

                    anchors.fill: parent
                    active: cell.custom
                    sourceComponent: cell.custom ? cell.value.__customComponent : null
                }

                Rectangle {
                    anchors.right: parent.right
                    width: 1
                    height: parent.height
                    color: control.borderColor
                }
            }
        }
    }

    component HeaderCells: Row {
        id: headerCells

        property var columns: []

        Repeater {
            model: headerCells.columns

            Item {
                id: headerCell

                required property int modelData

                width: internal.widths[headerCell.modelData] || 0
                height: control.headerHeight

                FluText {
                    anchors.fill: parent
                    anchors.leftMargin: 8
                    anchors.rightMargin: 4
                    text: control.columnSource[headerCell.modelData].title || ""
                    font: FluTextStyle.BodyStrong
                    elide: Text.ElideRight
                }

                Rectangle {
                    anchors.right: parent.right
                    width: 1
                    height: parent.height
                    color: control.borderColor
                }

                MouseArea {
                    property real startX: 0
                    property real startWidth: 0

                    anchors.right: parent.right
                    anchors.rightMargin: -4
                    width: 8
                    height: parent.height
                    visible: internal.resizable(headerCell.modelData)
                    cursorShape: Qt.SplitHCursor
                    preventStealing: true
                    onPressed: mouse => {
                        startX = mapToItem(control, mouse.x, 0).x
                        startWidth = headerCell.width
                    }
                    onPositionChanged: mouse => {
                        if (pressed)
                            internal.setWidth(headerCell.modelData, startWidth + mapToItem(control, mouse.x, 0).x - startX)
                    }
                }
            }
        }
    }

    // The three column groups of one line: pinned left, scrolling middle, pinned right.
    component Line: Item {
        id: line

        property Component leftPart
        property Component middlePart
        property Component rightPart

        Loader {
            width: internal.leftWidth
            height: parent.height
            sourceComponent: line.leftPart
            z: 1
        }

        Item {
            x: internal.leftWidth
            width: internal.middleView
            height: parent.height
            clip: true

            Loader {
                x: -internal.hScroll
                width: internal.middleWidth
                height: parent.height
                sourceComponent: line.middlePart
            }
        }

        Loader {
            x: parent.width - internal.rightWidth
            width: internal.rightWidth
            height: parent.height
            sourceComponent: line.rightPart
            z: 1

            Rectangle {
                width: 1
                height: parent.height
                color: control.borderColor
                visible: internal.rightWidth > 0
            }
        }
    }

    Rectangle {
        anchors.fill: parent
        color: FluTheme.frameColor
        radius: 6
        border.width: 1
        border.color: control.borderColor
    }

    Line {
        id: header

        width: parent.width
        height: control.horizonalHeaderVisible ? control.headerHeight : 0
        visible: control.horizonalHeaderVisible
        leftPart: Row {
            Item {
                width: control.rowNumberWidth
                height: control.headerHeight
            }
            HeaderCells { columns: internal.leftColumns }
        }
        middlePart: HeaderCells { columns: internal.middleColumns }
        rightPart: HeaderCells { columns: internal.rightColumns }

        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1
            color: control.borderColor
        }
    }

    Rectangle {
        id: rowGhost

        property var payload: null

        function carry(item, point, row) {
            rowGhost.payload = { row: row }
            label.text = control.rowDragText(row)
            const at = item.mapToItem(rowGhost.parent, point.x, point.y)
            rowGhost.x = at.x - rowGhost.width / 2
            rowGhost.y = at.y - rowGhost.height / 2
        }

        objectName: "rowDragGhost"
        // Above everything of the window, so that no clip cuts it off on its way.
        parent: control.Window.window ? control.Window.window.contentItem : control
        z: 1000
        width: Math.min(240, label.implicitWidth + 24)
        height: 28
        radius: 6
        color: FluTheme.primaryColor
        opacity: 0.9
        visible: rowGhost.Drag.active
        Drag.active: list.draggedRow !== null && list.draggedRow.drag.active
        Drag.keys: ["row"]
        Drag.source: rowGhost
        Drag.hotSpot.x: rowGhost.width / 2
        Drag.hotSpot.y: rowGhost.height / 2

        Text {
            id: label

            anchors.centerIn: parent
            width: Math.min(label.implicitWidth, 216)
            color: "#FFFFFF"
            font.pixelSize: 13
            elide: Text.ElideRight
        }
    }

    ListView {
        id: list

        // The row area whose drag carries the ghost.
        property var draggedRow: null

        objectName: "tableRows"
        y: header.height
        width: parent.width
        height: parent.height - y - (horizontalBar.visible ? horizontalBar.height : 0)
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: control.dataSource
        T.ScrollBar.vertical: FluScrollBar {}

        delegate: Rectangle {
            id: rowItem

            required property int index
            required property var modelData
            readonly property bool selected: rowItem.index === internal.selectedRow

            width: ListView.view.width
            height: rowItem.modelData && rowItem.modelData._minimumHeight ? rowItem.modelData._minimumHeight : control.rowHeight
            color: rowItem.selected ? control.selectedColor
                 : rowArea.containsMouse ? FluTheme.itemHoverColor
                 : rowItem.index % 2 ? (FluTheme.dark ? "#08ffffff" : "#05000000") : "transparent"
            border.width: rowItem.selected ? 1 : 0
            border.color: control.selectedBorderColor

            MouseArea {
                id: rowArea

                anchors.fill: parent
                hoverEnabled: true
                drag.target: control.rowsDraggable ? rowGhost : null
                drag.threshold: 12
                // The list would take a vertical drag for scrolling.
                preventStealing: control.rowsDraggable
                onPressed: mouse => {
                    if (!control.rowsDraggable)
                        return
                    list.draggedRow = rowArea
                    rowGhost.carry(rowArea, Qt.point(mouse.x, mouse.y), rowItem.modelData)
                }
                onReleased: {
                    if (rowGhost.Drag.active)
                        rowGhost.Drag.drop()
                }
                onClicked: {
                    control.selectRow(rowItem.index)
                    control.rowClicked(rowItem.index, rowItem.modelData)
                }
                onDoubleClicked: mouse => {
                    control.doubleClicked(rowItem.index, rowItem.modelData)
                    control.cellDoubleClicked(rowItem.index, internal.columnAt(rowArea.mapToItem(control, mouse.x, 0).x))
                }
            }

            Line {
                anchors.fill: parent
                leftPart: Row {
                    FluText {
                        width: control.rowNumberWidth
                        height: rowItem.height
                        visible: control.showRowNumber
                        horizontalAlignment: Text.AlignHCenter
                        text: control.startRowIndex + rowItem.index
                        textColor: FluTheme.fontSecondaryColor
                    }
                    Cells { columns: internal.leftColumns; row: rowItem.modelData; rowIndex: rowItem.index; height: rowItem.height }
                }
                middlePart: Cells { columns: internal.middleColumns; row: rowItem.modelData; rowIndex: rowItem.index; height: rowItem.height }
                rightPart: Cells { columns: internal.rightColumns; row: rowItem.modelData; rowIndex: rowItem.index; height: rowItem.height }
            }

            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: 1
                color: control.borderColor
            }
        }
    }

    FluScrollBar {
        id: horizontalBar

        anchors.bottom: parent.bottom
        x: internal.leftWidth
        width: internal.middleView
        orientation: Qt.Horizontal
        visible: internal.maxScroll > 0
        policy: T.ScrollBar.AlwaysOn
        size: internal.middleWidth > 0 ? internal.middleView / internal.middleWidth : 1
        position: internal.middleWidth > 0 ? internal.hScroll / internal.middleWidth : 0
        onPositionChanged: {
            if (pressed)
                internal.hScroll = position * internal.middleWidth
        }
    }

    WheelHandler {
        orientation: Qt.Horizontal
        onWheel: event => {
            internal.hScroll = Math.max(0, Math.min(internal.maxScroll, internal.hScroll - event.angleDelta.x / 2))
        }
    }
}
