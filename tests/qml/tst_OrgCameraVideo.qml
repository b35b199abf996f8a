import QtQuick
import QtTest
import FluentUI
import NorvaleTest 1.0
import "qrc:/qml/global"
import "data"
import "data/Frames.js" as Frames
import "data/Warnings.js" as Warnings

// The supervision cameras with real video: the simulated backend's cameras played from
// their emulated recorders (in this process, on their own loopback addresses), each
// camera being its own recorder.
TestCase {
    id: testCase

    property var host: null
    property var modelBefore: ({})
    readonly property var cameras: ["OC01", "OC02", "OC07"]

    name: "OrgCameraVideo"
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
            "/PlayOrgCameraWindow": "qrc:/qml/window/play/PlayOrgCameraWindow.qml",
            "/PlayOrgBackWindow": "qrc:/qml/window/play/PlayOrgBackWindow.qml",
            "/SendSound": Qt.resolvedUrl("data/RoutedWindow.qml")
        }
        const served = farm.start()
        for (const id of testCase.cameras)
            testCase.verify(served.indexOf(id) >= 0, id + " is served")
    }

    function cleanupTestCase() {
        for (const key in testCase.modelBefore)
            GlobalModel[key] = testCase.modelBefore[key]
    }

    function init() {
        testCase.failOnWarning(Warnings.failing)
    }

    function cleanup() {
        for (const route of ["/PlayOrgCameraWindow", "/PlayOrgBackWindow", "/SendSound"]) {
            for (const window of FluRouter.windows(route))
                window.close()
        }
        if (testCase.host)
            testCase.host.destroy()
        testCase.host = null
        testCase.tryVerify(() => testCase.viewers() === 0, 20000, "streams left open")
    }

    function viewers() {
        return testCase.cameras.reduce((sum, id) => sum + farm.liveViewers(id) + farm.playbackViewers(id), 0)
    }

    function openPage() {
        testCase.host = hostComponent.createObject(null, { url: "qrc:/qml/page/T_OrgCamera.qml", width: 1600, height: 900 })
        testCase.host.show()
        testCase.tryVerify(() => testCase.host.page && testCase.host.page.table.rowCount > 0, 10000, "supervision rows")
        Frames.drawn(testCase, testCase.host.contentItem)
        return testCase.host.page
    }

    // Clicks the action above the table and returns the window it opened, once there.
    function openFromSelection(index, route) {
        const button = testCase.selectionAction(index)
        testCase.waitForItemPolished(button)
        testCase.mouseClick(button)
        testCase.tryVerify(() => FluRouter.windows(route).length === 1, 5000, route + " opened")
        return FluRouter.windows(route)[0]
    }

    function waitForPictures(pane) {
        testCase.tryVerify(() => pane.isPlaying && pane.statusText === "", 60000, "pane still connecting: " + pane.statusText)
        // The first pictures are decoded after the overlay has gone.
        testCase.wait(1500)
    }

    // The video of the window's pane, without the bars below it, is no black box.
    function verifyPicture(window, file) {
        let saved = false
        window.contentItem.grabToImage(result => saved = result.saveToFile(file))
        testCase.tryVerify(() => saved, 10000, file)
        const pane = window.pane
        const found = probe.describe(file, Qt.rect(pane.width / 4, pane.height / 4, pane.width / 2, pane.height / 2))
        testCase.verify(found.darkShare < 0.2, file + " is black: " + found.darkShare)
    }

    function selectionAction(index) {
        const row = testCase.findChild(testCase.host.page, "selectionActions")
        return Array.from(row.children).filter(child => child.objectName === "selectionAction")[index]
    }

    // From the list, with the camera's password masked, to its live and replay windows.
    function test_listOpensWindowsThatPlay_data() {
        return [
            { tag: "Hikvision", cameraId: "OC01", password: "Hik12345" },
            { tag: "Dahua", cameraId: "OC02", password: "Dh123456" }
        ]
    }

    function test_listOpensWindowsThatPlay(data) {
        const page = testCase.openPage()
        let index = -1
        for (let i = 0; i < page.table.rowCount; ++i) {
            if (page.table.getRow(i)._key === data.cameraId)
                index = i
        }
        testCase.verify(index >= 0)
        const row = page.table.getRow(index)
        testCase.verify(row._record.mainStream.indexOf(data.password) > 0)
        for (const shown of [row.mainStream, row.subStream]) {
            testCase.verify(shown.indexOf(data.password) < 0, shown)
            testCase.verify(shown.indexOf(":****@" + row.ip) > 0, shown)
        }
        page.table.selectRow(index)

        const live = testCase.openFromSelection(0, "/PlayOrgCameraWindow")
        testCase.compare(live.title, "实时视频 - " + row.channelName)
        testCase.waitForPictures(live.pane)
        testCase.compare(farm.liveViewers(data.cameraId), 1)
        testCase.compare(live.pane._channelName, row.channelName)
        testCase.verifyPicture(live, "org-camera-live-" + data.tag + ".png")
        live.close()
        testCase.tryVerify(() => farm.liveViewers(data.cameraId) === 0, 20000, "live stream left open")

        const replay = testCase.openFromSelection(1, "/PlayOrgBackWindow")
        replay.pane.tickInterval = 1000000
        testCase.compare(replay.title, "视频回放 - " + row.channelName)
        testCase.waitForPictures(replay.pane)
        testCase.compare(farm.playbackViewers(data.cameraId), 1)
        testCase.compare(replay.selectedDate, PlaybackDay.dateText(new Date()))
        testCase.verifyPicture(replay, "org-camera-replay-" + data.tag + ".png")
        replay.close()
        testCase.tryVerify(() => farm.playbackViewers(data.cameraId) === 0, 20000, "replay left open")
    }

    // The live pane's "回放" replays the same camera.
    function test_liveWindowReplaysItsCamera() {
        const live = FluRouter.navigate("/PlayOrgCameraWindow", { title: "实时视频 - 江西省应急管理厅", args: { cameraId: "OC07" } })
        testCase.waitForPictures(live.pane)
        live.pane.showToolBar(true)
        testCase.mouseClick(testCase.findChild(live.pane, "playbackButton"))
        testCase.tryVerify(() => FluRouter.windows("/PlayOrgBackWindow").length === 1, 10000, "replay window")
        const replay = FluRouter.windows("/PlayOrgBackWindow")[0]
        replay.pane.tickInterval = 1000000
        testCase.compare(replay.title, "视频回放 - 江西省应急管理厅")
        testCase.waitForPictures(replay.pane)
        testCase.compare(farm.playbackViewers("OC07"), 1)
        testCase.compare(replay.pane._cameraid, "OC07")
    }

    // Focus and iris as the camera window has them, in the recorder's own commands.
    function test_focusAndIrisReachTheCamera_data() {
        return [
            { tag: "focus -", button: "focusMinusButton", command: 13 },
            { tag: "focus +", button: "focusPlusButton", command: 14 },
            { tag: "iris -", button: "irisMinusButton", command: 16 },
            { tag: "iris +", button: "irisPlusButton", command: 15 }
        ]
    }

    function test_focusAndIrisReachTheCamera(data) {
        const live = FluRouter.navigate("/PlayOrgCameraWindow", { title: "实时视频", args: { cameraId: "OC01" } })
        testCase.waitForPictures(live.pane)
        testCase.mouseDoubleClickSequence(live.pane)
        testCase.verify(live.ptzPanel.visible)
        const before = farm.ptzCommands("OC01").length
        const button = testCase.findChild(live.ptzPanel, data.button)
        testCase.mousePress(button)
        testCase.tryVerify(() => farm.ptzCommands("OC01").length === before + 1, 10000, "start")
        testCase.mouseRelease(button)
        testCase.tryVerify(() => farm.ptzCommands("OC01").length === before + 2, 10000, "stop")
        testCase.compare(farm.ptzCommands("OC01").slice(before).map(command => [command.command, command.channel, command.stop]),
                         [[data.command, 1, false], [data.command, 1, true]])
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

    ImageProbe {
        id: probe
    }
}
