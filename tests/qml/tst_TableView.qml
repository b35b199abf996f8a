import QtQuick
import QtTest
import FluentUI
import "qrc:/qml/Controls" as Controls
import "data/Warnings.js" as Warnings

TestCase {
    id: testCase

    name: "TableView"
    visible: true
    width: 900
    height: 500
    when: windowShown

    function rows() {
        return [
            { _key: "a", name: "大门", note: "第一行", fixed: "只读甲", kind: "枪机", state: table.customItem(stateCell, { text: "在线" }) },
            { _key: "b", name: "仓库", note: "第二行", fixed: "只读乙", kind: "球机", state: table.customItem(stateCell, { text: "离线" }) },
            { _key: "c", name: "工房", note: "第三行", fixed: "只读丙", kind: "枪机", state: table.customItem(stateCell, { text: "在线" }) }
        ]
    }

    function findText(root, text) {
        if (root.text === text && root.visible)
            return root
        for (let i = 0; i < root.children.length; ++i) {
            const found = testCase.findText(root.children[i], text)
            if (found)
                return found
        }
        return null
    }

    function names() {
        const shown = []
        for (let i = 0; i < table.rowCount; ++i)
            shown.push(table.getRow(i).name)
        return shown.join(",")
    }

    function init() {
        testCase.failOnWarning(Warnings.failing)
        table.sort()
        table.filter()
        table.dataSource = testCase.rows()
        waitForItemPolished(table)
    }

    function test_defaults() {
        compare(table.rowHeight, 42)
        compare(testCase.findText(table, "大门").height, 42)
        compare(testCase.findText(table, "名称").parent.width, 100)
    }

    function test_editing_data() {
        return [
            { tag: "single line commits on Enter", cell: "大门", typed: "北门", key: Qt.Key_Return, field: "name", expected: "北门" },
            { tag: "Escape keeps the old text", cell: "大门", typed: "北门", key: Qt.Key_Escape, field: "name", expected: "大门" },
            { tag: "multi-line commits when the editor closes", cell: "第二行", typed: "改过", close: true, field: "note", expected: "改过", row: 1 },
            { tag: "a read-only column shows but does not write", cell: "只读甲", typed: "改", key: Qt.Key_Return, field: "fixed", expected: "只读甲" },
            { tag: "the column's own editor", cell: "枪机", typed: "球机", key: Qt.Key_Return, field: "kind", expected: "球机", custom: true }
        ]
    }

    function test_editing(data) {
        mouseDoubleClickSequence(testCase.findText(table, data.cell))
        verify(table.editing)
        const editor = testCase.findChild(table, "cellEditor")
        verify(editor)
        compare(editor.item.text, data.cell)
        if (data.custom)
            compare(editor.item.objectName, "kindEditor")
        compare(editor.height >= 100, data.field === "note")
        editor.item.text = data.typed
        if (data.close)
            table.closeEditor()
        else
            keyClick(data.key)
        verify(!table.editing)
        compare(table.getRow(data.row === undefined ? 0 : data.row)[data.field], data.expected)
    }

    function test_readOnlyEditorCannotBeTypedInto() {
        mouseDoubleClickSequence(testCase.findText(table, "只读乙"))
        verify(testCase.findChild(table, "cellEditor").item.readOnly)
    }

    function test_customCellsAreNotEdited() {
        mouseDoubleClickSequence(testCase.findText(table, "离线"))
        verify(!table.editing)
        compare(doubleSpy.count > 0, true)
    }

    function test_rowEdits_data() {
        return [
            { tag: "setRow", edit: () => table.setRow(1, { _key: "b", name: "新仓库" }), expected: "大门,新仓库,工房" },
            { tag: "insertRow", edit: () => table.insertRow(1, { _key: "d", name: "路口" }), expected: "大门,路口,仓库,工房" },
            { tag: "insertRow past the end appends", edit: () => table.insertRow(9, { _key: "d", name: "路口" }), expected: "大门,仓库,工房,路口" },
            { tag: "removeRow", edit: () => table.removeRow(0), expected: "仓库,工房" },
            { tag: "removeRow of two", edit: () => table.removeRow(1, 2), expected: "大门" },
            { tag: "appendRow", edit: () => table.appendRow({ _key: "d", name: "路口" }), expected: "大门,仓库,工房,路口" }
        ]
    }

    function test_rowEdits(data) {
        data.edit()
        compare(testCase.names(), data.expected)
    }

    function test_sortAndFilter() {
        table.sort((a, b) => a._key < b._key ? 1 : -1)
        compare(testCase.names(), "工房,仓库,大门")
        table.filter(row => row.kind === "枪机")
        compare(testCase.names(), "工房,大门")
        // Edits act on the rows as shown and reach the rows behind them.
        table.setRow(0, Object.assign({}, table.getRow(0), { name: "装药工房" }))
        compare(testCase.names(), "装药工房,大门")
        table.sort()
        compare(testCase.names(), "大门,装药工房")
        table.filter()
        compare(testCase.names(), "大门,仓库,装药工房")
    }

    function test_resizeRules_data() {
        return [
            { tag: "resizable within its limits", header: "名称", drag: 500, expected: 300 },
            { tag: "width, minimum and maximum equal", header: "只读", drag: 80, expected: 120 },
            { tag: "frozen", header: "状态", drag: 80, expected: 90 }
        ]
    }

    function test_resizeRules(data) {
        table.columnSource = table.columnSource
        waitForItemPolished(table)
        const header = testCase.findText(table, data.header).parent
        const edge = header.mapToItem(table, header.width, 20)
        mouseDrag(table, edge.x - 1, edge.y, data.drag, 0)
        waitForItemPolished(table)
        compare(header.width, data.expected)
    }

    function test_resetPosition() {
        table.dataSource = Array.from({ length: 60 }, (_, i) => ({ _key: i, name: "行" + i }))
        waitForItemPolished(table)
        const firstRow = () => testCase.findText(table, "行0")
        mouseWheel(table, 300, 200, 0, -3000)
        tryVerify(() => !firstRow() || firstRow().mapToItem(table, 0, 0).y < 0)
        table.resetPosition()
        tryVerify(() => firstRow() && firstRow().mapToItem(table, 0, 0).y === 40)
    }

    Component {
        id: stateCell

        FluText {
            text: options.text
        }
    }

    Component {
        id: kindEditor

        FluTextBox {
            id: box

            objectName: "kindEditor"
            text: box.parent.display
            onAccepted: box.parent.commit(box.text)
        }
    }

    Controls.TableView {
        id: table

        width: 880
        height: 460
        columnSource: [
            { title: "名称", dataIndex: "name", minimumWidth: 80, maximumWidth: 300 },
            { title: "备注", dataIndex: "note", width: 160, editMultiline: true },
            { title: "只读", dataIndex: "fixed", width: 120, minimumWidth: 120, maximumWidth: 120, readOnly: true },
            { title: "类型", dataIndex: "kind", width: 120, editDelegate: kindEditor },
            { title: "状态", dataIndex: "state", width: 90, frozen: true }
        ]
    }

    SignalSpy {
        id: doubleSpy

        target: table
        signalName: "doubleClicked"
    }
}
