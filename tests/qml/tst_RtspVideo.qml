import QtQuick
import QtTest
import FluentUI
import NorvaleTest 1.0
import "qrc:/qml/global"
import "data"
import "data/RowActions.js" as RowActions
import "data/Frames.js" as Frames
import "data/Warnings.js" as Warnings

// Cameras of any make through their RTSP addresses: the demo's RTSP cameras (GStreamer's
// RTSP server, in this process, on their loopback addresses) in the live page's panes and
// the supervision list's live window.
TestCase {
    id: testCase

    property var host: null
    property var modelBefore: ({})
    property var splitBefore
    property var served: []

    name: "RtspVideo"
    when: windowShown

    function initTestCase() {
        testCase.modelBefore = { apiBaseUrl: GlobalModel.apiBaseUrl, userToken: GlobalModel.userToken, orgId: GlobalModel.orgId,
                                 orgName: GlobalModel.orgName, orglayer: GlobalModel.orglayer }
        testCase.splitBefore = PlayerSetting.getVideoSplitCount(8)
        // A supervision camera of a third make: the platform knows it by its addresses only.
        testCase.verify(sim.changeData("UPDATE orgcamera SET nvrType = 3 WHERE cameraId = 'OC07'"))
        const user = sim.login("admin")
        GlobalModel.apiBaseUrl = sim.url
        GlobalModel.userToken = user.token
        GlobalModel.orgId = user.organizeId
        GlobalModel.orgName = user.organizeName
        GlobalModel.orglayer = user.layer
        FluTheme.animationEnabled = false
        FluRouter.routes = {
            "/PlayOrgCameraWindow": "qrc:/qml/window/play/PlayOrgCameraWindow.qml",
            "/PlayOrgBackWindow": Qt.resolvedUrl("data/RoutedWindow.qml"),
            "/PlayBackWindow": Qt.resolvedUrl("data/RoutedWindow.qml"),
            "/SendSound": Qt.resolvedUrl("data/RoutedWindow.qml")
        }
        testCase.served = farm.startRtsp()
        for (const id of ["N010", "OC01", "OC02", "OC07"])
            testCase.verify(testCase.served.indexOf(id) >= 0, id + " is served")
    }

    function cleanupTestCase() {
        for (const key in testCase.modelBefore)
            GlobalModel[key] = testCase.modelBefore[key]
        PlayerSetting.saveVideoSplitCount(testCase.splitBefore)
        FluTheme.darkMode = FluThemeType.Light
    }

    function init() {
        testCase.failOnWarning(Warnings.failing)
        PlayerSetting.saveVideoSplitCount(16)
        SettingsHelper.saveValue(LastView.settingsKeyView, "")
    }

    function cleanup() {
        for (const route of ["/PlayOrgCameraWindow", "/PlayOrgBackWindow", "/PlayBackWindow", "/SendSound"]) {
            for (const window of FluRouter.windows(route))
                window.close()
        }
        if (testCase.host)
            testCase.host.destroy()
        testCase.host = null
        testCase.tryVerify(() => testCase.viewers() === 0, 30000, "streams left open")
    }

    function viewers() {
        return testCase.served.reduce((sum, id) => sum + farm.rtspViewers(id), 0)
    }

    function openPage(url, width, height, listed) {
        testCase.host = hostComponent.createObject(null, { url: url, width: width, height: height })
        testCase.host.show()
        testCase.tryVerify(() => testCase.host.page && listed(testCase.host.page), 10000, "rows")
        Frames.drawn(testCase, testCase.host.contentItem)
        return testCase.host.page
    }

    function waitForPictures(panes) {
        testCase.tryVerify(() => panes.every(pane => pane.isPlaying && pane.statusText === ""), 90000,
                           "panes still connecting: " + panes.map(pane => pane.statusText).join(" | "))
    }

    // Pictures a pane's sink takes in `milliseconds`.
    function picturesTaken(pane, milliseconds) {
        let count = 0
        const counter = () => ++count
        pane.player.videoSink.videoFrameChanged.connect(counter)
        testCase.wait(milliseconds)
        pane.player.videoSink.videoFrameChanged.disconnect(counter)
        return count
    }

    function save(item, file) {
        let saved = false
        item.grabToImage(result => saved = result.saveToFile(file))
        testCase.tryVerify(() => saved, 10000, file)
        return file
    }

    // Sixteen channel records of the third make, on the sub addresses of the demo's RTSP
    // cameras in turn (N010's three, the supervision cameras').
    function thirdMakeChannels() {
        const subAddresses = []
        for (const id of testCase.served)
            subAddresses.push(...farm.rtspAddresses(id).filter(address => /\/102$|subtype=1$|\/s1\/live$/.test(address)))
        testCase.verify(subAddresses.length >= 8, "sub addresses: " + subAddresses.length)
        return Array.from({ length: 16 }, (_, i) => ({
            _key: "RTSP" + i, cameraId: "RTSP" + i, nvrId: "RTSP" + i, channelName: "RTSP " + i, nvrType: 3, channel: 1,
            mainStream: "", subStream: subAddresses[i % subAddresses.length]
        }))
    }

    function test_sixteenPanesAllMoving() {
        const page = testCase.openPage("qrc:/qml/page/T_Live.qml", 1920, 1080, page => page.query.rows.length > 0)
        const wall = page.wall
        wall.channels = testCase.thirdMakeChannels()
        testCase.mouseClick(testCase.findChild(wall, "playPageButton"))
        const panes = Array.from({ length: 16 }, (_, i) => wall.pane(i))
        testCase.waitForPictures(panes)
        testCase.tryVerify(() => testCase.viewers() === 16, 30000, "viewers: " + testCase.viewers())
        testCase.tryVerify(() => panes.every(pane => testCase.picturesTaken(pane, 1000) > 5), 60000, "a pane stands still")

        const grid = testCase.findChild(wall, "paneGrid")
        const file = testCase.save(grid, "rtsp-16-pictures.png")
        panes.forEach((pane, i) => {
            const found = probe.describe(file, Qt.rect(pane.x + 4, pane.y + 4, pane.width - 8, pane.height - 8))
            testCase.verify(found.darkShare < 0.2, "pane " + i + " is black: " + found.darkShare)
        })
        const shot = probe.describe(panes[0].player.takeScreenshotWithPath("rtsp-pane.png"))
        testCase.compare([shot.width, shot.height], [352, 288])

        testCase.host.destroy()
        testCase.host = null
        testCase.tryVerify(() => testCase.viewers() === 0, 30000, "streams left open")
    }

    // "实时视频" of the supervision list plays the camera from its main address; "回放"
    // is there but cannot be had, and says why.
    function test_supervisionListPlaysIt() {
        const page = testCase.openPage("qrc:/qml/page/T_OrgCamera.qml", 1600, 900, page => page.table.rowCount > 0)
        let index = -1
        for (let i = 0; i < page.table.rowCount; ++i) {
            if (page.table.getRow(i)._key === "OC07")
                index = i
        }
        testCase.verify(index >= 0)
        page.table.selectRow(index)
        const row = testCase.findChild(testCase.host.page, "selectionActions")
        const button = Array.from(row.children).filter(child => child.objectName === "selectionAction")[0]
        testCase.waitForItemPolished(button)
        testCase.mouseClick(button)
        testCase.tryVerify(() => FluRouter.windows("/PlayOrgCameraWindow").length === 1, 5000, "live window")
        const live = FluRouter.windows("/PlayOrgCameraWindow")[0]
        const pane = live.pane
        testCase.waitForPictures([pane])
        testCase.compare(farm.rtspViewers("OC07"), 1)
        testCase.tryVerify(() => testCase.picturesTaken(pane, 1000) > 5, 30000, "the pane stands still")
        const shot = probe.describe(pane.player.takeScreenshotWithPath("rtsp-supervision.png"))
        testCase.compare([shot.width, shot.height], [1920, 1080])

        pane.showToolBar(true)
        const replay = testCase.findChild(pane, "playbackButton")
        testCase.verify(replay.text.indexOf("此摄像机的品牌不支持通过本程序回放") >= 0, replay.text)
        testCase.mouseClick(replay)
        testCase.wait(300)
        testCase.compare(FluRouter.windows("/PlayOrgBackWindow").length, 0)
        testCase.save(live.contentItem, "rtsp-supervision-window.png")
        live.close()
        testCase.tryVerify(() => farm.rtspViewers("OC07") === 0, 30000, "live stream left open")
    }

    function test_screenshots_data() {
        return [
            { tag: "light-1920x1080", mode: FluThemeType.Light, size: [1920, 1080] },
            { tag: "light-800x600", mode: FluThemeType.Light, size: [800, 600] },
            { tag: "dark-1920x1080", mode: FluThemeType.Dark, size: [1920, 1080] },
            { tag: "dark-800x600", mode: FluThemeType.Dark, size: [800, 600] }
        ]
    }

    // The live page's sixteen RTSP panes, and the supervision list with the tool tip of
    // the replay its RTSP camera cannot have, for the eye.
    function test_screenshots(data) {
        FluTheme.darkMode = data.mode
        const page = testCase.openPage("qrc:/qml/page/T_Live.qml", data.size[0], data.size[1], page => page.query.rows.length > 0)
        page.wall.channels = testCase.thirdMakeChannels()
        testCase.mouseClick(testCase.findChild(page.wall, "playPageButton"))
        testCase.waitForPictures(Array.from({ length: 16 }, (_, i) => page.wall.pane(i)))
        testCase.save(testCase.host.contentItem, "rtsp-live-" + data.tag + ".png")
        testCase.cleanup()

        const list = testCase.openPage("qrc:/qml/page/T_OrgCamera.qml", data.size[0], data.size[1], page => page.table.rowCount > 0)
        const replay = RowActions.drawn(list.table, "视频回放").find(button => button.text !== "视频回放")
        testCase.verify(replay, "a dimmed replay")
        testCase.mouseMove(replay)
        // The tool tip shows after its delay.
        testCase.wait(1000)
        testCase.save(testCase.host.contentItem, "rtsp-supervision-list-" + data.tag + ".png")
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
