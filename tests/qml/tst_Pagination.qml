import QtQuick
import QtTest
import "qrc:/qml/component"
import "data/Warnings.js" as Warnings

TestCase {
    id: testCase

    // The pager's parts.
    property var pageButtons: null
    property var previous: null
    property var next: null
    property var perPage: null
    property var totalText: null
    property var pageCountText: null

    name: "Pagination"
    visible: true
    width: 1000
    height: 300
    when: windowShown

    function initTestCase() {
        testCase.pageButtons = testCase.findChild(pager, "pageButtonRepeater")
        testCase.previous = testCase.findChild(pager, "previousButton")
        testCase.next = testCase.findChild(pager, "nextButton")
        testCase.perPage = testCase.findChild(pager, "perPageBox")
        testCase.totalText = testCase.findChild(pager, "totalText")
        testCase.pageCountText = testCase.findChild(pager, "pageCountText")
    }

    function init() {
        testCase.failOnWarning(Warnings.failing)
        requestSpy.clear()
        pager.itemPerPage = 30
        pager.pageCurrent = 0
        pager.itemCount = 0
        little.itemPerPage = 30
    }

    function shownButtons() {
        const shown = []
        for (let i = 0; i < pageButtons.count; ++i)
            shown.push(pageButtons.itemAt(i).text)
        return shown.join(",")
    }

    function test_buttons_data() {
        return [
            { tag: "no rows", records: 0, current: 0, buttons: "" },
            { tag: "1 page", records: 30, current: 1, buttons: "1" },
            { tag: "2 pages at 1", records: 31, current: 1, buttons: "1,2" },
            { tag: "2 pages at 2", records: 60, current: 2, buttons: "1,2" },
            { tag: "3 pages at 3", records: 90, current: 3, buttons: "1,2,3" },
            { tag: "4 pages at 4", records: 120, current: 4, buttons: "1,2,3,4" },
            { tag: "5 pages at 1", records: 150, current: 1, buttons: "1,2,3,4,5" },
            { tag: "5 pages at 4", records: 150, current: 4, buttons: "1,2,3,4,5" },
            { tag: "5 pages at 5", records: 121, current: 5, buttons: "1,2,3,4,5" },
            { tag: "6 pages at 1", records: 180, current: 1, buttons: "1,2,3,4,...,6" },
            { tag: "6 pages at 4", records: 180, current: 4, buttons: "1,...,3,4,5,6" },
            { tag: "6 pages at 6", records: 180, current: 6, buttons: "1,...,3,4,5,6" },
            { tag: "12 pages at 1", records: 360, current: 1, buttons: "1,2,3,4,...,12" },
            { tag: "12 pages at 3", records: 360, current: 3, buttons: "1,2,3,4,...,12" },
            { tag: "12 pages at 4", records: 360, current: 4, buttons: "1,...,3,4,5,...,12" },
            { tag: "12 pages at 6", records: 360, current: 6, buttons: "1,...,5,6,7,...,12" },
            { tag: "12 pages at 9", records: 360, current: 9, buttons: "1,...,8,9,10,...,12" },
            { tag: "12 pages at 10", records: 360, current: 10, buttons: "1,...,9,10,11,12" },
            { tag: "12 pages at 11", records: 360, current: 11, buttons: "1,...,9,10,11,12" },
            { tag: "12 pages at 12", records: 360, current: 12, buttons: "1,...,9,10,11,12" }
        ]
    }

    function test_buttons(data) {
        pager.itemCount = data.records
        pager.pageCurrent = data.current
        testCase.compare(testCase.shownButtons(), data.buttons)
        for (let i = 0; i < pageButtons.count; ++i) {
            const button = pageButtons.itemAt(i)
            testCase.compare(button.checked, button.text === String(data.current), button.text)
            testCase.compare(button.enabled, button.text !== "...", button.text)
        }
        testCase.compare(previous.enabled, data.current > 1)
        testCase.compare(next.enabled, data.current < pager.pageCount)
        testCase.compare(totalText.text, "共 " + data.records + " 条，每页")
        testCase.compare(pageCountText.text, "条，共 " + pager.pageCount + " 页")
    }

    function test_moving_data() {
        return [
            { tag: "a page button", click: "12", requested: [[12, 30]], current: 12 },
            { tag: "next", click: "next", requested: [[5, 30]], current: 5 },
            { tag: "previous", click: "previous", requested: [[3, 30]], current: 3 },
            { tag: "the current page asks for nothing", click: "4", requested: [], current: 4 }
        ]
    }

    function test_moving(data) {
        pager.itemCount = 360
        pager.pageCurrent = 4
        let button = data.click === "next" ? next : data.click === "previous" ? previous : null
        for (let i = 0; !button && i < pageButtons.count; ++i) {
            if (pageButtons.itemAt(i).text === data.click)
                button = pageButtons.itemAt(i)
        }
        testCase.waitForItemPolished(button.parent)
        testCase.mouseClick(button)
        testCase.compare(requestSpy.signalArguments.map(args => [args[0], args[1]]), data.requested)
        testCase.compare(pager.pageCurrent, data.current)
        testCase.compare(testCase.shownButtons().split(",").indexOf(String(data.current)) >= 0, true)
    }

    function test_outsideThePagesNothingHappens_data() {
        return [{ tag: "0", page: 0 }, { tag: "past the last", page: 13 }, { tag: "negative", page: -1 }]
    }

    function test_outsideThePagesNothingHappens(data) {
        pager.itemCount = 360
        pager.pageCurrent = 4
        pager.calcNewPage(data.page)
        testCase.compare(requestSpy.count, 0)
        testCase.compare(pager.pageCurrent, 4)
    }

    function test_rowsPerPageStartsAgainOnPage1() {
        pager.itemCount = 360
        pager.pageCurrent = 4
        perPage.currentIndex = 1
        perPage.activated(1)
        testCase.compare(requestSpy.count, 1)
        testCase.compare(requestSpy.signalArguments[0][0], 1)
        testCase.compare(requestSpy.signalArguments[0][1], 50)
        testCase.compare(pager.pageCurrent, 1)
        testCase.compare(pager.pageCount, 8)
    }

    function test_itemPerPage_data() {
        return [
            { tag: "offered", value: 100, expected: 100 },
            { tag: "not offered", value: 20, expected: 30 },
            { tag: "zero", value: 0, expected: 30 }
        ]
    }

    function test_itemPerPage(data) {
        pager.itemPerPage = data.value
        testCase.compare(pager.itemPerPage, data.expected)
        testCase.compare(perPage.currentText, String(data.expected))
        const configured = Qt.createQmlObject('import "qrc:/qml/component"; Pagination { itemPerPage: ' + data.value + ' }', testCase)
        testCase.compare(configured.itemPerPage, data.expected)
        configured.destroy()
    }

    function test_littlePagination_data() {
        return [
            { tag: "first", button: "firstButton", requested: [[1, 30]], current: 1 },
            { tag: "previous", button: "previousButton", requested: [[2, 30]], current: 2 },
            { tag: "next", button: "nextButton", requested: [[4, 30]], current: 4 },
            { tag: "last", button: "lastButton", requested: [[7, 30]], current: 7 }
        ]
    }

    function test_littlePagination(data) {
        little.itemCount = 200
        little.pageCurrent = 3
        littleSpy.clear()
        testCase.compare(testCase.findChild(little, "pageText").text, "3 / 7")
        testCase.mouseClick(testCase.findChild(little, data.button))
        testCase.compare(littleSpy.signalArguments.map(args => [args[0], args[1]]), data.requested)
        testCase.compare(little.pageCurrent, data.current)
        testCase.compare(testCase.findChild(little, "pageText").text, data.current + " / 7")
    }

    function test_littlePaginationEnds_data() {
        return [
            { tag: "on the first page", current: 1, first: false, previous: false, next: true, last: true },
            { tag: "on the last page", current: 7, first: true, previous: true, next: false, last: false }
        ]
    }

    function test_littlePaginationEnds(data) {
        little.itemCount = 200
        little.pageCurrent = data.current
        testCase.compare(testCase.findChild(little, "firstButton").enabled, data.first)
        testCase.compare(testCase.findChild(little, "previousButton").enabled, data.previous)
        testCase.compare(testCase.findChild(little, "nextButton").enabled, data.next)
        testCase.compare(testCase.findChild(little, "lastButton").enabled, data.last)
    }

    Column {
        spacing: 20

        Pagination {
            id: pager
        }

        LittlePagination {
            id: little
        }
    }

    SignalSpy {
        id: requestSpy

        target: pager
        signalName: "requestPage"
    }

    SignalSpy {
        id: littleSpy

        target: little
        signalName: "requestPage"
    }
}
