import QtQuick
import QtTest
import FluentUI
import NorvaleTest 1.0
import "qrc:/qml/global"
import "data"
import "data/Toasts.js" as Toasts
import "data/Frames.js" as Frames
import "data/Warnings.js" as Warnings

// Replays from the emulated recorders (in this process, on their own loopback addresses):
// the page's panes, the commands that reach a recorder, its noon gap and the window a live
// pane opens. The handle's seconds are stepped by the test, never by the clock.
TestCase {
    id: testCase

    property var host: null
    property var modelBefore: ({})

    name: "PlayBackVideo"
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
            "/PlayCameraWindow": "qrc:/qml/window/play/PlayCameraWindow.qml",
            "/PlayBackWindow": "qrc:/qml/window/play/PlayBackWindow.qml",
            "/SendSound": Qt.resolvedUrl("data/RoutedWindow.qml")
        }
        const served = farm.start()
        for (const id of ["N001", "N003"])
            testCase.verify(served.indexOf(id) >= 0, id + " is served")
    }

    function cleanupTestCase() {
        for (const key in testCase.modelBefore)
            GlobalModel[key] = testCase.modelBefore[key]
        FluTheme.darkMode = FluThemeType.Light
    }

    function init() {
        testCase.failOnWarning(Warnings.failing)
        // Each test starts with the live page's panes free, not those of the test before.
        SettingsHelper.saveValue(LastView.settingsKeyView, "")
    }

    function cleanup() {
        farm.setSearchUnanswered("N001", false)
        farm.setSearchUnanswered("N003", false)
        for (const route of ["/PlayCameraWindow", "/PlayBackWindow", "/SendSound"]) {
            for (const window of FluRouter.windows(route))
                window.close()
        }
        if (testCase.host)
            testCase.host.destroy()
        testCase.host = null
        testCase.tryVerify(() => testCase.viewers() === 0, 20000, "replays left open")
        FluTheme.darkMode = FluThemeType.Light
    }

    function viewers() {
        return farm.playbackViewers("N001") + farm.playbackViewers("N003") + farm.liveViewers("N001")
    }

    function openPage(width, height) {
        testCase.host = hostComponent.createObject(null, { url: "qrc:/qml/page/T_PlayBack.qml", width: width, height: height })
        testCase.host.show()
        testCase.tryVerify(() => testCase.host.page && testCase.host.page.query.rows.length > 0, 10000, "channel rows")
        const page = testCase.host.page
        for (let i = 0; i < page.wall.maxPlayer; ++i)
            page.wall.pane(i).tickInterval = 1000000
        return page
    }

    function channels(page, nvrId, count) {
        return page.query.rows.filter(row => row.nvrId === nvrId).slice(0, count)
    }

    function waitForPictures(panes) {
        testCase.tryVerify(() => panes.every(pane => pane.isPlaying && pane.statusText === ""), 60000,
                           "panes still connecting: " + panes.map(pane => pane.statusText).join(" | "))
        // The first pictures are decoded after the overlay has gone.
        testCase.wait(1500)
    }

    function save(item, file) {
        let saved = false
        item.grabToImage(result => saved = result.saveToFile(file))
        testCase.tryVerify(() => saved, 10000, file)
        return file
    }

    // The video of `pane` in a grab of `item`, without its timeline.
    function verifyPicture(file, item, pane, label) {
        const at = pane.mapToItem(item, 0, 0)
        const found = probe.describe(file, Qt.rect(at.x + 4, at.y + 4, pane.width - 8, pane.height - 60))
        testCase.verify(found.darkShare < 0.2, label + " is black: " + found.darkShare)
    }

    function test_replayFromAChosenMinute() {
        const page = testCase.openPage(1600, 900)
        page.updateTimeSliderValue(600)
        page.wall.playChannel(testCase.channels(page, "N001", 1)[0])
        const pane = page.wall.pane(0)
        testCase.waitForPictures([pane])
        testCase.compare(farm.playbackViewers("N001"), 1)
        testCase.compare([pane.selectedDate, pane.selectedStartTime], [PlaybackDay.yesterday(), "10:00:00"])
        // The recorder's position is a share of the range 10:00 to midnight: within its
        // first hundredth, the replay stands near 10:00 and not at 00:00.
        const position = pane.player.getCurrentPosition()
        testCase.verify(position >= 0 && position < 504, "position " + position)
        testCase.verifyPicture(testCase.save(page.wall, "playback-position.png"), page.wall, pane, "pane")
    }

    function test_commandsReachTheRecorder() {
        const page = testCase.openPage(1600, 900)
        page.wall.playChannel(testCase.channels(page, "N001", 1)[0])
        const pane = page.wall.pane(0)
        testCase.waitForPictures([pane])
        // The recorder's speed goes one step at a time: from fast to slow is two steps.
        const steps = [
            { act: () => pane.pause(), sent: ["pause"] },
            { act: () => pane.resume(), sent: ["resume"] },
            { act: () => pane.setSpeed(0.5), sent: ["speed=-1"] },
            { act: () => pane.setSpeed(1), sent: ["speed=0"] },
            { act: () => pane.setSpeed(2), sent: ["speed=1"] },
            { act: () => pane.setSpeed(0.5), sent: ["speed=0", "speed=-1"] },
            { act: () => pane.setSpeed(2), sent: ["speed=0", "speed=1"] }
        ]
        for (const step of steps) {
            const before = farm.playbackControls("N001").length
            step.act()
            testCase.tryVerify(() => farm.playbackControls("N001").length >= before + step.sent.length, 10000,
                               step.sent.join())
            testCase.compare(farm.playbackControls("N001").slice(before), step.sent)
        }
        testCase.compare(pane.playbackSpeed, 2)
        pane.tick()
        testCase.fuzzyCompare(pane.timeSliderValue, 2 / 60, 1e-9)
        // The handle let go elsewhere asks for a new replay, which the recorder sends at
        // normal speed: the handle follows at that speed too.
        pane.updateTimeSliderValue(60, true)
        testCase.compare(pane.playbackSpeed, 1)
        testCase.waitForPictures([pane])
        pane.tick()
        testCase.fuzzyCompare(pane.timeSliderValue, 60 + 1 / 60, 1e-9)
    }

    function test_fourPanesFollowTheCommonTimeline() {
        const page = testCase.openPage(1920, 1080)
        const rows = testCase.channels(page, "N001", 4)
        testCase.compare(rows.length, 4)
        rows.forEach(row => page.wall.playChannel(row))
        const panes = [0, 1, 2, 3].map(i => page.wall.pane(i))
        testCase.waitForPictures(panes)
        page.timeControlsVisible = true
        page.timeline.released(480)
        testCase.verify(panes.every(pane => pane.selectedStartTime === "08:00:00"))
        testCase.waitForPictures(panes)
        testCase.tryVerify(() => farm.playbackViewers("N001") === 4, 10000, "replays")
        for (const theme of [FluThemeType.Light, FluThemeType.Dark]) {
            FluTheme.darkMode = theme
            Frames.drawn(testCase, testCase.host.contentItem)
            const file = testCase.save(testCase.host.contentItem, "playback-4-" + (theme === FluThemeType.Dark ? "dark" : "light") + ".png")
            panes.forEach((pane, i) => testCase.verifyPicture(file, testCase.host.contentItem, pane, "pane " + i))
        }
    }

    function playYesterdayAt(page, nvrId, minutes) {
        const pane = page.wall.pane(0)
        const row = testCase.channels(page, nvrId, 1)[0]
        pane.playBack(...PlayerArguments.replay("playBackPage", row, row), PlaybackDay.yesterday(), minutes)
        return pane
    }

    function daysAgo(days) {
        const today = new Date()
        return PlaybackDay.dateText(new Date(today.getFullYear(), today.getMonth(), today.getDate() - days))
    }

    // At 13:30 on a recorder that holds nothing from noon to two, nothing from 12:30 on
    // can be replayed yet. Where the recorder lists its recordings the pane says so and
    // asks for no replay; where it does not answer the search, the replay is asked for
    // and the recorder's reason shows. Either way the handle stays.
    function test_gapStopsTheHandle_data() {
        return [
            { tag: "search answered", unanswered: false, status: "所选时间之后没有录像" },
            { tag: "search unanswered", unanswered: true,
              status: "回放失败: 指定时间范围内没有录像文件。请选择其他日期或时间段。" }
        ]
    }

    function test_gapStopsTheHandle(data) {
        farm.setSearchUnanswered("N003", data.unanswered)
        const page = testCase.openPage(1600, 900)
        const pane = page.wall.pane(0)
        const day = PlaybackDay.parse(PlaybackDay.yesterday())
        pane.now = new Date(day.getFullYear(), day.getMonth(), day.getDate(), 13, 30, 0)
        testCase.playYesterdayAt(page, "N003", 750)
        testCase.compare([pane.isToday, pane.selectedEndTime], [true, "13:20:00"])
        testCase.tryCompare(pane, "statusText", data.status, 30000)
        // Nothing that follows covers the reason.
        testCase.wait(500)
        testCase.compare(pane.statusText, data.status)
        for (let i = 0; i < 5; ++i)
            pane.tick()
        testCase.compare(pane.timeSliderValue, 750)
        testCase.compare(farm.playbackViewers("N003"), 0)
        if (!data.unanswered)
            testCase.save(testCase.host.contentItem, "playback-gap.png")
    }

    // The recorder lists the day: its recordings show as a band on the timeline, and a
    // handle let go in the gap starts the replay where the next recording begins.
    function test_releaseInAGapStartsAtTheNextRecording_data() {
        return [
            { tag: "light", mode: FluThemeType.Light },
            { tag: "dark", mode: FluThemeType.Dark }
        ]
    }

    function test_releaseInAGapStartsAtTheNextRecording(data) {
        FluTheme.darkMode = data.mode
        const page = testCase.openPage(1600, 900)
        const pane = testCase.playYesterdayAt(page, "N003", 600)
        testCase.waitForPictures([pane])
        testCase.compare(pane.timeline.recordings, [{ begin: 0, end: 720 }, { begin: 840, end: 1440 }])
        pane.timeline.released(750)
        testCase.compare(pane.selectedStartTime, "14:00:00")
        testCase.compare(pane.timeSliderValue, 840)
        testCase.compare(Toasts.lastIn(testCase.host), "所选时间没有录像，从 14:00 开始回放")
        testCase.waitForPictures([pane])
        testCase.tryVerify(() => farm.playbackViewers("N003") === 1, 10000, "one replay")
        testCase.verifyPicture(testCase.save(page.wall, "playback-timeline-gap-" + data.tag + ".png"), page.wall, pane, "pane")
    }

    // A week back the farm holds nothing: the pane says so before any replay is asked for.
    function test_dayWithoutRecordingsIsSaid() {
        const page = testCase.openPage(1600, 900)
        const pane = page.wall.pane(0)
        const searches = farm.searchesAnswered("N001")
        playerMessages.target = pane.player
        playerMessages.clear()
        const row = testCase.channels(page, "N001", 1)[0]
        pane.playBack(...PlayerArguments.replay("playBackPage", row, row), testCase.daysAgo(8), 600)
        testCase.tryCompare(pane, "statusText", "所选日期没有录像", 30000)
        testCase.compare(farm.searchesAnswered("N001"), searches + 1)
        testCase.compare(pane.timeline.recordings, [])
        testCase.wait(500)
        testCase.compare(playerMessages.count, 0)
        testCase.compare(pane.statusText, "所选日期没有录像")
        testCase.compare([pane.isPlaying, pane.isPlaybackStarted], [false, false])
    }

    // A recorder that does not answer the search keeps its replay and shows no band.
    function test_unansweredSearchLeavesTheReplay() {
        farm.setSearchUnanswered("N001", true)
        const page = testCase.openPage(1600, 900)
        const pane = testCase.playYesterdayAt(page, "N001", 600)
        testCase.waitForPictures([pane])
        testCase.compare(farm.playbackViewers("N001"), 1)
        testCase.compare(pane.timeline.recordings, [])
        testCase.compare(pane.selectedStartTime, "10:00:00")
    }

    function test_windowFromALivePane() {
        testCase.host = hostComponent.createObject(null, { url: "qrc:/qml/page/T_Live.qml", width: 1600, height: 900 })
        testCase.host.show()
        testCase.tryVerify(() => testCase.host.page && testCase.host.page.query.rows.length > 0, 10000, "channel rows")
        const live = testCase.host.page.wall.pane(0)
        const row = testCase.channels(testCase.host.page, "N001", 1)[0]
        live.play(...PlayerArguments.live("livePage", row, row, false))
        live.showToolBar(true)
        testCase.mouseClick(testCase.findChild(live, "playbackButton"))
        testCase.tryVerify(() => FluRouter.windows("/PlayBackWindow").length === 1, 10000, "playback window")
        const window = FluRouter.windows("/PlayBackWindow")[0]
        testCase.compare(window.title, "视频回放 - " + live._channelName)
        window.pane.tickInterval = 1000000
        testCase.tryCompare(window.pane, "_cameraid", row.cameraId, 10000)
        testCase.waitForPictures([window.pane])
        testCase.compare(farm.playbackViewers("N001"), 1)
        testCase.compare(window.selectedDate, PlaybackDay.dateText(new Date()))
        window.close()
        testCase.tryVerify(() => farm.playbackViewers("N001") === 0, 10000, "replay left open")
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

    SignalSpy {
        id: playerMessages

        signalName: "showMessage"
    }
}
