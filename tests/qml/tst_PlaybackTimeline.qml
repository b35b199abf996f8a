import QtQuick
import QtTest
import FluentUI
import "qrc:/qml/global"
import "qrc:/qml/Player" as Player
import "data/Frames.js" as Frames
import "data/Warnings.js" as Warnings

TestCase {
    id: testCase

    name: "PlaybackTimeline"
    visible: true
    width: 1000
    height: 200
    when: windowShown

    function init() {
        testCase.failOnWarning(Warnings.failing)
        timeline.sliderMax = 1440
        timeline.setValue(0)
        movedSpy.clear()
        releasedSpy.clear()
    }

    function cleanup() {
        timeline.recordings = []
        FluTheme.darkMode = FluThemeType.Light
    }

    function test_limits_data() {
        return [
            { tag: "today at 14:37", date: "2026-12-13", now: new Date(2026, 11, 13, 14, 37, 20),
              expected: { isToday: true, sliderMax: 877, endTime: "14:27:20" } },
            { tag: "yesterday", date: "2026-12-12", now: new Date(2026, 11, 13, 14, 37, 20),
              expected: { isToday: false, sliderMax: 1440, endTime: "23:59:59" } },
            { tag: "today just after midnight", date: "2026-12-13", now: new Date(2026, 11, 13, 0, 5, 0),
              expected: { isToday: true, sliderMax: 5, endTime: "00:05:00" } },
            { tag: "a day of another year", date: "2025-12-13", now: new Date(2026, 11, 13, 9, 0, 0),
              expected: { isToday: false, sliderMax: 1440, endTime: "23:59:59" } }
        ]
    }

    function test_limits(data) {
        testCase.compare(PlaybackDay.limits(data.date, data.now), data.expected)
    }

    function test_texts_data() {
        return [
            { tag: "start of a fractional minute", minutes: 877.9, start: "14:37:00", clock: "14:37:54" },
            { tag: "midnight", minutes: 0, start: "00:00:00", clock: "00:00:00" },
            { tag: "end of the day", minutes: 1440, start: "24:00:00", clock: "24:00:00" },
            { tag: "half a minute", minutes: 90.5, start: "01:30:00", clock: "01:30:30" }
        ]
    }

    function test_texts(data) {
        testCase.compare(PlaybackDay.startTime(data.minutes), data.start)
        testCase.compare(PlaybackDay.clockText(data.minutes), data.clock)
    }

    function test_days() {
        testCase.compare(PlaybackDay.yesterday(new Date(2026, 0, 1, 8, 0)), "2025-12-31")
        testCase.compare(PlaybackDay.dateText(PlaybackDay.parse("2026-03-07")), "2026-03-07")
        testCase.verify(isNaN(PlaybackDay.parse("2026-3-7").getTime()))
    }

    function handleX(minutes) {
        const slider = timeline.slider
        return slider.mapToItem(testCase, slider.leftPadding + minutes / 1440 * slider.availableWidth, slider.height / 2)
    }

    function test_dragStopsAtTheLastMinuteAndReplaysOnRelease() {
        timeline.sliderMax = 600
        const from = testCase.handleX(0)
        const to = testCase.handleX(900)
        testCase.mousePress(testCase, from.x, from.y)
        testCase.mouseMove(testCase, (from.x + to.x) / 2, from.y)
        testCase.mouseMove(testCase, to.x, from.y)
        testCase.verify(movedSpy.count > 0)
        testCase.compare(timeline.value, 600)
        testCase.compare(releasedSpy.count, 0)
        testCase.mouseRelease(testCase, to.x, from.y)
        testCase.compare(releasedSpy.count, 1)
        testCase.compare(releasedSpy.signalArguments[0][0], 600)
    }

    function test_setValueIsNoMove() {
        timeline.setValue(123.5)
        testCase.compare(timeline.value, 123.5)
        testCase.compare(movedSpy.count, 0)
        timeline.sliderMax = 100
        testCase.compare(timeline.value, 100)
    }

    // The band under the ticks where the recorder holds recordings, up to the last
    // minute that can be replayed; none where it holds nothing or has listed nothing.
    function test_recordingsBand_data() {
        return [
            { tag: "light", mode: FluThemeType.Light },
            { tag: "dark", mode: FluThemeType.Dark }
        ]
    }

    function test_recordingsBand(data) {
        FluTheme.darkMode = data.mode
        timeline.sliderMax = 1200
        timeline.setValue(0)
        const ticks = testCase.findChild(timeline, "timelineTicks")
        const greenAt = (image, minutes) => {
            const at = ticks.mapToItem(timeline, ticks.width * minutes / 1440, 8 + 8)
            const pixel = image.pixel(Math.round(at.x), Math.round(at.y))
            return pixel.g > pixel.r + 0.08 && pixel.g > pixel.b + 0.08
        }
        Frames.drawn(testCase, timeline)
        testCase.verify(!greenAt(testCase.grabImage(timeline), 610), "no band before the recorder answered")
        timeline.recordings = [{ begin: 0, end: 720 }, { begin: 840, end: 1440 }]
        Frames.drawn(testCase, timeline)
        let saved = false
        timeline.parent.grabToImage(result => saved = result.saveToFile("playback-timeline-band-" + data.tag + ".png"))
        testCase.tryVerify(() => saved)
        const image = testCase.grabImage(timeline)
        const expected = [[90, true], [610, true], [790, false], [900, true], [1190, true], [1310, false]]
        for (const [minutes, band] of expected)
            testCase.compare(greenAt(image, minutes), band, "band at minute " + minutes)
    }

    function test_screenshots_data() {
        return [
            { tag: "light", mode: FluThemeType.Light },
            { tag: "dark", mode: FluThemeType.Dark }
        ]
    }

    function test_screenshots(data) {
        FluTheme.darkMode = data.mode
        timeline.sliderMax = 877
        timeline.setValue(500)
        testCase.wait(100)
        let saved = false
        timeline.parent.grabToImage(result => saved = result.saveToFile("playback-timeline-" + data.tag + ".png"))
        testCase.tryVerify(() => saved)
        FluTheme.darkMode = FluThemeType.Light
    }

    Rectangle {
        width: testCase.width
        height: testCase.height
        color: "black"

        Player.PlaybackTimeline {
            id: timeline

            anchors.bottom: parent.bottom
            width: parent.width
            selectedDate: "2026-12-12"
        }
    }

    SignalSpy {
        id: movedSpy

        target: timeline
        signalName: "moved"
    }

    SignalSpy {
        id: releasedSpy

        target: timeline
        signalName: "released"
    }
}
