import QtQuick
import QtMultimedia
import QtTest
import Norvale 1.0
import "data/Warnings.js" as Warnings

// What the playback panes rely on without a recorder: the type from the module, its
// video sink binding, and how it answers a vendor it does not know.
TestCase {
    id: testCase

    name: "PlayBackChannelPlayer"

    VideoOutput {
        id: output
    }

    PlayBackChannelPlayer {
        id: player

        videoSink: output.videoSink
        onShowMessage: function (isShow, msg) { internal.messages.push((isShow ? "+" : "-") + msg) }
        onPlaybackStateChanged: function (state) { internal.states.push(state) }
    }

    QtObject {
        id: internal

        property var messages: []
        property var states: []
    }

    SignalSpy {
        id: sinkSpy

        target: player
        signalName: "videoSinkChanged"
    }

    function init() {
        testCase.failOnWarning(Warnings.failing)
        internal.messages = []
        internal.states = []
        sinkSpy.clear()
    }

    function test_videoSinkFollowsTheOutput() {
        verify(player.videoSink !== null)
        compare(player.videoSink, output.videoSink)
        player.videoSink = output.videoSink
        compare(sinkSpy.count, 0)
    }

    function test_unknownVendorIsRefused() {
        testCase.ignoreWarning(/Unsupported device type: 3/)
        player.playBack("title", "NVR-1", "CAM-1", 3, "127.0.0.1", 8000, "admin", "admin123", 1, false,
                        "2026-03-14 08:00:00", "2026-03-14 09:00:00")
        compare(internal.states, ["Stopped"])
        compare(internal.messages, ["-", "+正在连接...", "+不支持的设备类型: 3"])
        compare(player.getCurrentPosition(), -1)
        compare(player.takeScreenshotWithPath("none.png"), "")
    }

    function test_controlsWithoutPlaybackDoNothing() {
        player.pause()
        player.resume()
        player.seek(30)
        player.slowPlay()
        player.openSound()
        player.closeSound()
        compare(internal.messages, [])
        compare(internal.states, [])
    }
}
