import QtQuick
import QtTest
import FluentUI
import NorvaleTest 1.0
import "qrc:/qml/global"
import "data"
import "data/Toasts.js" as Toasts
import "data/Frames.js" as Frames
import "data/Warnings.js" as Warnings

// The multi-pane screens' rules against the simulated backend: where panes sit, paging
// through channels, the pane count, a channel already playing, and the PTZ buttons.
// Channels made up here have no vendor type, so their panes reach no recorder.
TestCase {
    id: testCase

    property var host: null
    property var modelBefore: ({})
    property var splitBefore

    name: "LiveWall"
    when: windowShown

    function initTestCase() {
        testCase.modelBefore = { apiBaseUrl: GlobalModel.apiBaseUrl, userToken: GlobalModel.userToken, orgId: GlobalModel.orgId,
                                 orgName: GlobalModel.orgName, orglayer: GlobalModel.orglayer }
        testCase.splitBefore = PlayerSetting.getVideoSplitCount(8)
        const user = sim.login("admin")
        GlobalModel.apiBaseUrl = sim.url
        GlobalModel.userToken = user.token
        GlobalModel.orgId = user.organizeId
        GlobalModel.orgName = user.organizeName
        GlobalModel.orglayer = user.layer
        FluTheme.animationEnabled = false
        FluRouter.routes = {
            "/PlayDeviceWindow": "qrc:/qml/window/play/PlayDeviceWindow.qml",
            "/PlayCameraWindow": "qrc:/qml/window/play/PlayCameraWindow.qml",
            "/PlayBackWindow": Qt.resolvedUrl("data/RoutedWindow.qml"),
            "/SendSound": Qt.resolvedUrl("data/RoutedWindow.qml")
        }
    }

    function cleanupTestCase() {
        for (const key in testCase.modelBefore)
            GlobalModel[key] = testCase.modelBefore[key]
        PlayerSetting.saveVideoSplitCount(testCase.splitBefore)
    }

    function init() {
        testCase.failOnWarning(Warnings.failing)
        PlayerSetting.saveVideoSplitCount(8)
        // Each test starts with the live page's panes free, not those of the test before.
        SettingsHelper.saveValue(LastView.settingsKeyView, "")
    }

    function cleanup() {
        for (const route of ["/PlayDeviceWindow", "/PlayCameraWindow", "/PlayBackWindow", "/SendSound"]) {
            for (const window of FluRouter.windows(route))
                window.close()
        }
        if (testCase.host)
            testCase.host.destroy()
        testCase.host = null
    }

    function openLivePage() {
        testCase.host = hostComponent.createObject(null, { url: "qrc:/qml/page/T_Live.qml", width: 1600, height: 900 })
        testCase.host.show()
        testCase.tryVerify(() => testCase.host.page && testCase.host.page.table.rowCount > 0, 10000, "channel rows")
        Frames.drawn(testCase, testCase.host.contentItem)
        return testCase.host.page
    }

    // Channels of no vendor: a pane takes them but starts no stream.
    function madeUpChannels(count) {
        return Array.from({ length: count }, (_, i) => ({ cameraId: "X" + (i + 1), nvrId: "XN", channel: i + 1,
                                                          channelName: "通道" + (i + 1), enterpriseName: "测试企业" }))
    }

    function cameraIds(wall, count) {
        return Array.from({ length: count }, (_, i) => wall.pane(i)._cameraid)
    }

    function test_paneLayout_data() {
        return [
            { tag: "1", count: 1, size: 1, span: 1, cells: [[0, 0, 1]] },
            { tag: "4", count: 4, size: 2, span: 1, cells: [[0, 0, 1], [0, 1, 1], [1, 0, 1], [1, 1, 1]] },
            { tag: "6", count: 6, size: 3, span: 2, cells: [[0, 0, 2], [0, 2, 1], [1, 2, 1], [2, 0, 1], [2, 1, 1], [2, 2, 1]] },
            { tag: "8", count: 8, size: 4, span: 3,
              cells: [[0, 0, 3], [0, 3, 1], [1, 3, 1], [2, 3, 1], [3, 0, 1], [3, 1, 1], [3, 2, 1], [3, 3, 1]] },
            { tag: "9", count: 9, size: 3, span: 1, cells: Array.from({ length: 9 }, (_, i) => [Math.floor(i / 3), i % 3, 1]) },
            { tag: "16", count: 16, size: 4, span: 1, cells: Array.from({ length: 16 }, (_, i) => [Math.floor(i / 4), i % 4, 1]) }
        ]
    }

    function test_paneLayout(data) {
        const wall = testCase.openLivePage().wall
        testCase.mouseClick(testCase.findChild(wall, "countButton" + data.count))
        testCase.compare(wall.maxPlayer, data.count)
        testCase.compare(wall.maxRowColumn, data.size)
        testCase.compare(wall.firstPalyerSpan, data.span)
        const grid = testCase.findChild(wall, "paneGrid")
        const cellWidth = grid.width / data.size
        const cellHeight = grid.height / data.size
        for (let i = 0; i < 16; ++i) {
            const pane = wall.pane(i)
            testCase.compare(pane.visible, i < data.count, "pane " + i)
            if (i >= data.count)
                continue
            const cell = data.cells[i]
            testCase.fuzzyCompare(pane.x, cell[1] * cellWidth + 1, 0.01, "x of pane " + i)
            testCase.fuzzyCompare(pane.y, cell[0] * cellHeight + 1, 0.01, "y of pane " + i)
            testCase.fuzzyCompare(pane.width, cell[2] * cellWidth - 2, 0.01, "width of pane " + i)
            testCase.fuzzyCompare(pane.height, cell[2] * cellHeight - 2, 0.01, "height of pane " + i)
        }
    }

    function test_pagesOfChannels_data() {
        return [
            { tag: "6 panes, 20 channels, page 4", count: 6, channels: 20, pages: 4, page: 4, shown: ["X19", "X20", "", "", "", ""] },
            { tag: "6 panes, 20 channels, page 1", count: 6, channels: 20, pages: 4, page: 1, shown: ["X1", "X2", "X3", "X4", "X5", "X6"] },
            { tag: "4 panes, 8 channels, page 2", count: 4, channels: 8, pages: 2, page: 2, shown: ["X5", "X6", "X7", "X8"] },
            { tag: "16 panes, no channels", count: 16, channels: 0, pages: 1, page: 1, shown: Array(16).fill("") }
        ]
    }

    function test_pagesOfChannels(data) {
        const wall = testCase.openLivePage().wall
        wall.setPaneCount(data.count)
        wall.channels = testCase.madeUpChannels(data.channels)
        testCase.compare(wall.totalPages, data.pages)
        testCase.compare(wall.currentPage, 1)
        testCase.mouseClick(testCase.findChild(wall, "playPageButton"))
        for (let page = 2; page <= data.page; ++page)
            testCase.mouseClick(testCase.findChild(wall, "nextPageButton"))
        testCase.compare(wall.currentPage, data.page)
        testCase.compare(testCase.findChild(wall, "pageText").text, data.page + "/" + data.pages)
        testCase.compare(testCase.cameraIds(wall, data.count), data.shown)
        testCase.compare(testCase.findChild(wall, "nextPageButton").enabled, data.page < data.pages)
        testCase.compare(testCase.findChild(wall, "previousPageButton").enabled, data.page > 1)

        testCase.mouseClick(testCase.findChild(wall, "stopAllButton"))
        testCase.compare(testCase.cameraIds(wall, data.count), Array(data.count).fill(""))
    }

    function test_fewerPanesCloseTheRest() {
        const wall = testCase.openLivePage().wall
        wall.setPaneCount(16)
        wall.channels = testCase.madeUpChannels(16)
        wall.playPage(1)
        wall.nSelGrid = 9
        wall.singleFullscreenIndex = 9
        testCase.mouseClick(testCase.findChild(wall, "countButton4"))
        testCase.compare(testCase.cameraIds(wall, 16), ["X1", "X2", "X3", "X4"].concat(Array(12).fill("")))
        testCase.compare(Array.from({ length: 16 }, (_, i) => wall.pane(i).isPlaying), [true, true, true, true].concat(Array(12).fill(false)))
        testCase.compare(wall.nSelGrid, 0)
        testCase.compare(wall.singleFullscreenIndex, -1)
        testCase.compare(String(PlayerSetting.getVideoSplitCount(8)), "4")
    }

    function test_channelAlreadyPlaying() {
        const page = testCase.openLivePage()
        const wall = page.wall
        page.table.doubleClicked(0, page.table.getRow(0))
        testCase.compare(wall.pane(0)._cameraid, page.table.getRow(0)._key)
        testCase.compare(wall.nSelGrid, 1)
        page.table.doubleClicked(0, page.table.getRow(0))
        testCase.compare(Toasts.lastIn(testCase.host), "该通道已在播放中")
        testCase.compare(wall.nSelGrid, 1)
        testCase.compare(wall.pane(1)._cameraid, "")
        page.table.doubleClicked(1, page.table.getRow(1))
        testCase.compare(wall.pane(1)._cameraid, page.table.getRow(1)._key)
        testCase.compare(wall.nSelGrid, 2)
    }

    function test_selectionWrapsAround() {
        const wall = testCase.openLivePage().wall
        wall.setPaneCount(4)
        testCase.madeUpChannels(5).forEach(row => wall.playChannel(row))
        testCase.compare(testCase.cameraIds(wall, 4), ["X5", "X2", "X3", "X4"])
        testCase.compare(wall.nSelGrid, 1)
    }

    function test_savedPaneCount_data() {
        return [
            { tag: "live page, 16", screen: "live", saved: 16, used: 16 },
            { tag: "device window, 16", screen: "device", saved: 16, used: 16 },
            { tag: "live page, 9 as text", screen: "live", saved: "9", used: 9 },
            { tag: "device window, a count not offered", screen: "device", saved: 7, used: 8 }
        ]
    }

    function test_savedPaneCount(data) {
        PlayerSetting.saveVideoSplitCount(data.saved)
        let wall
        if (data.screen === "live") {
            wall = testCase.openLivePage().wall
        } else {
            const window = FluRouter.navigate("/PlayDeviceWindow", { title: "实时视频", args: { nvrId: "N001" } })
            wall = window.wall
        }
        testCase.compare(wall.maxPlayer, data.used)
        testCase.compare(Array.from({ length: 16 }, (_, i) => wall.pane(i).visible).filter(shown => shown).length, data.used)
    }

    function test_freePaneShowsNoBars() {
        const wall = testCase.openLivePage().wall
        wall.setPaneCount(4)
        const pane = wall.pane(2)
        testCase.mouseMove(pane, pane.width / 2, pane.height / 2)
        testCase.mouseClick(pane)
        testCase.verify(!pane.toolBarShown)
        testCase.verify(!pane.titleBarShown)
        testCase.tryCompare(testCase.findChild(pane, "toolBar"), "visible", false)
        testCase.compare(wall.nSelGrid, 2)

        wall.playChannel(testCase.madeUpChannels(1)[0])
        testCase.mouseClick(pane)
        testCase.verify(pane.toolBarShown)
        testCase.verify(pane.titleBarShown)
        pane.close()
        testCase.verify(!pane.toolBarShown)
        pane.showToolBar(true)
        testCase.verify(!pane.toolBarShown)
    }

    function test_fullScreenOfOnePane() {
        const wall = testCase.openLivePage().wall
        wall.setPaneCount(9)
        const pane = wall.pane(4)
        testCase.host.requestActivate()
        testCase.tryVerify(() => testCase.host.active, 5000)
        testCase.mouseDoubleClickSequence(pane)
        testCase.verify(pane.activeFocus)
        testCase.compare(wall.singleFullscreenIndex, 4)
        testCase.compare(wall.nSelGrid, 4)
        for (let i = 0; i < 9; ++i)
            testCase.compare(wall.pane(i).visible, i === 4)
        const grid = testCase.findChild(wall, "paneGrid")
        testCase.compare([pane.width, pane.height], [grid.width - 2, grid.height - 2])
        testCase.keyClick(Qt.Key_Escape)
        testCase.compare(wall.singleFullscreenIndex, -1)
        testCase.compare(Array.from({ length: 9 }, (_, i) => wall.pane(i).visible), Array(9).fill(true))
    }

    function test_wallFullScreenHidesTheLeftPanel() {
        const page = testCase.openLivePage()
        const button = testCase.findChild(page.wall, "wallFullScreenButton")
        testCase.compare(button.label, "全屏")
        testCase.mouseClick(button)
        testCase.verify(!page.wall.leftPanelVisible)
        testCase.verify(!page.ptzPanel.visible)
        testCase.compare(button.label, "退出全屏")
        testCase.mouseClick(button)
        testCase.verify(page.ptzPanel.visible)
    }

    function test_settingsChooseTheStream_data() {
        return [
            { tag: "main stream, confirmed", choice: 0, confirm: true, main: true },
            { tag: "main stream, cancelled", choice: 0, confirm: false, main: false },
            { tag: "sub stream, confirmed", choice: 1, confirm: true, main: false }
        ]
    }

    function test_settingsChooseTheStream(data) {
        const wall = testCase.openLivePage().wall
        testCase.mouseClick(testCase.findChild(wall, "settingsButton"))
        const dialog = testCase.findChild(wall, "settingsDialog")
        testCase.tryCompare(dialog, "opened", true)
        testCase.findChild(dialog.contentItem, "streamChoice").currentIndex = data.choice
        if (data.confirm)
            dialog.positiveClicked()
        else
            dialog.negativeClicked()
        dialog.close()
        testCase.compare(wall.isMainStream, data.main)
        wall.playChannel(testCase.madeUpChannels(1)[0])
        testCase.compare(wall.pane(0).isMainStream, data.main)
        // Opened again, the dialog shows the stream in use, not a cancelled choice.
        testCase.tryCompare(dialog, "visible", false)
        testCase.mouseClick(testCase.findChild(wall, "settingsButton"))
        testCase.tryCompare(dialog, "opened", true)
        testCase.compare(testCase.findChild(dialog.contentItem, "streamChoice").currentIndex, data.main ? 0 : 1)
        dialog.close()
    }

    // Every PTZ button of both panels: press starts its code, release or a release
    // outside the button stops it; the focus row runs the other way in the camera window.
    function test_ptzButtons_data() {
        const rows = []
        const buttons = [["ptz_4", 4], ["ptz_0", 0], ["ptz_5", 5], ["ptz_2", 2], ["ptz_3", 3], ["ptz_6", 6], ["ptz_1", 1],
                         ["ptz_7", 7], ["zoomMinusButton", 9], ["zoomPlusButton", 8]]
        for (const screen of ["live", "camera"]) {
            const own = screen === "live" ? [["focusMinusButton", 11], ["focusPlusButton", 10]]
                                          : [["focusMinusButton", 10], ["focusPlusButton", 11], ["irisMinusButton", 13], ["irisPlusButton", 12]]
            for (const button of buttons.concat(own)) {
                for (const end of ["release", "cancel"])
                    rows.push({ tag: screen + " " + button[0] + " " + end, screen: screen, button: button[0], code: button[1], end: end })
            }
        }
        return rows
    }

    function test_ptzButtons(data) {
        const panel = testCase.ptzPanelOf(data.screen)
        const target = targetComponent.createObject(testCase)
        panel.target = target
        panel.currentSpeed = 6
        const button = testCase.findChild(panel, data.button)
        testCase.verify(button && button.visible, data.button)
        testCase.reveal(button)
        testCase.mousePress(button)
        testCase.compare(target.calls, [[data.code, PTZ.ptzActionStart, 6]])
        testCase.compare(panel.ptzDirection, data.code)
        if (data.end === "release") {
            testCase.mouseRelease(button)
        } else {
            testCase.mouseMove(button, button.width + 60, button.height / 2, -1, Qt.LeftButton)
            testCase.mouseRelease(button, button.width + 60, button.height / 2)
        }
        testCase.compare(target.calls, [[data.code, PTZ.ptzActionStart, 6], [data.code, PTZ.ptzActionStop, 6]])
        testCase.compare(panel.ptzDirection, -1)
        target.destroy()
    }

    // A side panel taller than the window scrolls; bring the item into its view.
    function reveal(item) {
        for (let parent = item.parent; parent; parent = parent.parent) {
            if (parent.contentY !== undefined && parent.contentHeight !== undefined) {
                const at = item.mapToItem(parent.contentItem, 0, 0).y
                parent.contentY = Math.max(0, Math.min(at - 10, parent.contentHeight - parent.height))
                Frames.drawn(testCase, parent)
                return
            }
        }
    }

    function ptzPanelOf(screen) {
        if (screen === "live")
            return testCase.openLivePage().ptzPanel
        const window = FluRouter.navigate("/PlayCameraWindow", { title: "实时视频", args: {} })
        window.ptzShown = true
        Frames.drawn(testCase, window.contentItem)
        return window.ptzPanel
    }

    // A held move is stopped when the panel turns to another pane, is hidden, or its
    // window loses the focus (the button then never hears its release).
    function test_heldMoveStops_data() {
        return [
            { tag: "another pane selected", end: panel => panel.target = null },
            { tag: "panel hidden", end: panel => panel.visible = false },
            { tag: "window inactive", active: true, end: panel => {
                const other = FluRouter.navigate("/SendSound", {})
                other.requestActivate()
                testCase.tryVerify(() => !testCase.host.active, 5000, "host window still active")
            } }
        ]
    }

    function test_heldMoveStops(data) {
        const panel = testCase.openLivePage().ptzPanel
        // Only the loss of focus needs the focus first.
        if (data.active) {
            testCase.host.requestActivate()
            testCase.tryVerify(() => testCase.host.active, 5000)
        }
        const target = targetComponent.createObject(testCase)
        panel.target = target
        panel.press(PTZ.ptzLeft)
        data.end(panel)
        testCase.compare(target.calls, [[PTZ.ptzLeft, PTZ.ptzActionStart, 4], [PTZ.ptzLeft, PTZ.ptzActionStop, 4]])
        panel.release()
        testCase.compare(target.calls.length, 2)
        target.destroy()
    }

    function test_cruiseAndSpeed() {
        const panel = testCase.openLivePage().ptzPanel
        const target = targetComponent.createObject(testCase)
        panel.target = target
        const cruise = testCase.findChild(panel, "cruiseButton")
        testCase.compare(cruise.text, "开始巡航")
        testCase.mouseClick(cruise)
        testCase.compare(cruise.text, "停止巡航")
        testCase.mouseClick(cruise)
        testCase.compare(target.calls, [[14, 0, 4], [14, 1, 4]])
        for (let i = 0; i < 5; ++i)
            testCase.mouseClick(testCase.findChild(panel, "speedUpButton"))
        testCase.compare(panel.currentSpeed, 7)
        testCase.verify(!testCase.findChild(panel, "speedUpButton").enabled)
        panel.currentSpeed = 2
        testCase.mouseClick(testCase.findChild(panel, "speedDownButton"))
        testCase.compare(panel.currentSpeed, 1)
        testCase.verify(!testCase.findChild(panel, "speedDownButton").enabled)
        testCase.compare(testCase.findChild(panel, "speedText").text, "1")
        target.destroy()
    }

    function test_playbackAndSoundBoxWindows() {
        const page = testCase.openLivePage()
        const pane = page.wall.pane(0)
        pane.play("庆泰-1号大门", "N001", "N001C01", 0, "", 0, "", "", 1, false)
        pane.playbackRequested()
        const playback = FluRouter.windows("/PlayBackWindow")[0]
        testCase.compare(playback.received[0].title, "视频回放 - 庆泰-1号大门")
        testCase.compare(playback.received[0].args, { nvrId: "N001", cameraId: "N001C01" })

        // The simulated backend binds the first sound box of the camera's enterprise.
        testCase.tryCompare(pane, "showVoiceButton", true, 10000)
        pane.openSoundBox()
        const sound = FluRouter.windows("/SendSound")[0]
        testCase.compare(sound.received[0].title, "喊话 - 庆泰-1号大门")
        testCase.compare(sound.received[0].args, { ip: pane.soundBox.ip, enterpriseId: pane.soundBox.enterpriseId })
        testCase.compare([sound.received[0].width, sound.received[0].height], [600, 400])
        pane.close()
        testCase.compare(pane.showVoiceButton, false)
        testCase.compare(pane.soundBox, {})
    }

    // A record that does not come leaves the window without video, and says why.
    function test_windowsTellWhyThereIsNoVideo_data() {
        return [
            { tag: "device window, server refused", route: "/PlayDeviceWindow", path: "/device/entity/N001",
              reply: { body: { code: 404, info: "视频服务器不存在: N001" } }, log: "获取设备失败: 视频服务器不存在: N001",
              toast: "视频服务器不存在: N001" },
            { tag: "device window, channels refused", route: "/PlayDeviceWindow", path: "/device/channel/list",
              reply: { body: { code: 500, info: "数据库错误，请稍后重试" } }, log: "获取通道失败: 数据库错误，请稍后重试",
              toast: "数据库错误，请稍后重试" },
            { tag: "camera window, server unreachable", route: "/PlayCameraWindow", path: "/device/entity/N001",
              reply: { status: 500, body: "boom" }, log: /^数据获取失败:/, toast: null },
            { tag: "camera window, channel refused", route: "/PlayCameraWindow", path: "/channel/entity/N001C01",
              reply: { body: { code: 404, info: "摄像头不存在: N001C01" } }, log: "获取通道失败: 摄像头不存在: N001C01",
              toast: "摄像头不存在: N001C01" }
        ]
    }

    function test_windowsTellWhyThereIsNoVideo(data) {
        const good = {
            "/device/entity/N001": { code: 200, data: { nvrId: "N001", enterpriseName: "测试企业", nvrType: 0, ip: "127.0.0.1", port: 1 } },
            "/channel/entity/N001C01": { code: 200, data: { cameraId: "N001C01", nvrId: "N001", channel: 1, channelName: "1号大门" } },
            "/device/channel/list": { code: 200, data: { rows: [] } }
        }
        for (const path in good)
            server.route(path, { body: good[path] })
        server.route(data.path, data.reply)
        GlobalModel.apiBaseUrl = server.url("")
        criticalMessages.expect(data.log)
        const window = FluRouter.navigate(data.route, { title: "实时视频", args: { nvrId: "N001", cameraId: "N001C01" } })
        testCase.tryVerify(() => server.requests().some(request => request.path === data.path), 10000)
        testCase.tryVerify(() => Toasts.lastIn(window) !== "", 10000, "no toast")
        if (data.toast !== null)
            testCase.compare(Toasts.lastIn(window), data.toast)
        const panes = window.wall ? Array.from({ length: 16 }, (_, i) => window.wall.pane(i)) : [window.pane]
        testCase.verify(panes.every(pane => !pane.isPlaying))
        GlobalModel.apiBaseUrl = sim.url
    }

    Component {
        id: hostComponent

        PageHost {}
    }

    Component {
        id: targetComponent

        QtObject {
            id: fakePane

            property var calls: []

            function ptzControl(direction, action, speed) {
                fakePane.calls = fakePane.calls.concat([[direction, action, speed]])
            }
        }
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
