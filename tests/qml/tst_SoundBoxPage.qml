import QtQuick
import QtTest
import FluentUI
import NorvaleTest 1.0
import "qrc:/qml/global"
import "data"
import "data/Toasts.js" as Toasts
import "data/Frames.js" as Frames
import "data/Warnings.js" as Warnings

// The sound box page against the simulated backend, and against a loopback one for rows
// whose ids repeat.
TestCase {
    id: testCase

    property var host: null
    property var modelBefore: ({})

    name: "SoundBoxPage"
    when: windowShown

    function initTestCase() {
        testCase.modelBefore = { apiBaseUrl: GlobalModel.apiBaseUrl, userToken: GlobalModel.userToken, orgId: GlobalModel.orgId,
                                 orgName: GlobalModel.orgName, orglayer: GlobalModel.orglayer }
        const user = sim.login("admin")
        GlobalModel.userToken = user.token
        GlobalModel.orgId = user.organizeId
        GlobalModel.orgName = user.organizeName
        GlobalModel.orglayer = user.layer
        FluTheme.animationEnabled = false
        FluRouter.routes = { "/SendSound": Qt.resolvedUrl("data/RoutedWindow.qml") }
    }

    function cleanupTestCase() {
        for (const key in testCase.modelBefore)
            GlobalModel[key] = testCase.modelBefore[key]
        FluTheme.darkMode = FluThemeType.Light
    }

    function init() {
        testCase.failOnWarning(Warnings.failing)
        GlobalModel.apiBaseUrl = sim.url
    }

    function cleanup() {
        for (const window of FluRouter.windows("/SendSound"))
            window.close()
        if (testCase.host)
            testCase.host.destroy()
        testCase.host = null
    }

    function openPage(width, height) {
        testCase.host = hostComponent.createObject(null, { url: "qrc:/qml/page/T_SoundBox.qml", width: width || 1600, height: height || 900 })
        testCase.host.show()
        testCase.tryVerify(() => testCase.host.page && testCase.host.page.table.rowCount > 0, 10000)
        Frames.drawn(testCase, testCase.host.contentItem)
        return testCase.host.page
    }

    function speakButton() {
        const row = testCase.findChild(testCase.host.page, "selectionActions")
        for (let i = 0; i < row.children.length; ++i) {
            if (row.children[i].objectName === "selectionAction")
                return row.children[i]
        }
        return null
    }

    function test_table() {
        const page = testCase.openPage()
        testCase.compare(page.title, "企业音箱")
        testCase.compare(page.table.rowCount, 5)
        testCase.compare(page.table.columnSource.map(column => column.title), ["企业", "名称", "IP", "最后心跳", "状态", "操作"])
        testCase.compare(page.table.columnSource[5].width, 60)
        testCase.compare(page.query.sidx, "EnterpriseId")
        testCase.compare(page.searchFrame.showBrand, false)
    }

    function test_speakNeedsASelection() {
        testCase.openPage()
        testCase.mouseClick(testCase.speakButton())
        testCase.compare(Toasts.lastIn(testCase.host), "请先选择一个音箱")
        testCase.compare(FluRouter.windows("/SendSound").length, 0)
    }

    // The backend gives two boxes of one enterprise the same `nvrId`: each row still
    // speaks through its own box.
    function test_repeatedIdsStillReachTheBoxChosen_data() {
        const box = (id, name, ip) => ({ id: id, nvrId: "SAME", enterpriseId: "E001", enterpriseName: "庆泰", name: name, ip: ip })
        return [
            { tag: "own ids", rows: [box("S1", "厂区", "10.0.0.1"), box("S2", "仓库", "10.0.0.2")] },
            { tag: "no ids", rows: [box(undefined, "厂区", "10.0.0.1"), box(undefined, "仓库", "10.0.0.2")] }
        ]
    }

    function test_repeatedIdsStillReachTheBoxChosen(data) {
        server.route("/sound/page", { body: { code: 200, data: { rows: data.rows, records: 2 } } })
        GlobalModel.apiBaseUrl = server.url("")
        const page = testCase.openPage()
        page.table.selectRow(1)
        testCase.mouseClick(testCase.speakButton())
        const opened = FluRouter.windows("/SendSound")
        testCase.compare(opened.length, 1)
        testCase.compare(opened[0].received[0].title, "喊话 - 庆泰:仓库")
        testCase.compare(opened[0].received[0].args, { ip: "10.0.0.2", enterpriseId: "E001" })
        testCase.compare([opened[0].received[0].width, opened[0].received[0].height], [600, 400])
    }

    function test_rowButtonSpeaksThroughItsRow() {
        const page = testCase.openPage()
        const row = page.table.getRow(2)
        row.action.__customOptions.actions[0].trigger()
        const opened = FluRouter.windows("/SendSound")
        testCase.compare(opened.length, 1)
        testCase.compare(opened[0].received[0].args, { ip: row._record.ip, enterpriseId: row._record.enterpriseId })
        testCase.compare(opened[0].received[0].title, "喊话 - " + row.enterpriseName + ":" + row.name)
    }

    function test_screenshots_data() {
        return [
            { tag: "light", mode: FluThemeType.Light },
            { tag: "dark", mode: FluThemeType.Dark }
        ]
    }

    function test_screenshots(data) {
        FluTheme.darkMode = data.mode
        for (const size of [[1920, 1080], [800, 600]]) {
            const page = testCase.openPage(size[0], size[1])
            page.table.selectRow(0)
            testCase.wait(200)
            let saved = false
            testCase.host.contentItem.grabToImage(result => saved = result.saveToFile("sound-box-page-" + data.tag + "-" + size[0] + "x" + size[1] + ".png"))
            testCase.tryVerify(() => saved, 10000)
            testCase.cleanup()
        }
    }

    Component {
        id: hostComponent

        PageHost {}
    }

    SimBackend {
        id: sim
    }

    LoopbackServer {
        id: server
    }
}
