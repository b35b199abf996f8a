import QtQuick
import QtTest
import NorvaleTest 1.0
import "qrc:/qml/component"
import "qrc:/qml/global"
import "data/Warnings.js" as Warnings

TestCase {
    id: testCase

    property string baseBefore
    readonly property var enterprises: Array.from({ length: 45 }, (_, i) => ({
        id: "E" + i, code: "YH" + String(i).padStart(3, "0"), name: i === 7 ? "Liuyang Fireworks 厂" : "花炮厂" + i }))

    name: "EnterprisePicker"
    visible: true
    width: 900
    height: 800
    when: windowShown

    function initTestCase() {
        testCase.baseBefore = GlobalModel.apiBaseUrl
        GlobalModel.apiBaseUrl = server.url("")
    }

    function cleanupTestCase() {
        GlobalModel.apiBaseUrl = testCase.baseBefore
    }

    function init() {
        testCase.failOnWarning(Warnings.failing)
        server.route("/enterprise/list", { body: { code: 200, data: testCase.enterprises } })
        picker.popup.close()
        picker.loadEnterpriseData("430181", "001")
        testCase.tryCompare(picker, "totalCount", 45)
        acceptedSpy.clear()
    }

    function rowTexts() {
        const list = testCase.findChild(picker.popup.contentItem, "enterpriseRows")
        const texts = []
        for (let i = 0; i < list.count; ++i)
            texts.push(list.model[i].code)
        return texts
    }

    function test_loadAsksForTheOrganizationAndCategory() {
        const request = server.requests()[server.requests().length - 1]
        testCase.compare(request.path, "/enterprise/list")
        testCase.compare(request.query, { organizeId: "430181", category: "001" })
        testCase.compare(picker.filteredEnterpriseData.length, 45)
        testCase.compare(picker.currentPage, 1)
        testCase.compare(picker.enterpriseData[3], { code: "YH003", name: "花炮厂3", displayText: "YH003 - 花炮厂3", value: "E3" })
        testCase.compare(picker.text, "全部")
    }

    function test_search_data() {
        return [
            { tag: "lower case finds upper-case codes", keyword: "yh04", codes: ["YH040", "YH041", "YH042", "YH043", "YH044"] },
            { tag: "lower case finds mixed-case names", keyword: "liuyang", codes: ["YH007"] },
            { tag: "names", keyword: "花炮厂1", codes: ["YH001", "YH010", "YH011", "YH012", "YH013", "YH014", "YH015", "YH016", "YH017", "YH018", "YH019"] },
            { tag: "blank restores the list", keyword: "  ", count: 45 },
            { tag: "nothing found", keyword: "zzz", codes: [] }
        ]
    }

    function test_search(data) {
        picker.currentPage = 2
        picker.searchEnterprise(data.keyword)
        testCase.compare(picker.currentPage, 1)
        if (data.codes)
            testCase.compare(picker.filteredEnterpriseData.map(entry => entry.code), data.codes)
        else
            testCase.compare(picker.filteredEnterpriseData.length, data.count)
    }

    function test_popupSearchesAfterTypingStops() {
        testCase.mouseClick(picker)
        testCase.tryCompare(picker.popup, "opened", true)
        const box = testCase.findChild(picker.popup.contentItem, "enterpriseSearchBox")
        // Keys reach the box only in the active window; a busy machine may not have made
        // the test's window active yet, and windows of other tests on the same display
        // may take the focus meanwhile.
        testCase.tryVerify(() => {
            testCase.Window.window.requestActivate()
            return box.activeFocus
        }, 10000)
        testCase.compare(testCase.rowTexts().length, 30)
        testCase.keyClick(Qt.Key_Y)
        testCase.keyClick(Qt.Key_H)
        testCase.keyClick(Qt.Key_0)
        testCase.keyClick(Qt.Key_4)
        testCase.compare(box.text, "yh04")
        testCase.compare(testCase.rowTexts().length, 30)
        testCase.tryVerify(() => picker.filteredEnterpriseData.length === 5)
        testCase.compare(testCase.rowTexts(), ["YH040", "YH041", "YH042", "YH043", "YH044"])
        // Opening again starts from the whole list.
        picker.popup.close()
        testCase.tryCompare(picker.popup, "visible", false)
        testCase.mouseClick(picker)
        testCase.tryCompare(picker.popup, "opened", true)
        testCase.compare(box.text, "")
        testCase.compare(picker.filteredEnterpriseData.length, 45)
    }

    function test_pagesInsideThePopup() {
        testCase.mouseClick(picker)
        testCase.tryCompare(picker.popup, "opened", true)
        testCase.mouseClick(testCase.findChild(picker.popup.contentItem, "nextButton"))
        testCase.compare(picker.currentPage, 2)
        testCase.compare(testCase.rowTexts().length, 15)
        testCase.compare(testCase.rowTexts()[0], "YH030")
        testCase.compare(testCase.findChild(picker.popup.contentItem, "pageText").text, "2 / 2")
    }

    function test_choosingAnEntry() {
        testCase.mouseClick(picker)
        testCase.tryCompare(picker.popup, "opened", true)
        const list = testCase.findChild(picker.popup.contentItem, "enterpriseRows")
        testCase.mouseClick(list.itemAtIndex(2))
        testCase.compare(acceptedSpy.count, 1)
        testCase.tryCompare(picker.popup, "visible", false)
        testCase.compare([picker.selectedEnterpriseCode, picker.selectedEnterpriseName, picker.selectedEnterpriseValue],
                         ["YH002", "花炮厂2", "E2"])
        testCase.compare(picker.text, "YH002 - 花炮厂2")
        picker.clear()
        testCase.compare(acceptedSpy.count, 2)
        testCase.compare(picker.text, "全部")
        testCase.compare(picker.selectedEnterpriseValue, "")
    }

    function test_failureLeavesTheListEmpty() {
        server.route("/enterprise/list", { body: { code: 500, info: "数据库错误" } })
        criticalMessages.expect("获取企业数据失败: 数据库错误")
        picker.loadEnterpriseData("430181", "")
        testCase.tryCompare(picker, "totalCount", 0)
        testCase.wait(100)
        testCase.compare(picker.filteredEnterpriseData.length, 0)
    }

    EnterprisePicker {
        id: picker

        x: 20
        y: 20
    }

    LoopbackServer {
        id: server
    }

    CriticalMessages {
        id: criticalMessages
    }

    SignalSpy {
        id: acceptedSpy

        target: picker
        signalName: "accepted"
    }
}
