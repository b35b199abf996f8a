import QtQuick
import QtTest
import Norvale 1.0
import "data/Warnings.js" as Warnings

// What the broadcast window relies on: the type from the module, its properties and
// slots, and the texts its error signal carries.
TestCase {
    id: testCase

    name: "AudioRecorder"

    AudioRecorder {
        id: recorder

        onError: function (errorMessage) { internal.errors.push(errorMessage) }
    }

    QtObject {
        id: internal

        property var errors: []
    }

    function init() {
        testCase.failOnWarning(Warnings.failing)
        internal.errors = []
        recorder.maxRecordingTime = 60
    }

    function test_maxRecordingTimeKeepsToItsRange_data() {
        return [
            { tag: "zero", value: 0, expected: 60 },
            { tag: "too long", value: 301, expected: 60 },
            { tag: "shortest", value: 1, expected: 1 },
            { tag: "longest", value: 300, expected: 300 }
        ]
    }

    function test_maxRecordingTimeKeepsToItsRange(data) {
        recorder.maxRecordingTime = data.value
        compare(recorder.maxRecordingTime, data.expected)
    }

    function test_idleRecorderRefusesWithItsTexts() {
        compare(recorder.isRecording, false)
        compare(recorder.recordingTime, 0)
        compare(typeof recorder.microphoneList.length, "number")
        compare(recorder.playRecording(), false)
        recorder.sendAudioData("127.0.0.1", 65000, "E1", "10.0.0.1")
        compare(internal.errors, ["没有可播放的录音数据", "没有可发送的录音数据"])
        compare(recorder.isSending, false)
        compare(recorder.isPlaying, false)
    }
}
