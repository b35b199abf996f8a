import QtQuick
import QtTest
import FluentUI
import "qrc:/qml/global"
import "qrc:/qml/Player" as Player
import "data/Warnings.js" as Warnings

// The replay pane's day, timeline and clock, with the moment and the seconds given by the
// test. Its cameras have no vendor, so the player reaches no recorder; what the player
// would report is raised on it directly.
TestCase {
    id: testCase

    readonly property var afternoon: new Date(2026, 11, 13, 14, 37, 0)

    name: "QPlayBack"
    width: 800
    height: 450
    visible: true
    when: windowShown

    // The pane stops once more as it goes; the spies are not there to hear it.
    function cleanupTestCase() {
        stateSpy.target = null
        dateSpy.target = null
    }

    function init() {
        testCase.failOnWarning(Warnings.failing)
        pane.stop()
        pane.now = testCase.afternoon
        pane.initDateTime()
        pane.playbackSpeed = 1
        stateSpy.clear()
        dateSpy.clear()
    }

    // A camera whose replay the player has accepted, `minutes` into `date`.
    function replaying(date, minutes) {
        pane.chooseDate(date)
        pane._nvrid = "XN"
        pane._cameraid = "X1"
        pane.updateTimeSliderValue(minutes)
        pane.isPlaybackStarted = true
        pane.player.playbackStateChanged("Playing")
        pane.player.showMessage(false, "")
        testCase.verify(pane.isPlaying && pane.clockRunning)
    }

    function ticks(count) {
        for (let i = 0; i < count; ++i)
            pane.tick()
    }

    function test_dayLimits_data() {
        return [
            { tag: "today at 14:37", date: "2026-12-13", isToday: true, sliderMax: 877, end: "14:27:00" },
            { tag: "yesterday", date: "2026-12-12", isToday: false, sliderMax: 1440, end: "23:59:59" },
            { tag: "a week ago", date: "2026-12-06", isToday: false, sliderMax: 1440, end: "23:59:59" }
        ]
    }

    function test_dayLimits(data) {
        pane.updateTimeSliderValue(300)
        pane.chooseDate(data.date)
        testCase.compare(pane.selectedDate, data.date)
        testCase.compare(pane.isToday, data.isToday)
        testCase.compare(pane.sliderMax, data.sliderMax)
        testCase.compare(pane.timeline.sliderMax, data.sliderMax)
        testCase.compare(pane.selectedEndTime, data.end)
        testCase.compare(pane.timeSliderValue, 0)
        testCase.compare(pane.selectedStartTime, "00:00:00")
    }

    function test_futureDayIsRefused() {
        pane.chooseDate("2026-12-12")
        dateSpy.clear()
        pane.chooseDate("2026-12-14")
        testCase.compare(pane.selectedDate, "2026-12-12")
        testCase.compare(dateSpy.count, 0)
    }

    function test_dragPastTheEndSnapsBack() {
        pane._nvrid = "XN"
        pane._cameraid = "X1"
        const slider = pane.timeline.slider
        const y = slider.height / 2
        const at = minutes => slider.leftPadding + minutes / 1440 * slider.availableWidth
        testCase.mousePress(slider, at(0), y)
        testCase.mouseMove(slider, at(600), y)
        testCase.mouseMove(slider, at(1200), y)
        testCase.compare(pane.timeSliderValue, 877)
        testCase.compare(pane.selectedStartTime, "14:37:00")
        testCase.ignoreWarning(/Unsupported device type: 0/)
        testCase.mouseRelease(slider, at(1200), y)
        testCase.compare(pane.timeline.value, 877)
    }

    function test_handleFollowsTheSpeed_data() {
        return [
            { tag: "half speed", speed: 0.5, seconds: 4, expected: 2 },
            { tag: "normal speed", speed: 1, seconds: 4, expected: 4 },
            { tag: "double speed", speed: 2, seconds: 4, expected: 8 }
        ]
    }

    function test_handleFollowsTheSpeed(data) {
        testCase.replaying("2026-12-12", 600)
        pane.setSpeed(data.speed)
        testCase.compare(pane.playbackSpeed, data.speed)
        testCase.ticks(data.seconds)
        testCase.compare(Math.round((pane.timeSliderValue - 600) * 60), data.expected)
        testCase.compare(pane.timeline.value, pane.timeSliderValue)
    }

    function test_endOfThePastDayStopsThePlayer() {
        testCase.replaying("2026-12-12", 1439.99)
        testCase.ticks(2)
        testCase.compare(pane.timeSliderValue, 1440)
        testCase.compare(PlaybackDay.clockText(pane.timeline.value), "24:00:00")
        testCase.verify(!pane.isPlaying)
        testCase.verify(!pane.isPlaybackStarted)
        testCase.verify(!pane.clockRunning)
        testCase.compare(stateSpy.signalArguments[stateSpy.count - 1][0], "Stopped")
    }

    function test_endOfTodayStopsAtTheLastMinute() {
        testCase.replaying("2026-12-13", 876.99)
        testCase.ticks(3)
        testCase.compare(pane.timeSliderValue, 877)
        testCase.verify(!pane.isPlaying)
    }

    // Whatever the player reports that is no replay, the handle stays where it is.
    function test_handleStopsWithThePlayer_data() {
        return [
            { tag: "stopped", report: player => player.playbackStateChanged("Stopped"), running: false },
            { tag: "paused", report: player => player.playbackStateChanged("Paused"), running: false },
            { tag: "no recordings", report: player => player.showMessage(true, "回放失败:没有录像"), running: true },
            { tag: "recorder gone", report: player => player.showMessage(true, "网络异常"), running: true }
        ]
    }

    function test_handleStopsWithThePlayer(data) {
        testCase.replaying("2026-12-12", 720)
        data.report(pane.player)
        testCase.ticks(5)
        testCase.compare(pane.timeSliderValue, 720)
        testCase.compare(pane.clockRunning, data.running)
        if (data.running) {
            // The stream comes back: the handle goes on.
            pane.player.showMessage(false, "")
            testCase.ticks(6)
            testCase.compare(pane.timeSliderValue, 720.1)
        }
    }

    function test_pauseButtonFollowsThePlayer() {
        testCase.replaying("2026-12-12", 60)
        pane.player.playbackStateChanged("Paused")
        testCase.verify(!pane.isPlaying)
        testCase.verify(pane.isPlaybackStarted)
        pane.player.playbackStateChanged("Playing")
        testCase.verify(pane.clockRunning)
    }

    function test_stopReturnsToToday() {
        testCase.replaying("2026-12-10", 500)
        pane.stop()
        testCase.compare(pane.selectedDate, "2026-12-13")
        testCase.compare(pane.timeSliderValue, 0)
        testCase.compare(pane._cameraid, "")
        testCase.compare(pane._channel, -1)
        testCase.verify(!pane.isPlaybackStarted)
    }

    function test_playBackStartsWhereAsked_data() {
        return [
            { tag: "today from midnight", date: undefined, minutes: undefined, expectedDate: "2026-12-13", start: "00:00:00" },
            { tag: "a chosen day and minute", date: "2026-12-12", minutes: 725.5, expectedDate: "2026-12-12", start: "12:05:00" }
        ]
    }

    function test_playBackStartsWhereAsked(data) {
        pane.chooseDate("2026-12-11")
        testCase.ignoreWarning(/Unsupported device type: 0/)
        pane.playBack("通道", "XN", "X1", 0, "", 0, "", "", 3, false, data.date, data.minutes)
        testCase.compare(pane.selectedDate, data.expectedDate)
        testCase.compare(pane.selectedStartTime, data.start)
        testCase.compare(pane._port, 8000)
        testCase.compare(pane._channel, 3)
        // A vendor the player does not know is said over the video.
        testCase.compare(pane.statusText, "不支持的设备类型: 0")
        testCase.verify(!testCase.findChild(pane, "paneBusyRing").visible, "a final text has no busy ring beside it")
    }

    Player.QPlayBack {
        id: pane

        anchors.fill: parent
        tickInterval: 1000000
    }

    SignalSpy {
        id: stateSpy

        target: pane.player
        signalName: "playbackStateChanged"
    }

    SignalSpy {
        id: dateSpy

        target: pane
        signalName: "dateChanged"
    }
}
