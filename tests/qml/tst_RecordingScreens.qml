import QtQuick
import QtTest
import FluentUI
import NorvaleTest 1.0
import "qrc:/qml/global"
import "data"
import "data/Toasts.js" as Toasts
import "data/Frames.js" as Frames
import "data/Warnings.js" as Warnings

// What a user sees of recordings kept: a live pane that records (its button and the time
// it runs) and the download dialog of a replay pane with its progress, in both themes, at
// a full screen and at the window's smallest size, against the emulated recorders.
TestCase {
    id: testCase

    property var host: null
    property var modelBefore: ({})

    name: "RecordingScreens"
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
            "/PlayBackWindow": Qt.resolvedUrl("data/RoutedWindow.qml"),
            "/SendSound": Qt.resolvedUrl("data/RoutedWindow.qml")
        }
        testCase.verify(farm.start().indexOf("N001") >= 0, "N001 is served")
    }

    function cleanupTestCase() {
        for (const key in testCase.modelBefore)
            GlobalModel[key] = testCase.modelBefore[key]
        FluTheme.darkMode = FluThemeType.Light
    }

    function init() {
        testCase.failOnWarning(Warnings.failing)
        SettingsHelper.saveValue(LastView.settingsKeyView, "")
    }

    function cleanup() {
        if (testCase.host)
            testCase.host.destroy()
        testCase.host = null
        testCase.tryVerify(() => farm.liveViewers("N001") === 0, 20000, "streams left open")
        FluTheme.darkMode = FluThemeType.Light
    }

    function openPage(document, width, height) {
        testCase.host = hostComponent.createObject(null, { url: "qrc:/qml/page/" + document + ".qml", width: width,
                                                           height: height })
        testCase.host.show()
        testCase.tryVerify(() => testCase.host.page && testCase.host.page.query.rows.length > 0, 10000, "channel rows")
        Frames.drawn(testCase, testCase.host.contentItem)
        return testCase.host.page
    }

    function firstChannel(page) {
        return page.query.rows.find(row => row.nvrId === "N001")
    }

    function save(item, file) {
        let saved = false
        item.grabToImage(result => saved = result.saveToFile(file))
        testCase.tryVerify(() => saved, 10000, file)
        return file
    }

    function test_screens_data() {
        return [
            { tag: "light-1920x1080", mode: FluThemeType.Light, width: 1920, height: 1080 },
            { tag: "dark-1920x1080", mode: FluThemeType.Dark, width: 1920, height: 1080 },
            { tag: "light-800x600", mode: FluThemeType.Light, width: 800, height: 600 },
            { tag: "dark-800x600", mode: FluThemeType.Dark, width: 800, height: 600 }
        ]
    }

    // The live pane's "录像": the badge counts the seconds held, and the file is said saved.
    function test_screens(data) {
        FluTheme.darkMode = data.mode
        const page = testCase.openPage("T_Live", data.width, data.height)
        page.wall.setPaneCount(4)
        page.wall.playChannel(testCase.firstChannel(page))
        const pane = page.wall.pane(0)
        testCase.tryVerify(() => pane.isPlaying && pane.statusText === "", 60000, "pane still connecting")
        pane.switchRecording()
        testCase.verify(pane.isRecording)
        const badge = testCase.findChild(pane, "recordBadge")
        testCase.tryVerify(() => pane.player.recordedSeconds >= 2, 30000, "seconds recorded")
        testCase.compare(badge.text, "录像 00:0" + pane.player.recordedSeconds)
        testCase.mouseClick(pane, pane.width / 2, pane.height / 2)
        testCase.tryVerify(() => pane.toolBarShown)
        testCase.wait(300)
        testCase.save(testCase.host.contentItem, "recording-live-" + data.tag + ".png")
        pane.switchRecording()
        testCase.verify(!pane.isRecording)
        testCase.tryVerify(() => Toasts.lastIn(testCase.host).startsWith("录像已保存: "), 30000, "saved")
        testCase.host.destroy()
        testCase.host = null

        // A replay pane's "下载" for the hour it shows, under way.
        const replay = testCase.openPage("T_PlayBack", data.width, data.height)
        const replayPane = replay.wall.pane(0)
        replayPane.tickInterval = 1000000
        const row = testCase.firstChannel(replay)
        replayPane.playBack(...PlayerArguments.replay("playBackPage", row, row), PlaybackDay.yesterday(), 600)
        replayPane.openDownload()
        const dialog = replayPane.downloadDialog
        testCase.tryCompare(dialog, "opened", true)
        testCase.compare([dialog.beginTime, dialog.endTime], ["10:00:00", "11:00:00"])
        testCase.mouseClick(testCase.findChild(dialog.contentItem, "positiveButton"))
        testCase.tryVerify(() => dialog.download.percent > 0, 60000, "download under way")
        // One download at a time: while it runs, only its cancel is offered.
        testCase.verify(!testCase.findChild(dialog.contentItem, "positiveButton").visible)
        testCase.compare(testCase.findChild(dialog.contentItem, "negativeButton").text, "取消下载")
        testCase.wait(200)
        testCase.save(testCase.host.contentItem, "recording-download-" + data.tag + ".png")
        testCase.mouseClick(testCase.findChild(dialog.contentItem, "negativeButton"))
        testCase.tryVerify(() => !dialog.download.running, 30000, "download cancelled")
        testCase.compare(dialog.statusText, "已取消下载")
        testCase.verify(testCase.findChild(dialog.contentItem, "positiveButton").visible)
        dialog.close()
        replayPane.stop()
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
}
