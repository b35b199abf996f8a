import QtQuick
import QtTest
import FluentUI
import NorvaleTest 1.0
import "qrc:/qml/global"
import "data"
import "data/RowActions.js" as RowActions
import "data/Toasts.js" as Toasts
import "data/Frames.js" as Frames
import "data/Warnings.js" as Warnings

// The supervision camera list and its live and replay windows without recorders: what
// they ask the backend, what they show of an answer and which camera a pane is given.
// The records made up here name no vendor, so the panes reach no recorder.
TestCase {
    id: testCase

    property var host: null
    property var modelBefore: ({})
    // The loopback server keeps every request: those of earlier tests come first.
    property int requestsBefore: 0
    readonly property var routes: ["/PlayOrgCameraWindow", "/PlayOrgBackWindow"]
    readonly property var record: ({ cameraId: "OC01", organizeName: "湖南省", channelName: "指挥中心", channel: 1, ip: "127.0.0.41",
                                     username: "admin", password: "Secret1", rtspPort: 554,
                                     mainStream: "rtsp://admin:Secret1@127.0.0.41:554/Streaming/Channels/101",
                                     subStream: "rtsp://admin:Secret1@127.0.0.41:554/Streaming/Channels/102" })

    name: "OrgCamera"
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
    }

    function cleanupTestCase() {
        for (const key in testCase.modelBefore)
            GlobalModel[key] = testCase.modelBefore[key]
        FluTheme.darkMode = FluThemeType.Light
    }

    function init() {
        testCase.failOnWarning(Warnings.failing)
        GlobalModel.apiBaseUrl = sim.url
        server.clearRoutes()
        // What the pages and panes ask for besides the cameras (areas, a camera's sound box).
        server.answer = JSON.stringify({ code: 200, data: null })
        testCase.requestsBefore = server.requests().length
        testCase.useRoutes(true)
    }

    function cleanup() {
        for (const route of testCase.routes) {
            for (const window of FluRouter.windows(route))
                window.close()
        }
        if (testCase.host)
            testCase.host.destroy()
        testCase.host = null
    }

    // The real windows, or stand-ins that only record what they were given.
    function useRoutes(real) {
        FluRouter.routes = {
            "/PlayOrgCameraWindow": real ? "qrc:/qml/window/play/PlayOrgCameraWindow.qml" : Qt.resolvedUrl("data/RoutedWindow.qml"),
            "/PlayOrgBackWindow": real ? "qrc:/qml/window/play/PlayOrgBackWindow.qml" : Qt.resolvedUrl("data/RoutedWindow.qml")
        }
    }

    function servePage(rows) {
        server.route("/orgcamera/page", { body: { code: 200, data: { rows: rows, records: rows.length, total: 1 } } })
        GlobalModel.apiBaseUrl = server.url("")
    }

    function openPage(width, height) {
        testCase.host = hostComponent.createObject(null, { url: "qrc:/qml/page/T_OrgCamera.qml",
                                                           width: width || 1600, height: height || 900 })
        testCase.host.show()
        testCase.tryVerify(() => testCase.host.page && testCase.host.page.table.rowCount > 0, 10000, "supervision rows")
        Frames.drawn(testCase, testCase.host.contentItem)
        return testCase.host.page
    }

    function part(name) {
        return testCase.findChild(testCase.host.page, name)
    }

    function newRequests() {
        return server.requests().slice(testCase.requestsBefore)
    }

    function pageRequests() {
        return testCase.newRequests().filter(request => request.path === "/orgcamera/page")
    }

    function cameraRequests() {
        return testCase.newRequests().filter(request => request.path.startsWith("/orgcamera/"))
    }

    function selectionActions() {
        const row = testCase.part("selectionActions")
        return Array.from(row.children).filter(child => child.objectName === "selectionAction")
    }

    function save(window, file) {
        let saved = false
        window.contentItem.grabToImage(result => saved = result.saveToFile(file))
        testCase.tryVerify(() => saved, 10000, file)
    }

    // The list asks for its own filters only: no enterprise and no category.
    function test_listRequest_data() {
        return [
            { tag: "first page", set: () => {}, keys: { nvrType: "", keywords: "", onLine: "" } },
            { tag: "Dahua", set: () => testCase.part("brandBox").currentIndex = 2, keys: { nvrType: "2", keywords: "", onLine: "" } },
            { tag: "online", set: () => testCase.part("statusBox").currentIndex = 1, keys: { nvrType: "", keywords: "", onLine: "1" } },
            { tag: "keyword", set: () => testCase.part("keywordBox").text = "  指挥 ", keys: { nvrType: "", keywords: "指挥", onLine: "" } }
        ]
    }

    function test_listRequest(data) {
        testCase.servePage([testCase.record])
        const page = testCase.openPage()
        testCase.compare(page.title, "监控视频")
        data.set()
        page.browser.search()
        testCase.tryVerify(() => !page.query.busy, 10000)
        const requests = testCase.pageRequests()
        testCase.compare(requests.length, 2)
        const query = requests[1].query
        testCase.compare(Object.keys(query).sort(), ["keywords", "nvrType", "onLine", "orgId", "page.page", "page.rows", "page.sidx", "page.sord"])
        testCase.compare([query["page.page"], query["page.rows"], query["page.sidx"], query["page.sord"], query.orgId],
                         ["1", "30", "CreateDate", "desc", GlobalModel.orgId])
        for (const key in data.keys)
            testCase.compare(query[key], data.keys[key], key)
        testCase.verify(!testCase.part("enterprisePicker").visible)
        testCase.verify(!testCase.part("categoryButtons").visible)
    }

    // A stream address carries the camera's login: only its password is hidden.
    function test_addressesAreMasked_data() {
        return [
            { tag: "Hikvision", address: "rtsp://admin:Hik12345@127.0.0.41:554/Streaming/Channels/101",
              shown: "rtsp://admin:****@127.0.0.41:554/Streaming/Channels/101" },
            { tag: "Dahua", address: "rtsp://system:Dh123456@127.0.0.42:554/cam/realmonitor?channel=1&subtype=0",
              shown: "rtsp://system:****@127.0.0.42:554/cam/realmonitor?channel=1&subtype=0" },
            { tag: "password with @", address: "rtsp://admin:p@ss@10.0.0.1:554/live", shown: "rtsp://admin:****@10.0.0.1:554/live" },
            { tag: "no login", address: "rtsp://10.0.0.1:554/live", shown: "rtsp://10.0.0.1:554/live" },
            { tag: "missing", address: undefined, shown: "" }
        ]
    }

    function test_addressesAreMasked(data) {
        testCase.servePage([Object.assign({}, testCase.record, { mainStream: data.address, subStream: data.address })])
        const page = testCase.openPage()
        const row = page.table.getRow(0)
        testCase.compare([row.mainStream, row.subStream], [data.shown, data.shown])
        testCase.compare([row.organizeName, row.channelName, row.ip, row.rtspPort], ["湖南省", "指挥中心", "127.0.0.41", 554])
    }

    function test_tableOfTheDemoCameras() {
        const page = testCase.openPage()
        testCase.compare(page.table.columnSource.map(column => column.title),
                         ["机构", "名称", "品牌", "IP", "端口", "主码流", "子码流", "最后心跳", "状态", "操作"])
        testCase.compare(page.table.columnSource.map(column => column.frozen === true),
                         [true, false, false, false, false, false, false, false, false, true])
        testCase.compare(page.table.rowCount, 7)
        testCase.compare(testCase.part("pager").itemCount, 7)
        // Newest first.
        testCase.compare(page.table.getRow(0)._key, "OC07")
        for (let i = 0; i < page.table.rowCount; ++i) {
            const row = page.table.getRow(i)
            testCase.verify(/^rtsp:\/\/\w+:\*\*\*\*@/.test(row.mainStream), row.mainStream)
            testCase.verify(/^rtsp:\/\/\w+:\*\*\*\*@/.test(row.subStream), row.subStream)
            testCase.compare(row.brand.__customOptions.nvrType, row._record.nvrType)
        }
        // Row numbers go on across pages.
        page.query.load(2, 5)
        testCase.tryCompare(page.table, "rowCount", 2, 10000)
        testCase.compare(page.table.startRowIndex, 6)
    }

    function test_actionsNeedASelection() {
        testCase.useRoutes(false)
        testCase.openPage()
        const buttons = testCase.selectionActions()
        testCase.compare(buttons.map(button => button.text), ["实时视频", "视频回放"])
        for (const button of buttons) {
            testCase.mouseClick(button)
            testCase.compare(Toasts.lastIn(testCase.host), "请先选择一个摄像头")
        }
        testCase.compare(FluRouter.windows("/PlayOrgCameraWindow").length + FluRouter.windows("/PlayOrgBackWindow").length, 0)
    }

    function test_actionsOpenTheirWindows_data() {
        return [
            { tag: "live", action: 0, route: "/PlayOrgCameraWindow", prefix: "实时视频 - ", size: [1000, 580] },
            { tag: "replay", action: 1, route: "/PlayOrgBackWindow", prefix: "视频回放 - ", size: [1200, 700] }
        ]
    }

    function test_actionsOpenTheirWindows(data) {
        testCase.useRoutes(false)
        const page = testCase.openPage()
        page.table.selectRow(2)
        const row = page.table.getRow(2)
        testCase.mouseClick(testCase.selectionActions()[data.action])
        const windows = FluRouter.windows(data.route)
        testCase.compare(windows.length, 1)
        const given = windows[0].received[0]
        testCase.compare(given.title, data.prefix + row.channelName)
        testCase.compare(given.args, { cameraId: row._key })
        testCase.compare([given.width, given.height], data.size)
    }

    // A camera of another make plays by its RTSP address and has no recorder to replay
    // from: its row's "视频回放" is dimmed, says why and opens nothing, in the cell and
    // above the table, by the rule the panes play by. A record with nothing to play by
    // RTSP keeps it, as its pane does.
    function test_replayNeedsAVendor_data() {
        const reason = "此摄像机的品牌不支持通过本程序回放"
        return [
            { tag: "Hikvision", nvrType: 1, reason: "" },
            { tag: "Dahua, type as text", nvrType: "2", reason: "" },
            { tag: "third make", nvrType: 3, reason: reason },
            { tag: "no type", nvrType: null, reason: reason },
            { tag: "third make, sub stream only", nvrType: 3, streams: { mainStream: "" }, reason: reason },
            { tag: "third make without addresses", nvrType: 3, streams: { mainStream: "", subStream: null }, reason: "" }
        ]
    }

    function test_replayNeedsAVendor(data) {
        testCase.useRoutes(false)
        testCase.servePage([Object.assign({}, testCase.record, { nvrType: data.nvrType }, data.streams || {})])
        const page = testCase.openPage()
        const row = page.table.getRow(0)
        testCase.compare(row.action.__customOptions.actions.map(action => action.unavailableReason), ["", data.reason])
        const buttons = RowActions.drawn(page.table, "视频回放")
        testCase.compare(buttons.length, 1)
        testCase.compare(buttons[0].text, data.reason === "" ? "视频回放" : "视频回放: " + data.reason)
        testCase.compare(RowActions.drawn(page.table, "实时视频")[0].text, "实时视频")
        testCase.mouseClick(buttons[0])
        testCase.compare(FluRouter.windows("/PlayOrgBackWindow").length, data.reason === "" ? 1 : 0)
        if (data.reason === "")
            return
        page.table.selectRow(0)
        testCase.mouseClick(testCase.selectionActions()[1])
        testCase.compare(Toasts.lastIn(testCase.host), data.reason)
        testCase.compare(FluRouter.windows("/PlayOrgBackWindow").length, 0)
    }

    function serveRecord(reply) {
        server.route("/orgcamera/entity/OC01", reply || { body: { code: 200, data: testCase.record } })
        GlobalModel.apiBaseUrl = server.url("")
    }

    function openWindow(route, args) {
        return FluRouter.navigate(route, { title: "窗口", args: args || { cameraId: "OC01" } })
    }

    // One request for the one record; the camera stands for its own recorder, and what
    // it lacks takes the window's fallback.
    function test_windowPlaysItsOneRecord_data() {
        return [
            { tag: "live", route: "/PlayOrgCameraWindow", port: 0, mainStream: true },
            { tag: "replay", route: "/PlayOrgBackWindow", port: 8000, mainStream: undefined }
        ]
    }

    function test_windowPlaysItsOneRecord(data) {
        testCase.serveRecord()
        if (data.tag === "replay")
            testCase.ignoreWarning(/Unsupported device type: -1/)
        const window = testCase.openWindow(data.route)
        const pane = window.pane
        testCase.tryCompare(pane, "_cameraid", "OC01", 10000)
        testCase.compare(testCase.cameraRequests().map(request => request.path), ["/orgcamera/entity/OC01"])
        testCase.compare([pane._nvrid, pane._channelName, pane._devicetype, pane._port, pane._channel, pane._ip, pane._username, pane._pwd],
                         ["OC01", "指挥中心", -1, data.port, 1, "127.0.0.41", "admin", "Secret1"])
        if (data.mainStream !== undefined)
            testCase.compare(pane.isMainStream, data.mainStream)
        testCase.compare(window.title, "窗口")
        testCase.compare(window.modality, Qt.ApplicationModal)
        testCase.verify(!pane.showTitleBar)
    }

    function test_blankCameraAsksForNothing_data() {
        return [
            { tag: "live, empty", route: "/PlayOrgCameraWindow", args: { cameraId: "" } },
            { tag: "live, blank", route: "/PlayOrgCameraWindow", args: { cameraId: "  " } },
            { tag: "replay, missing", route: "/PlayOrgBackWindow", args: {} },
            { tag: "replay, null", route: "/PlayOrgBackWindow", args: { cameraId: null } }
        ]
    }

    function test_blankCameraAsksForNothing(data) {
        testCase.serveRecord()
        const window = testCase.openWindow(data.route, data.args)
        testCase.wait(300)
        testCase.compare(testCase.cameraRequests().length, 0)
        testCase.compare(window.pane._cameraid, "")
    }

    // A record that does not come leaves the window without video, and says why.
    function test_windowTellsWhyThereIsNoVideo_data() {
        const refused = { body: { code: 404, info: "摄像头不存在: OC01" } }
        return [
            { tag: "live refused", route: "/PlayOrgCameraWindow", reply: refused, log: "数据摄像头失败:摄像头不存在: OC01", toast: "摄像头不存在: OC01" },
            { tag: "live unreachable", route: "/PlayOrgCameraWindow", reply: { status: 500, body: "boom" }, log: /^数据摄像头失败: / },
            { tag: "live cut", route: "/PlayOrgCameraWindow", reply: { body: "x", cut: true }, log: /^数据摄像头失败: / },
            { tag: "replay refused", route: "/PlayOrgBackWindow", reply: refused, log: "数据通道失败:摄像头不存在: OC01", toast: "摄像头不存在: OC01" },
            { tag: "replay unreachable", route: "/PlayOrgBackWindow", reply: { status: 500, body: "boom" }, log: /^数据通道失败: / },
            { tag: "replay not JSON", route: "/PlayOrgBackWindow", reply: { body: "<html>502</html>" }, log: /^数据解析失败: /,
              toast: "数据格式错误，无法显示" }
        ]
    }

    function test_windowTellsWhyThereIsNoVideo(data) {
        testCase.serveRecord(data.reply)
        criticalMessages.expect(data.log)
        const window = testCase.openWindow(data.route)
        testCase.tryVerify(() => Toasts.lastIn(window) !== "", 10000, "no toast")
        if (data.toast)
            testCase.compare(Toasts.lastIn(window), data.toast)
        testCase.compare(window.pane._cameraid, "")
        testCase.verify(!window.pane.isPlaying)
    }

    // The live pane's "回放" replays the same supervision camera, one of a vendor's (a
    // camera of another make plays by its RTSP address and offers no replay).
    function test_liveWindowOpensTheSupervisionReplay() {
        testCase.serveRecord({ body: { code: 200, data: Object.assign({}, testCase.record, { nvrType: 1 }) } })
        FluRouter.routes = { "/PlayOrgCameraWindow": "qrc:/qml/window/play/PlayOrgCameraWindow.qml",
                             "/PlayOrgBackWindow": Qt.resolvedUrl("data/RoutedWindow.qml"),
                             "/PlayBackWindow": Qt.resolvedUrl("data/RoutedWindow.qml") }
        const window = testCase.openWindow("/PlayOrgCameraWindow")
        testCase.tryCompare(window.pane, "_cameraid", "OC01", 10000)
        window.pane.showToolBar(true)
        testCase.mouseClick(testCase.findChild(window.pane, "playbackButton"))
        testCase.tryVerify(() => FluRouter.windows("/PlayOrgBackWindow").length === 1, 5000, "replay window")
        testCase.compare(FluRouter.windows("/PlayBackWindow").length, 0)
        const replays = FluRouter.windows("/PlayOrgBackWindow")
        testCase.compare(replays[0].received[0], { title: "视频回放 - 指挥中心", args: { cameraId: "OC01" }, width: 1200, height: 700 })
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
            page.table.selectRow(1)
            testCase.wait(200)
            testCase.save(testCase.host, "org-camera-page-" + data.tag + "-" + size[0] + "x" + size[1] + ".png")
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

    CriticalMessages {
        id: criticalMessages
    }
}
