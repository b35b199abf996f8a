import QtQuick
import QtTest
import FluentUI
import NorvaleTest 1.0
import "qrc:/qml/global"
import "data"
import "data/Toasts.js" as Toasts
import "data/Frames.js" as Frames
import "data/Warnings.js" as Warnings

// The panes as people work them, against the simulated backend (no recorders: channels
// made up here or started with no vendor type reach none): every command with clicks at
// every pane size, the context menu, drag and drop, the keyboard, the PTZ keys, and the
// last view brought back (from a loopback backend that answers as the test says).
TestCase {
    id: testCase

    property var host: null
    property var modelBefore: ({})
    property var splitBefore
    property var viewBefore
    property var restoreBefore

    name: "PaneActions"
    when: windowShown

    function initTestCase() {
        testCase.modelBefore = { apiBaseUrl: GlobalModel.apiBaseUrl, userToken: GlobalModel.userToken, orgId: GlobalModel.orgId,
                                 orgName: GlobalModel.orgName, orglayer: GlobalModel.orglayer }
        testCase.splitBefore = PlayerSetting.getVideoSplitCount(8)
        testCase.viewBefore = SettingsHelper.getValue(LastView.settingsKeyView, "")
        testCase.restoreBefore = LastView.restoreEnabled()
        const user = sim.login("admin")
        GlobalModel.userToken = user.token
        GlobalModel.orgId = user.organizeId
        GlobalModel.orgName = user.organizeName
        GlobalModel.orglayer = user.layer
        FluTheme.animationEnabled = false
        FluRouter.routes = {
            "/PlayBackWindow": Qt.resolvedUrl("data/RoutedWindow.qml"),
            "/SendSound": Qt.resolvedUrl("data/RoutedWindow.qml")
        }
    }

    function cleanupTestCase() {
        for (const key in testCase.modelBefore)
            GlobalModel[key] = testCase.modelBefore[key]
        PlayerSetting.saveVideoSplitCount(testCase.splitBefore)
        SettingsHelper.saveValue(LastView.settingsKeyView, testCase.viewBefore)
        LastView.setRestoreEnabled(testCase.restoreBefore)
        FluTheme.darkMode = FluThemeType.Light
    }

    function init() {
        testCase.failOnWarning(Warnings.failing)
        GlobalModel.apiBaseUrl = sim.url
        PlayerSetting.saveVideoSplitCount(8)
        SettingsHelper.saveValue(LastView.settingsKeyView, "")
        LastView.setRestoreEnabled(true)
        server.clearRoutes()
        server.answer = JSON.stringify({ code: 200, data: [] })
    }

    function cleanup() {
        for (const route of ["/PlayBackWindow", "/SendSound"]) {
            for (const window of FluRouter.windows(route))
                window.close()
        }
        if (testCase.host)
            testCase.host.destroy()
        testCase.host = null
        FluTheme.darkMode = FluThemeType.Light
    }

    function openPage(document, width, height) {
        testCase.host = hostComponent.createObject(null, { url: "qrc:/qml/page/" + document + ".qml", width: width || 1600,
                                                           height: height || 900 })
        testCase.host.show()
        testCase.tryVerify(() => testCase.host.page && testCase.host.page.table.rowCount > 0, 10000, "channel rows")
        Frames.drawn(testCase, testCase.host.contentItem)
        testCase.host.requestActivate()
        testCase.tryVerify(() => testCase.host.active, 5000, "host window active")
        return testCase.host.page
    }

    // The live or replay page over the loopback backend's made-up channels (no vendor).
    function openMadeUpPage(document, count) {
        server.route("/loopchannel/page", { body: { code: 200, data: { rows: testCase.madeUpChannels(count), records: count,
                                                                       total: 1 } } })
        GlobalModel.apiBaseUrl = server.url("")
        return testCase.openPage(document)
    }

    // A replay of a channel of no vendor is started `count` times: the player says each
    // time that it cannot.
    function expectReplays(document, count) {
        if (document !== "T_PlayBack")
            return
        for (let i = 0; i < count; ++i)
            testCase.ignoreWarning(/Unsupported device type: 0/)
    }

    function madeUpChannels(count) {
        return Array.from({ length: count }, (_, i) => ({ cameraId: "X" + (i + 1), nvrId: "XN", channel: i + 1,
                                                          channelName: "通道" + (i + 1), enterpriseName: "测试企业" }))
    }

    // A camera of the simulated backend that has a sound box, started with no vendor type.
    function playWithSoundBox(pane) {
        pane.play("庆泰-1号大门", "N001", "N001C01", 0, "", 0, "", "", 1, false)
        testCase.tryCompare(pane, "showVoiceButton", true, 10000)
    }

    // The item named `name` that is drawn under `item` now: buttons a bar made for an
    // earlier size may still be found among the objects until they are deleted.
    function drawnChild(item, name) {
        for (let i = 0; i < item.children.length; ++i) {
            const child = item.children[i]
            if (!child.visible)
                continue
            if (child.objectName === name)
                return child
            const found = testCase.drawnChild(child, name)
            if (found)
                return found
        }
        return null
    }

    // A command of a pane reached with clicks only: a click shows the bars, then its button
    // in the full or the compact bar, or the compact bar's overflow menu. Returns where.
    function settles(condition, timeout) {
        for (let waited = 0; waited < timeout && !condition(); waited += 50)
            testCase.wait(50)
        return condition()
    }

    function clickAction(pane, name) {
        Frames.drawn(testCase, pane.Window.window.contentItem)
        testCase.mouseClick(pane, pane.width / 2, pane.height / 3)
        testCase.tryVerify(() => pane.toolBarShown, 5000, "bars of " + pane.objectName)
        const full = testCase.drawnChild(pane, name === "close" ? "closeButton" : name + "Button")
        if (!pane.chrome.compact) {
            testCase.verify(full && full.visible, name + " in the full bar")
            testCase.mouseClick(full)
            return "full"
        }
        testCase.verify(!testCase.findChild(pane, "toolBar").visible, "no full bar in a small pane")
        const compact = testCase.drawnChild(pane, "compact_" + name)
        if (compact) {
            testCase.verify(compact.x + compact.width <= pane.width, name + " inside the pane")
            testCase.mouseClick(compact)
            return "compact"
        }
        const more = testCase.drawnChild(pane, "compact_more")
        testCase.verify(more, "overflow button for " + name)
        testCase.mouseClick(more)
        const menu = pane.chrome.overflowMenu
        testCase.tryCompare(menu, "opened", true)
        const entry = menu.entry(name)
        testCase.verify(entry !== null, name + " in the overflow menu")
        testCase.mouseClick(entry)
        testCase.tryCompare(menu, "visible", false)
        return "menu"
    }

    // Window sizes and layouts where the panes get small; each pane count's smallest
    // pane and its large one.
    function test_everyActionByClicks_data() {
        const rows = []
        for (const size of [[1366, 768], [800, 600]]) {
            for (const layout of [{ count: 8, panes: [0, 7] }, { count: 16, panes: [5, 15] }]) {
                for (const index of layout.panes)
                    rows.push({ tag: size.join("x") + ", " + layout.count + " panes, pane " + index, width: size[0],
                                height: size[1], count: layout.count, index: index, compact: index !== 0 })
            }
        }
        return rows
    }

    function test_everyActionByClicks(data) {
        const page = testCase.openPage("T_Live", data.width, data.height)
        const wall = page.wall
        testCase.mouseClick(testCase.findChild(wall, "countButton" + data.count))
        const pane = wall.pane(data.index)
        testCase.playWithSoundBox(pane)
        testCase.compare(pane.chrome.compact, data.compact, pane.width + "x" + pane.height)
        const steps = [
            { name: "voice", done: () => FluRouter.windows("/SendSound").length === 1 },
            { name: "playback", done: () => FluRouter.windows("/PlayBackWindow").length === 1 },
            { name: "stream", done: () => pane.isMainStream },
            { name: "sound", done: () => pane.isOpenSound },
            { name: "screenshot", done: () => Toasts.lastIn(testCase.host).startsWith("截图") },
            { name: "zoom", done: () => pane.chrome.zoomMode },
            { name: "zoom", done: () => !pane.chrome.zoomMode },
            { name: "pause", done: () => !pane.isPlaying },
            { name: "pause", done: () => pane.isPlaying },
            { name: "fullScreen", done: () => wall.singleFullscreenIndex === data.index },
            { name: "fullScreen", done: () => wall.singleFullscreenIndex === -1 },
            { name: "close", done: () => pane._cameraid === "" }
        ]
        const places = []
        for (const step of steps) {
            places.push(step.name + ":" + testCase.clickAction(pane, step.name))
            // The bars hide 3 s after they show; on a loaded machine the click may come
            // after that and land on the picture: it is given again, as a user would.
            if (!testCase.settles(step.done, 5000))
                places.push(step.name + " again:" + testCase.clickAction(pane, step.name))
            testCase.tryVerify(step.done, 5000, step.name + " did nothing")
            for (const route of ["/PlayBackWindow", "/SendSound"])
                FluRouter.windows(route).forEach(window => window.close())
            testCase.host.requestActivate()
        }
        // A pane the full bars do not fit shows the compact bar instead.
        testCase.compare(pane.chrome.compact, !(pane.width >= 260 && pane.height >= 110), places.join(" "))
    }

    function menuNames(menu) {
        return Array.from({ length: menu.count }, (_, i) => menu.itemAt(i).objectName.substring("menu_".length))
    }

    function menuStates(menu) {
        const states = {}
        for (let i = 0; i < menu.count; ++i) {
            if (menu.itemAt(i).showsState)
                states[menu.itemAt(i).objectName.substring("menu_".length)] = menu.itemAt(i).stateOn
        }
        return states
    }

    function openContextMenu(pane) {
        testCase.mouseClick(pane, pane.width / 2, pane.height / 2, Qt.RightButton)
        testCase.tryCompare(pane.chrome.contextMenu, "opened", true)
        return pane.chrome.contextMenu
    }

    function test_contextMenuOfAPane_data() {
        return [
            { tag: "live, as started", document: "T_Live", change: pane => {},
              names: ["pause", "playback", "voice", "stream", "screenshot", "record", "sound", "fullScreen", "zoom", "close"],
              states: { stream: false, record: false, sound: false, zoom: false } },
            { tag: "live, main stream, sound and zoom on", document: "T_Live",
              change: pane => { pane.isMainStream = true; pane.isOpenSound = true; pane.chrome.zoomMode = true },
              names: ["pause", "playback", "voice", "stream", "screenshot", "record", "sound", "fullScreen", "zoom", "close"],
              states: { stream: true, record: false, sound: true, zoom: true } },
            { tag: "replay, fast", document: "T_PlayBack", change: pane => pane.playbackSpeed = 2,
              names: ["pause", "slow", "normal", "fast", "download", "screenshot", "sound", "fullScreen", "zoom", "close"],
              states: { slow: false, normal: false, fast: true, sound: false, zoom: false } }
        ]
    }

    function test_contextMenuOfAPane(data) {
        const page = testCase.openPage(data.document)
        const pane = page.wall.pane(1)
        if (data.document === "T_Live") {
            testCase.playWithSoundBox(pane)
        } else {
            testCase.expectReplays(data.document, 1)
            pane.playBack("测试-通道1", "XN", "X1", 0, "", 0, "", "", 1, false)
        }
        data.change(pane)
        const menu = testCase.openContextMenu(pane)
        testCase.compare(page.wall.nSelGrid, 1)
        testCase.compare(testCase.menuNames(menu), data.names)
        testCase.compare(testCase.menuStates(menu), data.states)
        testCase.compare(menu.entry("fullScreen").text, "全屏")
        testCase.compare(menu.entry("close").text, "关闭")
        testCase.mouseClick(menu.entry("fullScreen"))
        testCase.tryCompare(page.wall, "singleFullscreenIndex", 1)
        testCase.openContextMenu(pane)
        testCase.compare(menu.entry("fullScreen").text, "退出全屏")
        testCase.mouseClick(menu.entry("close"))
        testCase.tryCompare(pane, "_cameraid", "")
    }

    // A free pane offers the channels of the list's page; the one chosen plays there,
    // unless another pane plays it already.
    function test_contextMenuOfAFreePane_data() {
        return [
            { tag: "live", document: "T_Live" },
            { tag: "replay", document: "T_PlayBack" }
        ]
    }

    function test_contextMenuOfAFreePane(data) {
        const page = testCase.openMadeUpPage(data.document, 5)
        const wall = page.wall
        const menu = testCase.openContextMenu(wall.pane(2))
        testCase.compare(menu.count, 5)
        const third = wall.channels[2]
        testCase.compare(menu.itemAt(2).text, "测试企业-通道3")
        testCase.expectReplays(data.document, 1)
        testCase.mouseClick(menu.itemAt(2))
        testCase.tryCompare(wall.pane(2), "_cameraid", third.cameraId)
        testCase.compare(wall.nSelGrid, 2)
        testCase.tryCompare(menu, "visible", false)
        if (data.document !== "T_Live")
            return
        testCase.mouseClick(testCase.openContextMenu(wall.pane(3)).itemAt(2))
        testCase.tryVerify(() => Toasts.lastIn(testCase.host) === "该通道已在播放中", 5000)
        testCase.compare(wall.pane(3)._cameraid, "")
    }

    function tableRow(table, index) {
        const rows = testCase.findChild(table, "tableRows")
        rows.positionViewAtIndex(index, ListView.Contain)
        Frames.drawn(testCase, rows)
        return rows.itemAtIndex(index)
    }

    // Pressed on `from` at `at`, moved in steps onto the middle of `onto`, let go there.
    function dragOnto(from, at, onto) {
        const end = onto.mapToItem(from, onto.width / 2, onto.height / 2)
        testCase.mousePress(from, at.x, at.y)
        for (let step = 1; step <= 8; ++step)
            testCase.mouseMove(from, at.x + (end.x - at.x) * step / 8, at.y + (end.y - at.y) * step / 8, -1, Qt.LeftButton)
        testCase.mouseRelease(from, end.x, end.y)
    }

    function test_dragAndDrop_data() {
        return [
            { tag: "live", document: "T_Live", count: 4 },
            { tag: "replay", document: "T_PlayBack", count: 4 }
        ]
    }

    // A channel from the list replaces a pane's camera; two panes dragged onto each other
    // swap, a replay with its own day and minute; onto a free pane a camera moves.
    function test_dragAndDrop(data) {
        const page = testCase.openMadeUpPage(data.document, 3)
        const wall = page.wall
        wall.setPaneCount(data.count)
        const records = [0, 1].map(i => page.table.getRow(i)._record)
        testCase.expectReplays(data.document, 3)
        testCase.dragOnto(testCase.tableRow(page.table, 0), Qt.point(40, 15), wall.pane(2))
        testCase.tryCompare(wall.pane(2), "_cameraid", records[0].cameraId)
        testCase.compare(wall.nSelGrid, 2)
        testCase.dragOnto(testCase.tableRow(page.table, 1), Qt.point(40, 15), wall.pane(2))
        testCase.tryCompare(wall.pane(2), "_cameraid", records[1].cameraId)
        testCase.dragOnto(testCase.tableRow(page.table, 0), Qt.point(40, 15), wall.pane(0))
        testCase.tryCompare(wall.pane(0), "_cameraid", records[0].cameraId)
        if (data.document === "T_PlayBack") {
            testCase.expectReplays(data.document, 1)
            wall.pane(0).chooseDate(PlaybackDay.yesterday())
            wall.pane(0).updateTimeSliderValue(600)
        }
        const first = { date: wall.pane(0).selectedDate, minute: wall.pane(0).timeSliderValue }
        const second = { date: wall.pane(2).selectedDate, minute: wall.pane(2).timeSliderValue }

        testCase.expectReplays(data.document, 3)
        testCase.dragOnto(wall.pane(0), Qt.point(wall.pane(0).width / 2, wall.pane(0).height / 2), wall.pane(2))
        testCase.tryCompare(wall.pane(2), "_cameraid", records[0].cameraId)
        testCase.compare(wall.pane(0)._cameraid, records[1].cameraId)
        testCase.compare(wall.nSelGrid, 2)
        if (data.document === "T_PlayBack") {
            testCase.compare([wall.pane(2).selectedDate, wall.pane(2).timeSliderValue], [first.date, first.minute])
            testCase.compare([wall.pane(0).selectedDate, wall.pane(0).timeSliderValue], [second.date, second.minute])
        }
        testCase.dragOnto(wall.pane(2), Qt.point(20, 40), wall.pane(3))
        testCase.tryCompare(wall.pane(3), "_cameraid", records[0].cameraId)
        testCase.compare(wall.pane(2)._cameraid, "")
    }

    function test_keyboard_data() {
        return [
            { tag: "8 panes: right from the large pane", count: 8, from: 0, keys: [Qt.Key_Right], selected: 1 },
            { tag: "8 panes: down from the large pane", count: 8, from: 0, keys: [Qt.Key_Down], selected: 4 },
            { tag: "8 panes: left into the large pane", count: 8, from: 2, keys: [Qt.Key_Left], selected: 0 },
            { tag: "8 panes: up into the large pane", count: 8, from: 6, keys: [Qt.Key_Up], selected: 0 },
            { tag: "8 panes: down the right side", count: 8, from: 1, keys: [Qt.Key_Down, Qt.Key_Down, Qt.Key_Down], selected: 7 },
            { tag: "16 panes: the edge stops", count: 16, from: 3, keys: [Qt.Key_Right, Qt.Key_Up], selected: 3 },
            { tag: "16 panes: across", count: 16, from: 0, keys: [Qt.Key_Right, Qt.Key_Down, Qt.Key_Down, Qt.Key_Left], selected: 8 },
            { tag: "Enter shows it alone", count: 4, from: 3, keys: [Qt.Key_Return], selected: 3, single: 3 },
            { tag: "F11 shows it alone", count: 4, from: 1, keys: [Qt.Key_F11], selected: 1, single: 1 },
            { tag: "Escape brings the others back", count: 4, from: 1, keys: [Qt.Key_Enter, Qt.Key_Escape], selected: 1, single: -1 },
            { tag: "Delete closes it", count: 4, from: 2, keys: [Qt.Key_Delete], selected: 2, closed: true },
            { tag: "Ctrl+S takes its screenshot", count: 4, from: 2, keys: [Qt.Key_S], modifiers: Qt.ControlModifier, selected: 2,
              toast: "未在播放状态，无法截图" }
        ]
    }

    function test_keyboard(data) {
        const page = testCase.openPage("T_Live")
        const wall = page.wall
        wall.setPaneCount(data.count)
        wall.channels = testCase.madeUpChannels(data.count)
        wall.playPage(1)
        wall.pane(data.from).pause()
        testCase.mouseClick(wall.pane(data.from), 10, wall.pane(data.from).height / 2)
        testCase.compare(wall.nSelGrid, data.from)
        for (const key of data.keys)
            testCase.keyClick(key, data.modifiers || Qt.NoModifier)
        testCase.compare(wall.nSelGrid, data.selected)
        testCase.compare(wall.singleFullscreenIndex, data.single === undefined ? -1 : data.single)
        testCase.compare(wall.pane(data.selected)._cameraid, data.closed ? "" : "X" + (data.selected + 1))
        if (data.toast)
            testCase.tryVerify(() => Toasts.lastIn(testCase.host) === data.toast, 5000, Toasts.lastIn(testCase.host))
    }

    // Arrow keys on the focused PTZ panel move the camera while held, as its buttons do;
    // the focus going elsewhere stops the move as a release would.
    function test_ptzKeys_data() {
        return [
            { tag: "up", key: Qt.Key_Up, code: PTZ.ptzUp, end: "release" },
            { tag: "down", key: Qt.Key_Down, code: PTZ.ptzDown, end: "release" },
            { tag: "left", key: Qt.Key_Left, code: PTZ.ptzLeft, end: "release" },
            { tag: "right", key: Qt.Key_Right, code: PTZ.ptzRight, end: "release" },
            { tag: "left, focus to a pane", key: Qt.Key_Left, code: PTZ.ptzLeft, end: "focus" }
        ]
    }

    function test_ptzKeys(data) {
        const page = testCase.openPage("T_Live")
        const panel = page.ptzPanel
        const target = targetComponent.createObject(testCase)
        panel.target = target
        panel.forceActiveFocus()
        // A second press of the held key starts nothing more.
        testCase.keyPress(data.key)
        testCase.keyPress(data.key)
        testCase.compare(target.calls, [[data.code, PTZ.ptzActionStart, 4]])
        if (data.end === "release")
            testCase.keyRelease(data.key)
        else
            page.wall.pane(0).forceActiveFocus()
        testCase.compare(target.calls, [[data.code, PTZ.ptzActionStart, 4], [data.code, PTZ.ptzActionStop, 4]])
        target.destroy()
    }

    function test_shortcutsInToolTips() {
        const page = testCase.openPage("T_Live")
        const pane = page.wall.pane(0)
        pane.play("测试-通道1", "XN", "X1", 0, "", 0, "", "", 1, false)
        testCase.mouseClick(pane)
        testCase.compare(testCase.findChild(pane, "screenshotButton").text, "截图 (Ctrl+S)")
        testCase.compare(testCase.findChild(pane, "fullScreenButton").text, "全屏 (Enter / F11)")
        testCase.compare(testCase.findChild(pane, "closeButton").text, "关闭 (Delete)")
        testCase.compare(testCase.findChild(page.ptzPanel, "ptz_" + PTZ.ptzUp).text, "上 (↑)")
    }

    // The loopback backend's record of a channel of no vendor, heard from `lastHeart`.
    function channelRecord(cameraId, lastHeart) {
        return { code: 200, data: { cameraId: cameraId, nvrId: "XN", channel: 1, channelName: "通道" + cameraId,
                                    enterpriseName: "测试企业", lastHeart: lastHeart, heartTime: 60 } }
    }

    function test_lastViewBack_data() {
        return [
            { tag: "online cameras in their panes", saved: { count: 9, cameras: ["", "A1", "", "", "", "", "", "", "A2"] },
              enabled: true, count: 9, shown: { 1: "A1", 8: "A2" }, notes: {}, kept: true },
            { tag: "gone and offline leave a note", saved: { count: 4, cameras: ["A1", "GONE", "OFF", ""] },
              enabled: true, count: 4, shown: { 0: "A1" }, notes: { 1: "摄像头已不存在", 2: "通道OFF 离线" }, kept: true },
            { tag: "a refused lookup leaves a note", saved: { count: 4, cameras: ["BAD", "", "", ""] },
              enabled: true, count: 4, shown: {}, notes: { 0: "未能恢复: 数据库错误" } },
            { tag: "turned off", saved: { count: 9, cameras: ["A1"] }, enabled: false, count: 8, shown: {}, notes: {} },
            { tag: "a count not offered", saved: { count: 7, cameras: ["A1"] }, enabled: true, count: 8, shown: {}, notes: {} },
            { tag: "damaged", saved: "{count: 4", enabled: true, count: 8, shown: {}, notes: {} }
        ]
    }

    function test_lastViewBack(data) {
        const now = Qt.formatDateTime(new Date(), "yyyy-MM-dd HH:mm:ss")
        server.route("/channel/entity/A1", { body: testCase.channelRecord("A1", now) })
        server.route("/channel/entity/A2", { body: testCase.channelRecord("A2", now) })
        server.route("/channel/entity/OFF", { body: testCase.channelRecord("OFF", "2020-01-01 00:00:00") })
        server.route("/channel/entity/GONE", { body: { code: 404, info: "摄像头不存在: GONE" } })
        server.route("/channel/entity/BAD", { body: { code: 500, info: "数据库错误" } })
        server.route("/loopchannel/page", { body: { code: 200, data: { rows: testCase.madeUpChannels(3), records: 3, total: 1 } } })
        GlobalModel.apiBaseUrl = server.url("")
        SettingsHelper.saveValue(LastView.settingsKeyView, typeof data.saved === "string" ? data.saved : JSON.stringify(data.saved))
        LastView.setRestoreEnabled(data.enabled)
        const wall = testCase.openPage("T_Live").wall
        testCase.compare(wall.maxPlayer, data.count)
        for (const index in data.shown)
            testCase.tryCompare(wall.pane(Number(index)), "_cameraid", data.shown[index], 5000)
        for (const index in data.notes)
            testCase.tryCompare(wall.pane(Number(index)), "statusText", data.notes[index], 5000)
        testCase.wait(200)
        for (let i = 0; i < data.count; ++i) {
            testCase.compare(wall.pane(i)._cameraid, data.shown[i] || "", "pane " + i)
            testCase.compare(wall.pane(i).isPlaying, data.shown[i] !== undefined, "pane " + i)
        }
        // The view now on the screen is what the next start gets.
        if (data.kept)
            testCase.compare(LastView.saved(PaneLayout.counts).cameras,
                         Array.from({ length: data.count }, (_, i) => data.shown[i] || ""))
    }

    // The settings page's box turns the restore off and on.
    function test_restoreSetting() {
        testCase.host = hostComponent.createObject(null, { url: "qrc:/qml/page/T_Settings.qml", width: 1000, height: 700 })
        testCase.host.show()
        testCase.tryVerify(() => testCase.host.page !== null, 10000)
        Frames.drawn(testCase, testCase.host.contentItem)
        const box = testCase.findChild(testCase.host.page, "restoreViewBox")
        testCase.compare(box.text, "启动时恢复上次画面")
        testCase.verify(box.checked)
        testCase.mouseClick(box)
        testCase.verify(!LastView.restoreEnabled())
        testCase.mouseClick(box)
        testCase.verify(LastView.restoreEnabled())
    }

    function save(item, file) {
        let saved = false
        item.grabToImage(result => saved = result.saveToFile(file))
        testCase.tryVerify(() => saved, 10000, file)
        return file
    }

    // A bright, busy picture under a pane's bars, in place of a camera's.
    function brighten(pane) {
        return brightComponent.createObject(testCase.findChild(pane, "paneVideo"))
    }

    function test_screenshots_data() {
        return [
            { tag: "light", mode: FluThemeType.Light },
            { tag: "dark", mode: FluThemeType.Dark }
        ]
    }

    function test_screenshots(data) {
        FluTheme.darkMode = data.mode
        const page = testCase.openPage("T_Live", 1024, 640)
        const wall = page.wall
        wall.setPaneCount(16)
        wall.channels = testCase.madeUpChannels(16)
        wall.playPage(1)
        for (let i = 0; i < 16; ++i)
            testCase.brighten(wall.pane(i))
        const small = wall.pane(5)
        testCase.mouseClick(small, small.width / 2, small.height / 3)
        testCase.tryVerify(() => small.toolBarShown)
        testCase.wait(100)
        testCase.save(testCase.host.contentItem, "panes-compact-bar-" + data.tag + ".png")
        testCase.mouseClick(testCase.findChild(small, "compact_more"))
        testCase.tryCompare(small.chrome.overflowMenu, "opened", true)
        testCase.wait(100)
        testCase.save(testCase.host.contentItem, "panes-overflow-menu-" + data.tag + ".png")
        small.chrome.overflowMenu.close()
        testCase.tryCompare(small.chrome.overflowMenu, "visible", false)

        wall.setPaneCount(4)
        const pane = wall.pane(0)
        pane.isOpenSound = true
        testCase.openContextMenu(pane)
        testCase.wait(100)
        testCase.save(testCase.host.contentItem, "panes-context-menu-" + data.tag + ".png")
        pane.chrome.contextMenu.close()
        testCase.tryCompare(pane.chrome.contextMenu, "visible", false)
        testCase.mouseClick(pane, pane.width / 2, pane.height / 2)
        testCase.tryVerify(() => pane.titleBarShown)
        testCase.wait(300)
        testCase.save(testCase.host.contentItem, "panes-title-bright-" + data.tag + ".png")
    }

    Component {
        id: hostComponent

        PageHost {}
    }

    Component {
        id: brightComponent

        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: "#FFFFFF" }
                GradientStop { position: 0.5; color: "#FFF4B0" }
                GradientStop { position: 1; color: "#C8E6FF" }
            }

            Text {
                x: 6
                y: 4
                text: "2026-12-13 14:37:05  CAM 01"
                color: "#202020"
                font.pixelSize: 14
            }
        }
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
}
