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

// The video server page, the camera page and the channel list window against the
// simulated platform's backend (real HTTP, demo data), and against a loopback server
// for the failures the backend does not make on demand.
TestCase {
    id: testCase

    property var host: null
    property var modelBefore: ({})

    name: "DevicePages"
    when: windowShown

    function initTestCase() {
        testCase.modelBefore = { apiBaseUrl: GlobalModel.apiBaseUrl, userToken: GlobalModel.userToken, orgId: GlobalModel.orgId,
                                 orgName: GlobalModel.orgName, orglayer: GlobalModel.orglayer }
        const user = sim.login("admin")
        GlobalModel.apiBaseUrl = sim.url
        GlobalModel.userToken = user.token
        GlobalModel.orgId = user.organizeId
        GlobalModel.orgName = user.organizeName
        GlobalModel.orglayer = user.layer
        FluTheme.animationEnabled = false
        FluRouter.routes = {
            "/ChannelListWindow": "qrc:/qml/window/device/ChannelListWindow.qml",
            "/PlayDeviceWindow": Qt.resolvedUrl("data/RoutedWindow.qml"),
            "/PlayCameraWindow": Qt.resolvedUrl("data/RoutedWindow.qml"),
            "/PlayBackWindow": Qt.resolvedUrl("data/RoutedWindow.qml")
        }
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
        for (const route of ["/ChannelListWindow", "/PlayDeviceWindow", "/PlayCameraWindow", "/PlayBackWindow"]) {
            for (const window of FluRouter.windows(route))
                window.close()
        }
        if (testCase.host)
            testCase.host.destroy()
        testCase.host = null
    }

    function openPage(name, width, height) {
        testCase.host = hostComponent.createObject(null, { url: "qrc:/qml/page/" + name + ".qml",
                                                           width: width || 1600, height: height || 900 })
        testCase.host.show()
        testCase.tryVerify(() => testCase.host.page && testCase.host.page.table.rowCount > 0, 10000, name + " rows")
        Frames.drawn(testCase, testCase.host.contentItem)
        return testCase.host.page
    }

    function part(name, from) {
        return testCase.findChild(from || testCase.host.page, name)
    }

    function keys(page) {
        const found = []
        for (let i = 0; i < page.table.rowCount; ++i)
            found.push(page.table.getRow(i)._key)
        return found.sort().join(",")
    }

    function search(page) {
        const button = testCase.part("searchButton")
        testCase.waitForItemPolished(button.parent)
        testCase.verify(button.enabled)
        testCase.mouseClick(button)
        testCase.verify(page.query.busy)
        testCase.tryVerify(() => !page.query.busy, 10000)
    }

    function selectionActions(page) {
        const row = testCase.part("selectionActions")
        const buttons = []
        for (let i = 0; i < row.children.length; ++i) {
            if (row.children[i].objectName === "selectionAction")
                buttons.push(row.children[i])
        }
        return buttons
    }

    function entryOf(picker, column, text) {
        const row = picker.popup.contentItem
        const columns = []
        for (let i = 0; i < row.children.length; ++i) {
            if (row.children[i].objectName === "organizationColumn")
                columns.push(row.children[i])
        }
        const list = columns[column].entries
        for (let i = 0; i < list.count; ++i) {
            const item = list.itemAtIndex(i)
            if (item && item.modelData.text === text)
                return item
        }
        return null
    }

    function save(window, file) {
        let saved = false
        window.contentItem.grabToImage(result => saved = result.saveToFile(file))
        testCase.tryVerify(() => saved, 10000, file)
    }

    function test_deviceTable() {
        const page = testCase.openPage("T_Device")
        testCase.compare(page.title, "视频服务器")
        testCase.compare(page.table.rowCount, 10)
        testCase.compare(testCase.part("pager").itemCount, 10)
        testCase.compare(page.table.columnSource.map(column => column.title),
                         ["企业", "名称", "品牌", "IP", "端口号", "最后心跳", "状态", "序列号", "建立人员", "建立时间", "操作"])
        testCase.compare(page.table.columnSource.map(column => column.frozen === true),
                         [true, false, false, false, false, false, false, false, false, false, true])
        const row = page.table.getRow(0)
        testCase.compare(row._key, "N001")
        testCase.compare([row.enterpriseName, row.name, row.ip, row.port], ["浏阳市庆泰花炮厂", "庆泰1号录像机", "127.0.0.11", 8000])
        testCase.compare(row.brand.__customOptions.nvrType, 1)
        testCase.compare(row.onLine.__customOptions.onLine, 1)
        testCase.verify(/^\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2}$/.test(row.createDate))
        testCase.compare(page.query.filters.orgId, GlobalModel.orgId)
    }

    function test_deviceFilters_data() {
        return [
            { tag: "brand Hikvision", set: page => testCase.part("brandBox").currentIndex = 1, keys: "N001,N003,N005,N007,N009" },
            { tag: "brand Dahua", set: page => testCase.part("brandBox").currentIndex = 2, keys: "N002,N004,N006,N008" },
            { tag: "offline", set: page => testCase.part("statusBox").currentIndex = 2, keys: "N005,N007" },
            { tag: "production enterprises", set: page => testCase.part("categoryButtons").currentIndex = 1, keys: "N001,N002,N003,N006,N008" },
            { tag: "retail enterprises", set: page => testCase.part("categoryButtons").currentIndex = 3, keys: "N005,N009,N010" },
            { tag: "keyword", set: page => testCase.part("keywordBox").text = "庆泰", keys: "N001,N002" },
            { tag: "keyword nobody has", set: page => testCase.part("keywordBox").text = "没有这个", keys: "" }
        ]
    }

    function test_deviceFilters(data) {
        const page = testCase.openPage("T_Device")
        data.set(page)
        testCase.search(page)
        testCase.compare(testCase.keys(page), data.keys)
        testCase.compare(testCase.part("pager").itemCount, data.keys === "" ? 0 : data.keys.split(",").length)
    }

    function test_deviceFiltersByAreaAndEnterprise() {
        const page = testCase.openPage("T_Device")
        const picker = testCase.part("organizationPicker")
        testCase.mouseClick(picker)
        testCase.tryVerify(() => testCase.entryOf(picker, 0, "江西省"), 5000)
        testCase.mouseClick(testCase.entryOf(picker, 0, "江西省"))
        picker.popup.close()
        testCase.compare(picker.text, "江西省")
        testCase.search(page)
        testCase.compare(testCase.keys(page), "N008,N009,N010")
        testCase.compare(page.query.filters.orgId, "360000")

        // The enterprise list follows the area.
        const enterprises = testCase.part("enterprisePicker")
        testCase.tryCompare(enterprises, "totalCount", 2)
        enterprises.selectedEnterpriseValue = "E008"
        enterprises.accepted()
        testCase.search(page)
        testCase.compare(testCase.keys(page), "N009,N010")
    }

    function test_clearLeavesTheTableUntilSearch() {
        const page = testCase.openPage("T_Device")
        testCase.part("keywordBox").text = "庆泰"
        testCase.part("brandBox").currentIndex = 2
        testCase.search(page)
        testCase.compare(testCase.keys(page), "N002")
        testCase.mouseClick(testCase.part("clearButton"))
        testCase.compare(testCase.part("keywordBox").text, "")
        testCase.compare(testCase.part("brandBox").currentIndex, 0)
        testCase.wait(300)
        testCase.compare(testCase.keys(page), "N002")
        testCase.search(page)
        testCase.compare(page.table.rowCount, 10)
    }

    function test_actionsNeedASelection_data() {
        return [
            { tag: "servers", page: "T_Device", text: "请先选择一个视频服务器" },
            { tag: "cameras", page: "T_Camera", text: "请先选择一个摄像头" }
        ]
    }

    function test_actionsNeedASelection(data) {
        const page = testCase.openPage(data.page)
        const buttons = testCase.selectionActions(page)
        testCase.compare(buttons.length, 2)
        for (const button of buttons) {
            testCase.mouseClick(button)
            testCase.compare(Toasts.lastIn(testCase.host), data.text)
        }
    }

    function test_deviceActionsOpenTheirWindows_data() {
        return [
            { tag: "channel information", action: 0, route: "/ChannelListWindow",
              title: "通道信息 - 浏阳市庆泰花炮厂:庆泰2号录像机", size: [900, 800], args: { nvrId: "N002" } },
            { tag: "live video", action: 1, route: "/PlayDeviceWindow",
              title: "实时视频 - 浏阳市庆泰花炮厂:庆泰2号录像机", size: [1200, 800], args: { nvrId: "N002" } }
        ]
    }

    function test_deviceActionsOpenTheirWindows(data) {
        const page = testCase.openPage("T_Device")
        page.table.selectRow(1)
        page.actions[data.action].trigger(page.table.getRow(page.table.currentIndex())._record)
        const windows = FluRouter.windows(data.route)
        testCase.compare(windows.length, 1)
        // A stand-in window records what it was given; the channel list shows it.
        const given = windows[0].received ? windows[0].received[0]
                    : { title: windows[0].title, width: windows[0].width, height: windows[0].height, args: { nvrId: windows[0].nvrId } }
        testCase.compare(given.title, data.title)
        testCase.compare([given.width, given.height], data.size)
        testCase.compare(given.args, data.args)
    }

    function test_channelListWindow() {
        const page = testCase.openPage("T_Device")
        page.table.selectRow(0)
        testCase.mouseClick(testCase.selectionActions(page)[0])
        const window = FluRouter.windows("/ChannelListWindow")[0]
        testCase.verify(window)
        testCase.compare(window.modality, Qt.ApplicationModal)
        testCase.tryCompare(window.browser.table, "rowCount", 8, 10000)
        const table = window.browser.table
        testCase.compare(table.getRow(0).channel, 1)
        testCase.compare(table.getRow(7).channelName, "8号办公区")
        testCase.compare(window.browser.query.filters.nvrId, "N001")
        testCase.compare(table.columnSource.map(column => column.title), ["通道号", "名称", "IP", "最后心跳", "状态", "操作"])

        // Row numbers start at 1 on every page.
        window.browser.query.load(2, 5)
        testCase.tryCompare(table, "rowCount", 3, 10000)
        testCase.compare(table.startRowIndex, 1)
        testCase.compare(table.getRow(0).channel, 6)

        testCase.mouseClick(testCase.findChild(window.contentItem, "searchButton"))
        testCase.tryCompare(table, "rowCount", 8, 10000)
        table.selectRow(2)
        window.browser.actions[1].trigger(table.getRow(2)._record)
        const playback = FluRouter.windows("/PlayBackWindow")[0]
        testCase.compare(playback.received[0].args, { cameraId: table.getRow(2)._key, nvrId: "N001" })
        testCase.compare(playback.received[0].title, "视频回放 - 浏阳市庆泰花炮厂:" + table.getRow(2).channelName)
        testCase.compare([playback.received[0].width, playback.received[0].height], [1200, 700])
    }

    // The browser of the camera page searched for one recorder's cameras, or of that
    // recorder's channel list, with its window.
    function camerasOf(data) {
        if (!data.inList) {
            const page = testCase.openPage("T_Camera")
            testCase.part("keywordBox").text = data.keyword
            testCase.search(page)
            return { browser: page.browser, window: testCase.host }
        }
        const window = FluRouter.navigate("/ChannelListWindow", { title: "通道信息", args: { nvrId: data.nvrId } })
        testCase.tryVerify(() => window.browser.table.rowCount > 0 && !window.browser.busy, 10000, "channel rows")
        Frames.drawn(testCase, window.contentItem)
        return { browser: window.browser, window: window }
    }

    // A camera played by its RTSP address has no recorder to replay from: its rows'
    // "视频回放" is dimmed, says why and opens nothing, by the rule the panes play by;
    // the vendors' cameras keep it, and live video stays for all.
    function test_replayNeedsAVendor_data() {
        const reason = "此摄像机的品牌不支持通过本程序回放"
        return [
            { tag: "camera page, Hikvision", inList: false, nvrId: "N001", keyword: "庆泰1号录像机", reason: "" },
            { tag: "camera page, Dahua", inList: false, nvrId: "N002", keyword: "庆泰2号录像机", reason: "" },
            { tag: "camera page, third make", inList: false, nvrId: "N010", keyword: "金山零售网络摄像机", reason: reason },
            { tag: "channel list, Hikvision", inList: true, nvrId: "N001", reason: "" },
            { tag: "channel list, third make", inList: true, nvrId: "N010", reason: reason }
        ]
    }

    function test_replayNeedsAVendor(data) {
        const cameras = testCase.camerasOf(data)
        const table = cameras.browser.table
        for (let i = 0; i < table.rowCount; ++i) {
            const row = table.getRow(i)
            testCase.compare(row._record.nvrId, data.nvrId)
            testCase.compare(row.action.__customOptions.actions.map(action => action.unavailableReason), ["", data.reason])
        }
        const buttons = RowActions.drawn(table, "视频回放")
        testCase.verify(buttons.length > 0)
        for (const button of buttons) {
            testCase.compare(button.text, data.reason === "" ? "视频回放" : "视频回放: " + data.reason)
            // Still hovered, so that the tool tip shows.
            testCase.verify(button.enabled)
            testCase.verify(Qt.colorEqual(button.iconColor, data.reason === "" ? FluTheme.primaryColor : FluTheme.fontDisabledColor))
        }
        testCase.mouseClick(buttons[0])
        testCase.compare(FluRouter.windows("/PlayBackWindow").length, data.reason === "" ? 1 : 0)
        testCase.verify(RowActions.drawn(table, "实时视频").every(button => button.text === "实时视频"))
        if (data.reason === "")
            return
        // The button above the table tells the same of the selected row.
        table.selectRow(0)
        const selection = testCase.findChild(cameras.window.contentItem, "selectionActions")
        testCase.mouseClick(Array.from(selection.children).filter(child => child.objectName === "selectionAction")[1])
        testCase.compare(Toasts.lastIn(cameras.window), data.reason)
        testCase.compare(FluRouter.windows("/PlayBackWindow").length, 0)
    }

    function test_cameraPagesThroughTheCameras() {
        const page = testCase.openPage("T_Camera")
        testCase.compare(page.table.rowCount, 30)
        const pager = testCase.part("pager")
        testCase.compare(pager.itemCount, 47)
        testCase.compare(pager.pageCount, 2)
        testCase.mouseClick(testCase.findChild(pager, "nextButton"))
        testCase.tryCompare(page.table, "rowCount", 17, 10000)
        testCase.compare(page.table.startRowIndex, 31)
        testCase.compare(pager.pageCurrent, 2)

        // Rows per page start again on page 1.
        const perPage = testCase.findChild(pager, "perPageBox")
        perPage.currentIndex = 1
        perPage.activated(1)
        testCase.tryCompare(page.table, "rowCount", 47, 10000)
        testCase.compare(page.table.startRowIndex, 1)
        testCase.compare(pager.pageCurrent, 1)
        testCase.compare(page.query.rowsPerPage, 50)
    }

    // The backend answers, but not as hoped: the rows shown stay.
    function test_failuresKeepTheRows_data() {
        return [
            { tag: "HTTP 500", reply: { status: 500, body: "boom" }, toast: true, log: /^数据请求失败:/ },
            { tag: "not JSON", reply: { body: "<html>502 Bad Gateway</html>" }, toast: true, log: /^数据解析失败: / },
            { tag: "refused", reply: { body: { code: 401, info: "令牌无效或已过期，请重新登录" } }, toast: false,
              log: "数据获取失败: 令牌无效或已过期，请重新登录" },
            { tag: "connection cut", reply: { body: "x", cut: true }, toast: true, log: /^数据请求失败:/ }
        ]
    }

    function test_failuresKeepTheRows(data) {
        const page = testCase.openPage("T_Device")
        server.route("/device/page", data.reply)
        GlobalModel.apiBaseUrl = server.url("")
        criticalMessages.expect(data.log)
        testCase.search(page)
        testCase.compare(page.table.rowCount, 10)
        testCase.compare(testCase.part("searchButton").enabled, true)
        testCase.compare(Toasts.lastIn(testCase.host) !== "", data.toast)
    }

    // Search pressed twice: the first answer arrives last and must not win.
    function test_onlyTheNewestAnswerFillsTheTable() {
        const page = testCase.openPage("T_Device")
        GlobalModel.apiBaseUrl = server.url("")
        const rows = count => ({ code: 200, data: { rows: Array.from({ length: count }, (_, i) => ({ nvrId: "X" + i, name: "录像机" + i })),
                                                    records: count } })
        server.route("/device/page", { body: rows(2), hold: true })
        page.browser.search()
        testCase.tryVerify(() => server.heldCount() === 1)
        testCase.compare(testCase.part("searchButton").enabled, false)
        server.route("/device/page", { body: rows(5) })
        page.browser.search()
        testCase.tryCompare(page.table, "rowCount", 5, 10000)
        server.release()
        testCase.wait(300)
        testCase.compare(page.table.rowCount, 5)
        testCase.compare(testCase.part("pager").itemCount, 5)
        testCase.compare(testCase.part("searchButton").enabled, true)
    }

    // Leaving the page while its list is on the way must not leave the window covered.
    function test_leavingWhileLoadingUncoversTheWindow() {
        GlobalModel.apiBaseUrl = server.url("")
        server.route("/device/page", { body: { code: 200, data: { rows: [], records: 0 } }, hold: true })
        testCase.host = hostComponent.createObject(null, { url: "qrc:/qml/page/T_Device.qml" })
        testCase.host.show()
        testCase.tryVerify(() => server.heldCount() === 1)
        const overlay = testCase.findChild(testCase.host.contentItem, "loadingOverlay")
        testCase.verify(overlay.visible)
        testCase.host.url = ""
        testCase.tryVerify(() => !overlay.visible)
        server.release()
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
            const suffix = data.tag + "-" + size[0] + "x" + size[1] + ".png"
            let page = testCase.openPage("T_Device", size[0], size[1])
            testCase.wait(200)
            testCase.save(testCase.host, "device-page-" + suffix)
            const picker = testCase.part("organizationPicker")
            testCase.mouseClick(picker)
            testCase.tryVerify(() => testCase.entryOf(picker, 0, "湖南省"), 5000)
            testCase.mouseClick(testCase.entryOf(picker, 0, "湖南省"))
            testCase.tryVerify(() => testCase.entryOf(picker, 1, "长沙市"), 5000)
            testCase.tryCompare(picker.popup, "opacity", 1)
            testCase.save(testCase.host, "organization-popup-" + suffix)
            picker.popup.close()
            testCase.tryCompare(picker.popup, "visible", false)
            const enterprises = testCase.part("enterprisePicker")
            testCase.tryCompare(enterprises, "totalCount", 6)
            testCase.mouseClick(enterprises)
            testCase.tryCompare(enterprises.popup, "opened", true)
            testCase.tryCompare(enterprises.popup, "opacity", 1)
            testCase.save(testCase.host, "enterprise-popup-" + suffix)
            enterprises.popup.close()
            testCase.cleanup()

            page = testCase.openPage("T_Camera", size[0], size[1])
            page.table.selectRow(1)
            testCase.wait(200)
            testCase.save(testCase.host, "camera-page-" + suffix)
            testCase.cleanup()
        }
        const window = FluRouter.navigate("/ChannelListWindow", { title: "通道信息 - 浏阳市庆泰花炮厂:庆泰1号录像机", args: { nvrId: "N001" } })
        testCase.tryCompare(window.browser.table, "rowCount", 8, 10000)
        testCase.wait(200)
        testCase.save(window, "channel-list-" + data.tag + ".png")
        window.width = window.minimumWidth
        window.height = window.minimumHeight
        testCase.wait(200)
        testCase.save(window, "channel-list-" + data.tag + "-minimum.png")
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
