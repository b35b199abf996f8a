import QtQuick
import FluentUI

// The program's table: the library's table with editing in place, row edits, sorting
// and filtering. Row indexes always count the rows as shown.
//
// A column may carry `editDelegate` (a Component drawn over the cell; its item reads the
// cell's text from `parent.display` and `parent.readOnly` and ends with
// `parent.commit(text)` or `parent.cancel()`), `editMultiline` and `readOnly`.
Item {
    id: control

    property var columnSource: []
    property var dataSource: []
    property alias showRowNumber: table.showRowNumber
    property alias startRowIndex: table.startRowIndex
    property alias horizonalHeaderVisible: table.horizonalHeaderVisible
    property alias borderColor: table.borderColor
    property alias selectedColor: table.selectedColor
    property alias selectedBorderColor: table.selectedBorderColor
    property alias rowHeight: table.rowHeight
    property alias rowsDraggable: table.rowsDraggable
    property alias rowDragText: table.rowDragText
    readonly property alias rowCount: table.rowCount
    readonly property bool editing: editor.active

    signal doubleClicked(int rowIndex, var rowObject)
    signal rowClicked(int rowIndex, var rowObject)

    function customItem(component, options) {
        return table.customItem(component, options)
    }

    function currentIndex() {
        return table.currentIndex()
    }

    function getRow(rowIndex) {
        return table.getRow(rowIndex)
    }

    function setRow(rowIndex, row) {
        const at = internal.sourceIndex(rowIndex)
        if (at >= 0)
            internal.editSource(source => source.splice(at, 1, row))
    }

    // Before the shown row `rowIndex`; past the last row it appends.
    function insertRow(rowIndex, row) {
        const at = internal.sourceIndex(rowIndex)
        internal.editSource(source => source.splice(at < 0 ? source.length : at, 0, row))
    }

    function removeRow(rowIndex, rows) {
        const gone = internal.shown.slice(rowIndex, rowIndex + (rows === undefined ? 1 : rows))
        internal.editSource(source => gone.forEach(row => source.splice(source.indexOf(row), 1)))
    }

    function appendRow(row) {
        internal.editSource(source => source.push(row))
    }

    // A comparator of two rows orders the rows shown; none restores the source order.
    function sort(comparator) {
        internal.comparator = typeof comparator === "function" ? comparator : null
    }

    // A predicate on a row chooses the rows shown; none shows them all.
    function filter(predicate) {
        internal.predicate = typeof predicate === "function" ? predicate : null
    }

    // Ends the edit in progress, keeping what was typed.
    function closeEditor() {
        if (editor.item)
            editor.commit(editor.item.text === undefined ? editor.display : editor.item.text)
    }

    function resetPosition() {
        table.resetPosition()
    }

    onDataSourceChanged: editor.active = false

    QtObject {
        id: internal

        property var comparator: null
        property var predicate: null
        readonly property var shown: {
            const rows = Array.isArray(control.dataSource) ? control.dataSource.slice() : []
            const chosen = internal.predicate ? rows.filter(row => internal.predicate(row)) : rows
            return internal.comparator ? chosen.sort((a, b) => internal.comparator(a, b)) : chosen
        }

        function sourceIndex(rowIndex) {
            const row = internal.shown[rowIndex]
            return row === undefined ? -1 : control.dataSource.indexOf(row)
        }

        function editSource(change) {
            const source = Array.isArray(control.dataSource) ? control.dataSource.slice() : []
            change(source)
            control.dataSource = source
        }

        function editable(rowIndex, columnIndex) {
            const row = table.getRow(rowIndex)
            const column = control.columnSource[columnIndex]
            if (!row || !column)
                return false
            const value = row[column.dataIndex]
            return !(value && typeof value === "object" && value.__customComponent !== undefined)
        }

        function openEditor(rowIndex, columnIndex) {
            editor.active = false
            const rect = table.cellRect(rowIndex, columnIndex)
            if (!rect || !internal.editable(rowIndex, columnIndex))
                return
            const column = control.columnSource[columnIndex]
            const value = table.getRow(rowIndex)[column.dataIndex]
            editor.rowIndex = rowIndex
            editor.column = column
            editor.display = value === undefined || value === null ? "" : String(value)
            editor.readOnly = column.readOnly === true
            editor.x = rect.x
            editor.y = rect.y
            editor.width = rect.width
            editor.height = column.editMultiline === true && !column.editDelegate ? Math.max(rect.height, 100) : rect.height
            editor.sourceComponent = column.editDelegate ? column.editDelegate
                                   : column.editMultiline === true ? multiLineEditor : singleLineEditor
            editor.active = true
            editor.item.forceActiveFocus()
        }
    }

    FluTableView {
        id: table

        anchors.fill: parent
        columnSource: control.columnSource
        dataSource: internal.shown
        rowHeight: 42
        onRowClicked: (rowIndex, rowObject) => control.rowClicked(rowIndex, rowObject)
        onDoubleClicked: (rowIndex, rowObject) => control.doubleClicked(rowIndex, rowObject)
        onCellDoubleClicked: (rowIndex, columnIndex) => internal.openEditor(rowIndex, columnIndex)
    }

    Loader {
        id: editor

        property int rowIndex: -1
        property var column: null
        property string display: ""
        property bool readOnly: false

        function commit(text) {
            const row = table.getRow(editor.rowIndex)
            editor.active = false
            if (editor.readOnly || !row || String(text) === editor.display)
                return
            const changed = Object.assign({}, row)
            changed[editor.column.dataIndex] = text
            control.setRow(editor.rowIndex, changed)
        }

        function cancel() {
            editor.active = false
        }

        objectName: "cellEditor"
        active: false
        z: 2
    }

    Component {
        id: singleLineEditor

        FluTextBox {
            id: box

            text: editor.display
            readOnly: editor.readOnly
            onAccepted: editor.commit(box.text)
            onActiveFocusChanged: {
                if (!box.activeFocus && editor.active)
                    editor.commit(box.text)
            }
            Keys.onEscapePressed: editor.cancel()
        }
    }

    Component {
        id: multiLineEditor

        FluMultilineTextBox {
            id: area

            text: editor.display
            readOnly: editor.readOnly
            onActiveFocusChanged: {
                if (!area.activeFocus && editor.active)
                    editor.commit(area.text)
            }
            Keys.onEscapePressed: editor.cancel()
        }
    }
}
