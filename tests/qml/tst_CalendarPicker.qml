import QtQuick
import QtTest
import FluentUI
import "qrc:/qml/Player" as Player
import "qrc:/qml/Controls" as Controls
import "data/Warnings.js" as Warnings

TestCase {
    id: testCase

    name: "CalendarPicker"
    visible: true
    width: 800
    height: 600
    when: windowShown

    function init() {
        testCase.failOnWarning(Warnings.failing)
        FluTheme.animationEnabled = false
        picker.popup.close()
        picker.current = new Date(2026, 11, 12)
        picker.to = new Date(2026, 11, 13)
        acceptedSpy.clear()
    }

    function cells() {
        const grid = testCase.findChild(picker.popup.contentItem, "calendarGrid")
        testCase.waitForItemPolished(grid)
        const found = []
        for (let i = 0; i < grid.children.length; ++i) {
            if (grid.children[i].objectName === "calendarCell")
                found.push(grid.children[i])
        }
        return found
    }

    function cell(text, inMonth) {
        return testCase.cells().find(item => item.modelData.text === text && (inMonth === undefined || !item.modelData.dim))
    }

    function openPopup() {
        testCase.mouseClick(picker)
        testCase.tryCompare(picker.popup, "opened", true)
        testCase.waitForItemPolished(picker.popup.contentItem)
    }

    function test_placeholdersAndText_data() {
        return [
            { tag: "player copy", item: () => playerCopy, placeholder: "日期选择" },
            { tag: "controls copy", item: () => controlsCopy, placeholder: "选择日期" }
        ]
    }

    function test_placeholdersAndText(data) {
        const item = data.item()
        testCase.compare(item.text, data.placeholder)
        item.current = new Date(2026, 2, 7)
        testCase.compare(item.text, "2026/3/7")
        item.current = new Date(NaN)
        testCase.compare(item.text, data.placeholder)
    }

    function test_daysAfterToCannotBeChosen() {
        testCase.openPopup()
        testCase.compare(picker.view, "month")
        testCase.compare(testCase.cells().length, 42)
        const late = testCase.cell("20", true)
        testCase.verify(!late.modelData.enabled)
        testCase.mouseClick(late)
        testCase.compare(acceptedSpy.count, 0)
        testCase.verify(picker.popup.visible)
        testCase.verify(testCase.cell("12", true).modelData.chosen)
        testCase.mouseClick(testCase.cell("3", true))
        testCase.compare(acceptedSpy.count, 1)
        testCase.compare(picker.current, new Date(2026, 11, 3))
        testCase.tryCompare(picker.popup, "visible", false)
    }

    function test_yearAndDecadeViews() {
        testCase.openPopup()
        const heading = testCase.findChild(picker.popup.contentItem, "calendarHeading")
        testCase.mouseClick(heading)
        testCase.compare(picker.view, "year")
        testCase.compare(testCase.cells().length, 12)
        testCase.mouseClick(testCase.findChild(picker.popup.contentItem, "calendarNext"))
        testCase.verify(testCase.cells().every(item => !item.modelData.enabled), "2027 lies after `to`")
        testCase.mouseClick(heading)
        testCase.compare(picker.view, "decade")
        testCase.compare(heading.text, "2020 - 2029")
        testCase.verify(!testCase.cell("2027").modelData.enabled)
        testCase.mouseClick(testCase.cell("2025"))
        testCase.compare(picker.view, "year")
        testCase.mouseClick(testCase.cell("3月"))
        testCase.compare(picker.view, "month")
        testCase.compare(heading.text, "2025年3月")
        testCase.mouseClick(testCase.cell("7", true))
        testCase.compare(picker.current, new Date(2025, 2, 7))
        testCase.compare(acceptedSpy.count, 1)
    }

    function test_fromLimitsTheOtherEnd() {
        picker.from = new Date(2026, 11, 10)
        testCase.openPopup()
        testCase.verify(!testCase.cell("9", true).modelData.enabled)
        testCase.verify(testCase.cell("10", true).modelData.enabled)
        picker.from = new Date(1924, 0, 1)
    }

    Player.CalendarPicker {
        id: picker

        x: 20
        y: 20
        width: 130
        height: 28
    }

    Player.CalendarPicker {
        id: playerCopy

        x: 200
        y: 20
    }

    Controls.CalendarPicker {
        id: controlsCopy

        x: 400
        y: 20
    }

    SignalSpy {
        id: acceptedSpy

        target: picker
        signalName: "accepted"
    }
}
