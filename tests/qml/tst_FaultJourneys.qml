import QtQuick
import QtTest
import FluentUI
import NorvaleTest 1.0
import "qrc:/qml/global"
import "data"
import "data/Toasts.js" as Toasts
import "data/Frames.js" as Frames
import "data/Warnings.js" as Warnings

// The screens as a user meets them while the platform fails: recorders that cut their
// streams or stop and come back, list requests answered with errors, garbage, nothing or
// only after a while, and a voice service that hangs up without a word. The faults are
// the ones norvale-sim's control endpoint sets, here on the in-process platform.
TestCase {
    id: testCase

    property var host: null
    property var modelBefore: ({})
    property var splitBefore
    // The GUI thread should never go longer than 100 ms without running its event loop.
    // The figure is printed against that goal; the test fails only past a bound that a
    // loaded shared machine, whose scheduler alone may hold the process that long, keeps.
    readonly property real guiGapGoal: 100
    readonly property real guiGapBound: 250

    name: "FaultJourneys"
    when: windowShown

    function initTestCase() {
        testCase.modelBefore = { apiBaseUrl: GlobalModel.apiBaseUrl, userToken: GlobalModel.userToken, orgId: GlobalModel.orgId,
                                 orgName: GlobalModel.orgName, orglayer: GlobalModel.orglayer,
                                 voiceServiceIP: GlobalModel.voiceServiceIP, voiceServicePort: GlobalModel.voiceServicePort }
        testCase.splitBefore = PlayerSetting.getVideoSplitCount(8)
        const user = sim.login("admin")
        GlobalModel.apiBaseUrl = sim.url
        GlobalModel.userToken = user.token
        GlobalModel.orgId = user.organizeId
        GlobalModel.orgName = user.organizeName
        GlobalModel.orglayer = user.layer
        FluTheme.animationEnabled = false
        FluRouter.routes = {
            "/SendSound": "qrc:/qml/window/device/SendSound.qml",
            "/ChannelListWindow": Qt.resolvedUrl("data/RoutedWindow.qml"),
            "/PlayDeviceWindow": Qt.resolvedUrl("data/RoutedWindow.qml"),
            "/PlayCameraWindow": Qt.resolvedUrl("data/RoutedWindow.qml"),
            "/PlayBackWindow": Qt.resolvedUrl("data/RoutedWindow.qml")
        }
        const served = farm.start()
        testCase.verify(served.indexOf("N001") >= 0, "N001 is served")
        testCase.verify(served.indexOf("N002") >= 0, "N002 is served")
    }

    function cleanupTestCase() {
        for (const key in testCase.modelBefore)
            GlobalModel[key] = testCase.modelBefore[key]
        PlayerSetting.saveVideoSplitCount(testCase.splitBefore)
        FluTheme.darkMode = FluThemeType.Light
    }

    function init() {
        testCase.failOnWarning(Warnings.failing)
        PlayerSetting.saveVideoSplitCount(4)
        // Each test starts with the live page's panes free, not those of the test before.
        SettingsHelper.saveValue(LastView.settingsKeyView, "")
    }

    function cleanup() {
        for (const path of ["/device/page", "/channel/page"])
            sim.liftApiFault(path)
        for (const recorder of ["N001", "N002"])
            farm.setListening(recorder, true)
        voice.setCloseSilently(false)
        for (const route of ["/SendSound", "/ChannelListWindow", "/PlayDeviceWindow", "/PlayCameraWindow", "/PlayBackWindow"]) {
            for (const window of FluRouter.windows(route))
                window.close()
        }
        if (testCase.host)
            testCase.host.destroy()
        testCase.host = null
        testCase.tryVerify(() => farm.liveViewers("N001") === 0 && farm.liveViewers("N002") === 0, 20000,
                           "streams left open")
    }

    function openPage(name) {
        testCase.host = hostComponent.createObject(null, { url: "qrc:/qml/page/" + name + ".qml", width: 1600, height: 900 })
        testCase.host.show()
        testCase.tryVerify(() => testCase.host.page && testCase.host.page.table.rowCount > 0, 10000, name + " rows")
        Frames.drawn(testCase, testCase.host.contentItem)
        return testCase.host.page
    }

    function part(name, from) {
        return testCase.findChild(from || testCase.host.page, name)
    }

    function keys(page) {
        return Array.from({ length: page.table.rowCount }, (_, i) => page.table.getRow(i)._key).join(",")
    }

    function save(item, file) {
        let saved = false
        item.grabToImage(result => saved = result.saveToFile(file))
        testCase.tryVerify(() => saved, 10000, file)
        return file
    }

    // A pane's picture now: not black, and its signature to tell it from a later one.
    function picture(pane, file) {
        const grid = testCase.findChild(testCase.host.page.wall, "paneGrid")
        const found = probe.describe(testCase.save(grid, file), Qt.rect(pane.x + 4, pane.y + 4, pane.width - 8, pane.height - 8))
        testCase.verify(found.darkShare < 0.2, pane._cameraid + " is black: " + found.darkShare)
        return found.signature
    }

    function playOnePane(recorder) {
        const page = testCase.openPage("T_Live")
        page.wall.setPaneCount(4)
        page.wall.playChannel(page.query.rows.find(row => row.cameraId === recorder + "C01"))
        const pane = page.wall.pane(0)
        testCase.waitForPicture(pane)
        testCase.tryVerify(() => farm.liveViewers(recorder) === 1, 20000)
        return pane
    }

    function waitForPicture(pane) {
        testCase.tryVerify(() => pane.isPlaying && pane.statusText === "", 60000, "pane still connecting")
        // The first pictures are decoded after the overlay has gone.
        testCase.wait(1500)
    }

    // Moving pictures: two looks a moment apart differ.
    function verifyMoving(pane, file) {
        const before = testCase.picture(pane, file)
        testCase.wait(1200)
        testCase.verify(testCase.picture(pane, file) !== before, pane._cameraid + " does not move")
    }

    function test_paneComesBack_data() {
        // N001 is a Hikvision recorder, whose library reconnects; N002 a Dahua one, whose
        // channel does.
        return [
            { tag: "connections dropped", recorder: "N001", cut: () => farm.dropConnections("N001"), mend: () => true },
            { tag: "recorder stopped and restarted", recorder: "N001", cut: () => farm.setListening("N001", false),
              mend: () => farm.setListening("N001", true) },
            { tag: "Dahua connections dropped", recorder: "N002", cut: () => farm.dropConnections("N002"),
              mend: () => true }
        ]
    }

    // The pane says it reconnects, drops the text once it has, and shows moving pictures again.
    function test_paneComesBack(data) {
        const pane = testCase.playOnePane(data.recorder)
        testCase.verifyMoving(pane, "fault-pane-before.png")
        testCase.verify(data.cut())
        testCase.tryVerify(() => pane.statusText === "错误:预览时重连!", 20000, "no reconnect text")
        testCase.save(testCase.findChild(testCase.host.page.wall, "paneGrid"), "fault-pane-reconnecting.png")
        // Down for a while: the library's attempts meet a recorder that is not there.
        testCase.wait(1500)
        testCase.verify(data.mend())
        testCase.waitForPicture(pane)
        testCase.compare(farm.liveViewers(data.recorder), 1)
        testCase.verifyMoving(pane, "fault-pane-after.png")
    }

    function test_listKeepsItsRows_data() {
        const rows = []
        for (const page of [{ name: "T_Device", path: "/device/page" }, { name: "T_Camera", path: "/channel/page" }]) {
            rows.push({ tag: page.name + " 500", page: page.name, path: page.path, fault: "500", log: /^数据请求失败:/,
                        toast: "服务器出错 (HTTP 500)，请稍后重试" })
            rows.push({ tag: page.name + " malformed", page: page.name, path: page.path, fault: "malformed", log: /^数据解析失败: /,
                        toast: "数据格式错误，无法显示" })
            rows.push({ tag: page.name + " empty", page: page.name, path: page.path, fault: "empty", log: /^数据解析失败: /,
                        toast: "数据格式错误，无法显示" })
        }
        return rows
    }

    // A clear error, and the rows shown stay until an answer can replace them.
    function test_listKeepsItsRows(data) {
        const page = testCase.openPage(data.page)
        const before = testCase.keys(page)
        testCase.verify(sim.setApiFault(data.path, data.fault))
        criticalMessages.expect(data.log)
        testCase.mouseClick(testCase.part("searchButton"))
        testCase.tryVerify(() => !page.query.busy, 10000)
        testCase.tryVerify(() => Toasts.lastIn(testCase.host) !== "", 5000, "no error shown")
        testCase.compare(Toasts.lastIn(testCase.host), data.toast)
        testCase.compare(testCase.keys(page), before)
        testCase.compare(testCase.part("searchButton").enabled, true)
        testCase.verify(!testCase.findChild(testCase.host.contentItem, "loadingOverlay").visible)
        if (data.fault === "500")
            testCase.save(testCase.host.contentItem, "fault-list-" + data.page + ".png")
        testCase.verify(sim.liftApiFault(data.path))
        testCase.mouseClick(testCase.part("searchButton"))
        testCase.tryVerify(() => !page.query.busy, 10000)
        testCase.compare(testCase.keys(page), before)
    }

    // The answer is held for seconds: the window shows that it loads, stays responsive,
    // and fills the table once the answer is in.
    function test_slowAnswerShowsTheOverlay() {
        const page = testCase.openPage("T_Device")
        const before = testCase.keys(page)
        const overlay = testCase.findChild(testCase.host.contentItem, "loadingOverlay")
        testCase.verify(sim.setApiFault("/device/page", "silent", 3))
        testCase.mouseClick(testCase.part("searchButton"))
        testCase.tryVerify(() => overlay.visible, 5000, "no loading overlay")
        testCase.verify(page.query.busy)
        testCase.save(testCase.host.contentItem, "fault-list-loading.png")
        testCase.tryVerify(() => !page.query.busy, 20000)
        testCase.tryVerify(() => !overlay.visible)

        // Once more without the picture, whose saving takes the GUI thread: nothing but
        // the journey itself is measured.
        watchdog.start()
        testCase.mouseClick(testCase.part("searchButton"))
        testCase.tryVerify(() => overlay.visible, 5000, "no loading overlay")
        testCase.tryVerify(() => !page.query.busy, 20000)
        watchdog.stop()
        const gap = watchdog.longestGap.toFixed(1)
        console.info("longest stretch without the GUI thread's event loop: " + gap + " ms (goal under "
                     + testCase.guiGapGoal + " ms: " + (watchdog.longestGap < testCase.guiGapGoal ? "met" : "missed") + ")")
        testCase.verify(watchdog.longestGap < testCase.guiGapBound, "GUI thread held for " + gap + " ms")
        testCase.tryVerify(() => !overlay.visible)
        testCase.compare(testCase.keys(page), before)
    }

    // Sent whole, then the service hangs up without a word: an error, nothing left busy.
    function test_broadcastToAServiceThatHangsUp() {
        GlobalModel.voiceServiceIP = "127.0.0.1"
        GlobalModel.voiceServicePort = voice.port
        voice.setCloseSilently(true)
        const window = FluRouter.navigate("/SendSound", { title: "喊话 - 浏阳市庆泰花炮厂:庆泰厂区音箱",
                                                          args: { ip: "127.0.1.1", enterpriseId: "E001" }, width: 600, height: 400 })
        testCase.tryVerify(() => window.visible)
        const recorder = window.recorder
        const sine = recorder.microphoneList.findIndex(name => /sine/i.test(name))
        testCase.verify(sine >= 0, "no sine microphone in " + JSON.stringify(recorder.microphoneList))
        recorder.selectedMicrophoneIndex = sine
        const part = name => testCase.findChild(window.contentItem, name)
        testCase.mouseClick(part("recordButton"))
        testCase.wait(800)
        testCase.mouseClick(part("recordButton"))
        testCase.tryVerify(() => window.hasRecording)
        const before = voice.messages().length
        testCase.ignoreWarning(/^voice message to 127\.0\.0\.1 \d+ failed: /)
        criticalMessages.expect(/^喊话失败:/)
        testCase.mouseClick(part("sendButton"))
        testCase.tryVerify(() => !recorder.isSending, 20000)
        testCase.compare(Toasts.lastIn(window), "语音服务未应答即断开了连接")
        testCase.compare(["microphoneBox", "recordButton", "playButton", "clearButton", "sendButton"].map(name => part(name).enabled),
                         [true, true, true, true, true])
        testCase.verify(!part("progressBar").visible)
        testCase.compare(voice.messages().length, before)
        testCase.save(window.contentItem, "fault-broadcast.png")
    }

    Component {
        id: hostComponent

        PageHost {}
    }

    SimBackend {
        id: sim
    }

    SimRecorderFarm {
        id: farm

        backend: sim
    }

    SimVoice {
        id: voice
    }

    GuiWatchdog {
        id: watchdog
    }

    ImageProbe {
        id: probe
    }

    CriticalMessages {
        id: criticalMessages
    }
}
