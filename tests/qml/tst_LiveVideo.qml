import QtQuick
import QtTest
import FluentUI
import NorvaleTest 1.0
import "qrc:/qml/global"
import "data"
import "data/Toasts.js" as Toasts
import "data/Frames.js" as Frames
import "data/Warnings.js" as Warnings

// The live screens with real video: the simulated backend's channels played from its
// emulated recorders (in this process, on their own loopback addresses).
TestCase {
    id: testCase

    property var host: null
    property var modelBefore: ({})
    property var splitBefore
    // Recorders that run and accept the password the platform holds.
    readonly property var goodRecorders: ["N001", "N002", "N003", "N004", "N008", "N009"]

    name: "LiveVideo"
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
        const served = farm.start()
        for (const id of testCase.goodRecorders)
            testCase.verify(served.indexOf(id) >= 0, id + " is served")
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
        testCase.tryVerify(() => testCase.allViewers() === 0, 20000, "streams left open")
    }

    function allViewers() {
        return testCase.goodRecorders.concat(["N006"]).reduce((sum, id) => sum + farm.liveViewers(id), 0)
    }

    function openLivePage(width, height) {
        testCase.host = hostComponent.createObject(null, { url: "qrc:/qml/page/T_Live.qml", width: width || 1600, height: height || 900 })
        testCase.host.show()
        testCase.tryVerify(() => testCase.host.page && testCase.host.page.query.rows.length > 0, 10000, "channel rows")
        Frames.drawn(testCase, testCase.host.contentItem)
        return testCase.host.page
    }

    // The first `count` channels of the Hikvision recorders that can be watched (16 in
    // all): their sub streams are small, where a Dahua recorder always sends its main one.
    function goodChannels(page, count) {
        return page.query.rows.filter(row => ["N001", "N003", "N009"].indexOf(row.nvrId) >= 0).slice(0, count)
    }

    function channelOf(page, cameraId) {
        return page.query.rows.find(row => row.cameraId === cameraId)
    }

    function waitForPictures(panes) {
        testCase.tryVerify(() => panes.every(pane => pane.isPlaying && pane.statusText === ""), 60000, "panes still connecting")
        // The first pictures are decoded after the overlay has gone.
        testCase.wait(1500)
    }

    function save(item, file) {
        let saved = false
        item.grabToImage(result => saved = result.saveToFile(file))
        testCase.tryVerify(() => saved, 10000, file)
        return file
    }

    function playOne(page, cameraId) {
        page.wall.setPaneCount(4)
        page.wall.playChannel(testCase.channelOf(page, cameraId))
        const pane = page.wall.pane(0)
        testCase.waitForPictures([pane])
        return pane
    }

    function test_sixteenChannelsInSixteenPanes() {
        const page = testCase.openLivePage(1920, 1080)
        const wall = page.wall
        testCase.compare(wall.maxPlayer, 16)
        wall.channels = testCase.goodChannels(page, 16)
        testCase.compare(wall.channels.length, 16)
        testCase.mouseClick(testCase.findChild(wall, "playPageButton"))
        const panes = Array.from({ length: 16 }, (_, i) => wall.pane(i))
        testCase.waitForPictures(panes)
        testCase.tryVerify(() => testCase.allViewers() === 16, 20000,
                           "viewers " + testCase.goodRecorders.map(id => id + ":" + farm.liveViewers(id)).join(" "))

        const grid = testCase.findChild(wall, "paneGrid")
        const file = testCase.save(grid, "live-16-pictures.png")
        const signatures = panes.map((pane, i) => {
            const found = probe.describe(file, Qt.rect(pane.x + 4, pane.y + 4, pane.width - 8, pane.height - 8))
            testCase.verify(found.darkShare < 0.2, "pane " + i + " is black: " + found.darkShare)
            return found.signature
        })
        testCase.compare(new Set(signatures).size, 16)

        // Leaving the page ends every stream.
        testCase.host.destroy()
        testCase.host = null
        testCase.tryVerify(() => testCase.allViewers() === 0, 20000, "streams left open")
    }

    // A held direction reaches the recorder as a start and, however the hold ends, a stop.
    function test_heldDirectionReachesTheRecorder_data() {
        return [
            { tag: "released", end: (page, button) => testCase.mouseRelease(button) },
            { tag: "released outside", end: (page, button) => {
                testCase.mouseMove(button, button.width + 80, 10, -1, Qt.LeftButton)
                testCase.mouseRelease(button, button.width + 80, 10)
            } },
            { tag: "pane closed", end: (page, button) => page.wall.pane(0).close() },
            { tag: "pane paused", end: (page, button) => page.wall.pane(0).pause() },
            { tag: "all stopped", end: (page, button) => testCase.mouseClick(testCase.findChild(page.wall, "stopAllButton")) },
            { tag: "another channel", end: (page, button) => page.wall.pane(0).play(...PlayerArguments.live("livePage",
                                                                  testCase.channelOf(page, "N002C01"), null, false)) },
            { tag: "page left", end: (page, button) => {
                testCase.host.destroy()
                testCase.host = null
            } }
        ]
    }

    function test_heldDirectionReachesTheRecorder(data) {
        const page = testCase.openLivePage()
        testCase.playOne(page, "N001C02")
        const before = farm.ptzCommands("N001").length
        page.wall.nSelGrid = 0
        const button = testCase.findChild(page.ptzPanel, "ptz_2")
        testCase.mousePress(button)
        testCase.tryVerify(() => farm.ptzCommands("N001").length === before + 1, 10000, "start")
        data.end(page, button)
        testCase.tryVerify(() => farm.ptzCommands("N001").length === before + 2, 10000, "stop")
        const commands = farm.ptzCommands("N001").slice(before)
        // The Hikvision command for "left", on channel 2, at speed 4.
        testCase.compare(commands.map(command => [command.command, command.channel, command.stop, command.speed]),
                         [[23, 2, false, 4], [23, 2, true, 4]])
    }

    function test_screenshotShowsTheChannel() {
        const page = testCase.openLivePage()
        const pane = testCase.playOne(page, "N001C03")
        testCase.mouseClick(pane)
        testCase.mouseClick(testCase.findChild(pane, "screenshotButton"))
        testCase.tryVerify(() => Toasts.lastIn(testCase.host).startsWith("截图已保存: "), 5000)
        const path = Toasts.lastIn(testCase.host).substring("截图已保存: ".length)
        // Named to the millisecond, so panes saving one after another never meet.
        testCase.verify(/\/screenshot\/截图_\d{8}_\d{6}_\d{3}(_\d+)?\.png$/.test(path), path)
        const shot = probe.describe(path)
        testCase.compare([shot.width, shot.height], [352, 288])
        testCase.verify(shot.darkShare < 0.2)
        // The plain band low in the picture has the channel's colour, as on screen.
        pane.showToolBar(false)
        Frames.drawn(testCase, pane)
        const onScreen = probe.describe(testCase.save(pane, "live-screenshot-pane.png"))
        testCase.compare(testCase.near(shot.lowColour, onScreen.lowColour), true, shot.lowColour + " vs " + onScreen.lowColour)

        // Zoomed in, the pane's screenshot is still the whole picture.
        pane.showToolBar(true)
        testCase.mouseClick(testCase.findChild(pane, "zoomButton"))
        const area = testCase.findChild(pane, "zoomArea")
        testCase.mouseWheel(area, pane.width / 2, 10, 0, 120 * 6)
        pane.showToolBar(false)
        testCase.wait(300)
        testCase.verify(probe.describe(testCase.save(pane, "live-pane-zoomed.png")).darkShare < 0.2)
        const wholeShot = probe.describe(pane.takeScreenshot())
        testCase.compare([wholeShot.width, wholeShot.height], [352, 288])
        testCase.compare(testCase.near(wholeShot.lowColour, shot.lowColour), true)
    }

    function near(first, second) {
        const parts = text => [1, 3, 5].map(at => parseInt(text.substr(at, 2), 16))
        const a = parts(first)
        const b = parts(second)
        return a.every((value, i) => Math.abs(value - b[i]) <= 24)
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

    // A pane nobody sees takes no pictures; its stream stays, so they come back at once.
    function test_unseenPanesTakeNoPictures() {
        const page = testCase.openLivePage()
        const wall = page.wall
        wall.setPaneCount(4)
        const channels = testCase.goodChannels(page, 2)
        channels.forEach(channel => wall.playChannel(channel))
        const panes = [wall.pane(0), wall.pane(1)]
        testCase.waitForPictures(panes)
        testCase.verify(testCase.picturesTaken(panes[1], 1000) > 10)

        wall.toggleSingle(0)
        testCase.wait(300)
        testCase.compare(testCase.picturesTaken(panes[1], 1000), 0)
        testCase.verify(testCase.picturesTaken(panes[0], 1000) > 10)
        testCase.compare(farm.liveViewers("N001") + farm.liveViewers("N003") + farm.liveViewers("N009"), 2)
        wall.toggleSingle(0)
        testCase.verify(testCase.picturesTaken(panes[1], 1000) > 10)

        testCase.host.hide()
        testCase.wait(300)
        testCase.compare(testCase.picturesTaken(panes[0], 1000), 0)
        testCase.host.show()
        testCase.verify(testCase.picturesTaken(panes[0], 1000) > 10)
    }

    function test_streamSwitchChangesThePictureSize() {
        const page = testCase.openLivePage()
        const pane = testCase.playOne(page, "N003C01")
        // Right after a switch nothing is saved until the new stream's first picture, not
        // even a picture of the stream before.
        const size = () => {
            const path = pane.player.takeScreenshotWithPath("stream-size.png")
            if (path === "")
                return [0, 0]
            const shot = probe.describe(path)
            probe.remove(path)
            return [shot.width, shot.height]
        }
        testCase.compare(size(), [352, 288])
        testCase.mouseClick(pane)
        const button = testCase.findChild(pane, "streamButton")
        testCase.compare(button.text, "子码流")
        testCase.mouseClick(button)
        testCase.tryCompare(pane, "isMainStream", true)
        testCase.compare(button.text, "主码流")
        testCase.compare(Toasts.lastIn(testCase.host), "切换主码流")
        testCase.tryVerify(() => size()[0] === 1920, 30000, "main stream pictures")
        testCase.compare(size(), [1920, 1080])
        testCase.mouseClick(pane)
        testCase.mouseClick(button)
        testCase.tryVerify(() => size()[0] === 352, 30000, "sub stream pictures")
        testCase.compare(farm.liveViewers("N003"), 1)
    }

    function test_offlineRecorderShowsTheSessionError() {
        const page = testCase.openLivePage()
        page.wall.setPaneCount(4)
        const row = page.query.rows.find(record => record.nvrId === "N007")
        page.wall.playChannel(row)
        const pane = page.wall.pane(0)
        testCase.tryVerify(() => pane.statusText.startsWith("登录失败:"), 30000, "status: " + pane.statusText)
        testCase.verify(pane.statusText.length > "登录失败:".length)
        testCase.verify(testCase.findChild(pane, "paneStatus").visible)
        testCase.verify(!testCase.findChild(pane, "paneBusyRing").visible, "a final text has no busy ring beside it")
    }

    // The page goes while the recorder has not answered the login yet: when it does,
    // no stream may open for a pane that no longer exists.
    function test_leavingWhileTheLoginIsOnItsWay() {
        const page = testCase.openLivePage()
        page.wall.setPaneCount(4)
        farm.setStalled("N004", true)
        page.wall.playChannel(testCase.channelOf(page, "N004C01"))
        testCase.tryVerify(() => page.wall.pane(0).statusText !== "", 5000)
        testCase.verify(testCase.findChild(page.wall.pane(0), "paneBusyRing").visible, "the login is under way")
        testCase.wait(300)
        testCase.host.destroy()
        testCase.host = null
        testCase.wait(100)
        farm.setStalled("N004", false)
        testCase.wait(2000)
        testCase.compare(farm.liveViewers("N004"), 0)
        testCase.tryVerify(() => farm.sessions("N004") === 0, 20000, "session left logged in")
    }

    function test_cameraWindow() {
        const window = FluRouter.navigate("/PlayCameraWindow", { title: "实时视频 - 浏阳市庆泰花炮厂:1号大门",
                                                                  args: { nvrId: "N002", cameraId: "N002C01" } })
        testCase.compare(window.modality, Qt.ApplicationModal)
        const pane = window.pane
        testCase.waitForPictures([pane])
        testCase.compare(pane.isMainStream, true)
        testCase.compare(pane._nvrid, "N002")
        testCase.verify(/ - /.test(pane._channelName), pane._channelName)
        testCase.compare(farm.liveViewers("N002"), 1)
        testCase.verify(!window.ptzPanel.visible)
        testCase.mouseDoubleClickSequence(pane)
        testCase.verify(window.ptzPanel.visible)
        testCase.compare(window.ptzPanel.width, 200)
        testCase.mouseClick(testCase.findChild(window.ptzPanel, "ptzFoldButton"))
        testCase.verify(!window.ptzPanel.visible)
        window.close()
        testCase.tryVerify(() => farm.liveViewers("N002") === 0, 20000)
    }

    function test_deviceWindowPlaysItsChannels() {
        const window = FluRouter.navigate("/PlayDeviceWindow", { title: "实时视频 - 浏阳市庆泰花炮厂:庆泰1号录像机", args: { nvrId: "N001" } })
        testCase.tryCompare(window.table, "rowCount", 8, 10000)
        testCase.compare(window.wall.channels.length, 8)
        window.wall.setPaneCount(9)
        testCase.mouseClick(testCase.findChild(window.wall, "playPageButton"))
        const panes = Array.from({ length: 8 }, (_, i) => window.wall.pane(i))
        testCase.waitForPictures(panes)
        testCase.compare(farm.liveViewers("N001"), 8)
        testCase.compare(panes[0]._channelName, "浏阳市庆泰花炮厂-" + window.table.getRow(0)._record.channelName)
        window.close()
        testCase.tryVerify(() => farm.liveViewers("N001") === 0, 20000)
    }

    // A pane's picture now: not black, and its signature to compare with a later one.
    function picture(grid, pane, file) {
        const found = probe.describe(testCase.save(grid, file), Qt.rect(pane.x + 4, pane.y + 4, pane.width - 8, pane.height - 8))
        testCase.verify(found.darkShare < 0.2, pane._cameraid + " is black: " + found.darkShare)
        return found.signature
    }

    // Screens of moving pictures that follow each other at the tour's shortest interval.
    function test_tourMovesThroughItsScreens() {
        PlayerSetting.saveVideoSplitCount(4)
        testCase.host = hostComponent.createObject(null, { url: "qrc:/qml/page/T_VideoLooping.qml", width: 1600, height: 900 })
        testCase.host.show()
        testCase.tryVerify(() => testCase.host.page !== null, 10000)
        const page = testCase.host.page
        page.loopInterval = 20
        testCase.findChild(page.searchFrame, "keywordBox").text = "庆泰1号录像机"
        testCase.mouseClick(testCase.findChild(page.searchFrame, "searchButton"))
        const grid = testCase.findChild(page.wall, "paneGrid")
        const panes = Array.from({ length: 4 }, (_, i) => page.wall.pane(i))
        const screens = []
        for (const screen of [1, 2, 1]) {
            testCase.tryCompare(page, "currentPage", screen, 30000)
            testCase.tryVerify(() => !page.isLoading, 10000)
            testCase.compare([page.totalChannels, page.totalPages], [8, 2])
            testCase.waitForPictures(panes)
            const ids = panes.map(pane => pane._cameraid)
            testCase.verify(panes.every(pane => pane._nvrid === "N001"), ids.join(" "))
            const before = panes.map(pane => testCase.picture(grid, pane, "tour-screen.png"))
            testCase.wait(1200)
            const after = panes.map(pane => testCase.picture(grid, pane, "tour-screen.png"))
            panes.forEach((pane, i) => testCase.verify(before[i] !== after[i], pane._cameraid + " does not move"))
            screens.push(ids.join(" "))
        }
        testCase.verify(screens[0] !== screens[1], "the second screen shows other cameras")
        testCase.compare(screens[2], screens[0])
        testCase.verify(page.isLooping)
    }

    function test_screenshots_data() {
        return [
            { tag: "light", mode: FluThemeType.Light },
            { tag: "dark", mode: FluThemeType.Dark }
        ]
    }

    function test_screenshots(data) {
        FluTheme.darkMode = data.mode
        const page = testCase.openLivePage(1920, 1080)
        testCase.host.showNormal()
        testCase.host.width = 1920
        testCase.host.height = 1080
        page.wall.channels = testCase.goodChannels(page, 16)
        page.wall.playPage(1)
        testCase.waitForPictures(Array.from({ length: 16 }, (_, i) => page.wall.pane(i)))
        for (const count of [16, 9, 8, 6, 4, 1]) {
            page.wall.setPaneCount(count)
            page.wall.nSelGrid = Math.min(1, count - 1)
            testCase.wait(300)
            testCase.save(testCase.host.contentItem, "live-page-" + count + "-" + data.tag + ".png")
        }
        page.wall.setPaneCount(4)
        testCase.host.width = 1024
        testCase.host.height = 640
        testCase.wait(500)
        testCase.save(testCase.host.contentItem, "live-page-4-" + data.tag + "-small.png")
        testCase.cleanup()

        const device = FluRouter.navigate("/PlayDeviceWindow", { title: "实时视频 - 浏阳市庆泰花炮厂:庆泰1号录像机", args: { nvrId: "N001" } })
        testCase.tryCompare(device.table, "rowCount", 8, 10000)
        device.showNormal()
        device.width = 1920
        device.height = 1080
        device.wall.setPaneCount(9)
        device.wall.playPage(1)
        testCase.waitForPictures(Array.from({ length: 8 }, (_, i) => device.wall.pane(i)))
        testCase.save(device.contentItem, "device-window-" + data.tag + ".png")
        device.width = device.minimumWidth
        device.height = device.minimumHeight
        testCase.wait(500)
        testCase.save(device.contentItem, "device-window-" + data.tag + "-minimum.png")
        device.close()

        const camera = FluRouter.navigate("/PlayCameraWindow", { title: "实时视频 - 浏阳市庆泰花炮厂:1号大门",
                                                                  args: { nvrId: "N001", cameraId: "N001C01" } })
        camera.showNormal()
        camera.width = 1920
        camera.height = 1080
        testCase.waitForPictures([camera.pane])
        camera.ptzShown = true
        testCase.mouseClick(camera.pane, 1000, 500)
        testCase.wait(300)
        testCase.save(camera.contentItem, "camera-window-" + data.tag + ".png")
        camera.width = camera.minimumWidth
        camera.height = camera.minimumHeight
        testCase.wait(500)
        testCase.save(camera.contentItem, "camera-window-" + data.tag + "-minimum.png")
        camera.close()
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
