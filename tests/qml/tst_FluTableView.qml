import QtQuick
import QtTest
import FluentUI
import "data/Warnings.js" as Warnings

TestCase {
    id: testCase

    name: "FluTableView"
    visible: true
    width: 900
    height: 500
    when: windowShown

    Component {
        id: onlineCell

        FluText {
            objectName: "onlineCell"
            text: options.onLine ? "在线" : "离线"
            color: options.onLine ? "#4CAF50" : "#F44336"
        }
    }

    FluTableView {
        id: table

        width: 700
        height: 400
        columnSource: [
            { title: "名称", dataIndex: "name", width: 150, frozen: true },
            { title: "序列号", dataIndex: "serial", width: 250, minimumWidth: 200, maximumWidth: 400 },
            { title: "状态", dataIndex: "onLine", width: 200 },
            { title: "地址", dataIndex: "ip", width: 200 },
            { title: "操作", dataIndex: "action", width: 120, frozen: true }
        ]
    }

    SignalSpy {
        id: cellSpy

        target: table
        signalName: "cellDoubleClicked"
    }

    function rows(keys) {
        return keys.map(key => ({
            _key: key,
            _minimumHeight: 40,
            name: "服务器" + key,
            serial: "SN-" + key,
            onLine: table.customItem(onlineCell, { onLine: key % 2 === 1 }),
            ip: "127.0.0." + key,
            action: "操作" + key
        }))
    }

    function findText(root, text) {
        if (root.text === text)
            return root
        for (let i = 0; i < root.children.length; ++i) {
            const found = testCase.findText(root.children[i], text)
            if (found)
                return found
        }
        return null
    }

    function init() {
        testCase.failOnWarning(Warnings.failing)
        table.startRowIndex = 1
        table.showRowNumber = true
        table.clearSelection()
        table.resetPosition()
        table.dataSource = testCase.rows([1, 2, 3])
        waitForItemPolished(table)
    }

    function test_cellsShowTheirFields() {
        verify(testCase.findText(table, "服务器2"))
        verify(testCase.findText(table, "SN-3"))
        verify(testCase.findText(table, "名称"))
    }

    function test_customItemDrawsWithItsOptions() {
        const online = testCase.findText(table, "在线")
        const offline = testCase.findText(table, "离线")
        verify(online && offline)
        compare(online.color, Qt.color("#4CAF50"))
        compare(offline.color, Qt.color("#F44336"))
    }

    function test_rowNumbersStartAtStartRowIndex_data() {
        return [
            { tag: "first page", start: 1, expected: ["1", "2", "3"] },
            { tag: "third page of 30", start: 61, expected: ["61", "62", "63"] }
        ]
    }

    function test_rowNumbersStartAtStartRowIndex(data) {
        table.startRowIndex = data.start
        for (const number of data.expected)
            verify(testCase.findText(table, number), number)
    }

    function test_rowHeightFromMinimumHeight() {
        table.dataSource = testCase.rows([1]).map(row => Object.assign(row, { _minimumHeight: 35 }))
        waitForItemPolished(table)
        const cell = testCase.findText(table, "服务器1")
        compare(cell.height, 35)
    }

    function test_selectionFollowsTheKey() {
        mouseClick(testCase.findText(table, "SN-2"))
        compare(table.currentIndex(), 1)
        compare(table.getRow(table.currentIndex()).name, "服务器2")
        table.dataSource = testCase.rows([5, 2, 1])
        compare(table.currentIndex(), 1)
        table.dataSource = testCase.rows([2, 1])
        compare(table.currentIndex(), 0)
        table.dataSource = testCase.rows([7, 8])
        compare(table.currentIndex(), -1)
        table.dataSource = []
        compare(table.currentIndex(), -1)
    }

    // Sound boxes and cameras of a tour may share an id; the row clicked is the row meant.
    function test_repeatedKeysSelectTheRowClicked() {
        table.dataSource = testCase.rows([4, 4, 4]).map((row, i) => Object.assign(row, { serial: "SN-dup" + i }))
        waitForItemPolished(table)
        mouseClick(testCase.findText(table, "SN-dup2"))
        compare(table.currentIndex(), 2)
        mouseClick(testCase.findText(table, "SN-dup1"))
        compare(table.currentIndex(), 1)
        table.selectRow(0)
        compare(table.currentIndex(), 0)
        // The same rows again, one fewer: the position no longer holds, the key does.
        table.selectRow(2)
        table.dataSource = testCase.rows([4, 4])
        compare(table.currentIndex(), 0)
    }

    function test_cellDoubleClickNamesTheColumn_data() {
        return [
            { tag: "frozen left", text: "服务器2", column: 0 },
            { tag: "scrolling", text: "SN-2", column: 1 },
            { tag: "frozen right", text: "操作2", column: 4 }
        ]
    }

    function test_cellDoubleClickNamesTheColumn(data) {
        cellSpy.clear()
        mouseDoubleClickSequence(testCase.findText(table, data.text))
        compare(cellSpy.count, 1)
        compare(cellSpy.signalArguments[0][0], 1)
        compare(cellSpy.signalArguments[0][1], data.column)
        const rect = table.cellRect(1, data.column)
        const cell = testCase.findText(table, data.text)
        const at = cell.mapToItem(table, 0, 0)
        compare(rect.x, at.x - 10)
        compare(rect.y, at.y)
        compare(rect.height, 40)
    }

    function test_resetPositionScrollsBackToTheStart() {
        table.columnSource = table.columnSource
        table.dataSource = testCase.rows(Array.from({ length: 40 }, (_, i) => i + 1))
        waitForItemPolished(table)
        const ip = testCase.findText(table, "127.0.0.1")
        const ipX = ip.mapToItem(table, 0, 0).x
        mouseWheel(table, 350, 200, -400, 0)
        mouseWheel(table, 350, 200, 0, -2000)
        tryVerify(() => !testCase.findText(table, "服务器1") || testCase.findText(table, "服务器1").mapToItem(table, 0, 0).y < 0)
        table.resetPosition()
        waitForItemPolished(table)
        const first = testCase.findText(table, "服务器1")
        verify(first)
        compare(first.mapToItem(table, 0, 0).y, 40)
        compare(testCase.findText(table, "127.0.0.1").mapToItem(table, 0, 0).x, ipX)
    }

    function test_frozenColumnsPinLeftAndRight() {
        const name = testCase.findText(table, "服务器1")
        const action = testCase.findText(table, "操作1")
        const ip = testCase.findText(table, "127.0.0.1")
        const nameX = name.mapToItem(table, 0, 0).x
        const actionX = action.mapToItem(table, 0, 0).x
        const ipX = ip.mapToItem(table, 0, 0).x
        table.columnSource = table.columnSource
        mouseWheel(table, 350, 200, -400, 0)
        compare(name.mapToItem(table, 0, 0).x, nameX)
        compare(action.mapToItem(table, 0, 0).x, actionX)
        verify(ip.mapToItem(table, 0, 0).x < ipX)
        compare(actionX + action.width + 10, table.width)
    }

    function test_headerEdgeResizesWithinLimits_data() {
        return [
            { tag: "grows to its maximum", drag: 300, expected: 400 },
            { tag: "shrinks to its minimum", drag: -200, expected: 200 }
        ]
    }

    function test_headerEdgeResizesWithinLimits(data) {
        table.columnSource = table.columnSource
        const header = testCase.findText(table, "序列号").parent
        const edgeX = header.mapToItem(table, header.width, 0).x
        mouseDrag(table, edgeX, 20, data.drag, 0)
        waitForItemPolished(table)
        compare(header.width, data.expected)
    }
}
