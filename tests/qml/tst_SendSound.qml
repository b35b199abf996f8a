import QtQuick
import QtTest
import FluentUI
import NorvaleTest 1.0
import "qrc:/qml/global"
import "data/Toasts.js" as Toasts
import "data/Warnings.js" as Warnings

// The broadcast window with the real recorder on the test set-up's sound server: its
// microphone "sinesrc" plays a steady tone.
TestCase {
    id: testCase

    property var window: null
    property var modelBefore: ({})

    name: "SendSound"
    when: windowShown

    function initTestCase() {
        testCase.modelBefore = { voiceServiceIP: GlobalModel.voiceServiceIP, voiceServicePort: GlobalModel.voiceServicePort }
        FluTheme.animationEnabled = false
        FluRouter.routes = { "/SendSound": "qrc:/qml/window/device/SendSound.qml" }
    }

    function cleanupTestCase() {
        for (const key in testCase.modelBefore)
            GlobalModel[key] = testCase.modelBefore[key]
        FluTheme.darkMode = FluThemeType.Light
    }

    function init() {
        testCase.failOnWarning(Warnings.failing)
        GlobalModel.voiceServiceIP = "127.0.0.1"
        GlobalModel.voiceServicePort = voice.port
        testCase.window = FluRouter.navigate("/SendSound", { title: "喊话 - 浏阳市庆泰花炮厂:庆泰厂区音箱",
                                                             args: { ip: "127.0.0.201", enterpriseId: "E001" }, width: 600, height: 400 })
        testCase.tryVerify(() => testCase.window.visible)
        const microphones = testCase.window.recorder.microphoneList
        const sine = microphones.findIndex(name => /sine/i.test(name))
        testCase.verify(sine >= 0, "no sine microphone in " + JSON.stringify(microphones))
        testCase.window.recorder.selectedMicrophoneIndex = sine
    }

    function cleanup() {
        if (testCase.window && FluRouter.windows("/SendSound").length > 0)
            testCase.window.close()
        testCase.tryVerify(() => FluRouter.windows("/SendSound").length === 0)
        testCase.window = null
    }

    function part(name) {
        return testCase.findChild(testCase.window.contentItem, name)
    }

    function enabledParts() {
        return ["microphoneBox", "recordButton", "playButton", "clearButton", "sendButton"]
            .map(name => testCase.part(name).enabled)
    }

    function record(milliseconds) {
        testCase.mouseClick(testCase.part("recordButton"))
        testCase.verify(testCase.window.recorder.isRecording)
        testCase.compare(testCase.part("recordButton").text, "停止录音")
        testCase.verify(testCase.part("progressBar").visible)
        testCase.wait(milliseconds)
        testCase.mouseClick(testCase.part("recordButton"))
        testCase.tryVerify(() => testCase.window.hasRecording)
        testCase.compare(testCase.part("recordButton").text, "开始录音")
    }

    function save(file) {
        let saved = false
        testCase.window.contentItem.grabToImage(result => saved = result.saveToFile(file))
        testCase.tryVerify(() => saved, 10000, file)
    }

    function test_nothingRecorded() {
        testCase.compare(testCase.window.title, "喊话 - 浏阳市庆泰花炮厂:庆泰厂区音箱")
        testCase.compare([testCase.window.ip, testCase.window.enterpriseId], ["127.0.0.201", "E001"])
        testCase.compare(testCase.enabledParts(), [true, true, false, false, false])
        testCase.compare(testCase.part("recordingTimeText").text, "0 / 60 秒")
        testCase.verify(!testCase.part("progressBar").visible)
    }

    function test_recordPlayAndRecordAgain() {
        testCase.record(1200)
        testCase.compare(testCase.enabledParts(), [true, true, true, true, true])
        testCase.mouseClick(testCase.part("playButton"))
        testCase.tryVerify(() => testCase.window.recorder.isPlaying)
        testCase.compare(testCase.part("playButton").text, "停止播放")
        // A new recording stops the playback first.
        testCase.mouseClick(testCase.part("recordButton"))
        testCase.verify(!testCase.window.recorder.isPlaying)
        testCase.verify(testCase.window.recorder.isRecording)
        testCase.compare(testCase.part("playButton").text, "播放录音")
        testCase.compare(testCase.enabledParts(), [false, true, false, false, false])
        // Long enough for the microphone to deliver: a recording stopped at once is empty.
        testCase.wait(500)
        testCase.mouseClick(testCase.part("recordButton"))
        testCase.tryVerify(() => testCase.window.hasRecording)
        testCase.mouseClick(testCase.part("clearButton"))
        testCase.compare(testCase.enabledParts(), [true, true, false, false, false])
    }

    function test_recordingStopsByItselfAtItsLimit() {
        testCase.window.recorder.maxRecordingTime = 1
        testCase.ignoreWarning("喊话提醒: 录音已达到最大时长 1 秒，自动停止")
        testCase.mouseClick(testCase.part("recordButton"))
        testCase.verify(testCase.window.recorder.isRecording)
        testCase.tryVerify(() => !testCase.window.recorder.isRecording, 5000)
        testCase.compare(testCase.part("recordButton").text, "开始录音")
        testCase.compare(testCase.part("recordingTimeText").text, "1 / 1 秒")
        testCase.verify(testCase.window.hasRecording)
    }

    function test_sendReachesTheVoiceService() {
        const before = voice.messages().length
        testCase.record(1000)
        testCase.mouseClick(testCase.part("sendButton"))
        testCase.tryVerify(() => Toasts.lastIn(testCase.window) === "发送成功", 10000)
        testCase.compare(voice.messages().length, before + 1)
        const message = voice.messages()[before]
        testCase.compare(message.codes, "127.0.0.201")
        testCase.compare(message.enterpriseId, "E001")
        testCase.verify(message.soundBytes > 8000)
    }

    // Somebody answers the connection but never the message: the window stays busy.
    function test_whileSendingEverythingWaits() {
        GlobalModel.voiceServicePort = Number(stall.url("").split(":")[2])
        testCase.record(600)
        testCase.mouseClick(testCase.part("sendButton"))
        testCase.tryVerify(() => testCase.window.recorder.isSending, 5000)
        testCase.compare(testCase.enabledParts(), [false, false, false, false, false])
        testCase.verify(testCase.part("progressBar").visible)
        testCase.window.recorder.sendProgress(3, 4)
        testCase.compare(testCase.part("progressBar").value, 0.75)
        testCase.save("send-sound-sending.png")
        // Closing now lets go of everything; the send's end is no longer told here.
        testCase.window.close()
        testCase.tryVerify(() => FluRouter.windows("/SendSound").length === 0)
        testCase.wait(200)
    }

    function test_closingLetsGoAtOnce_data() {
        return [
            { tag: "while recording", playing: false },
            { tag: "while playing back", playing: true }
        ]
    }

    function test_closingLetsGoAtOnce(data) {
        const recorder = testCase.window.recorder
        if (data.playing) {
            testCase.record(1500)
            testCase.mouseClick(testCase.part("playButton"))
            testCase.tryVerify(() => recorder.isPlaying)
        } else {
            testCase.mouseClick(testCase.part("recordButton"))
            testCase.verify(recorder.isRecording)
        }
        testCase.window.close()
        testCase.verify(!recorder.isRecording)
        testCase.verify(!recorder.isPlaying)
    }

    function test_refusedConnectionShowsTheRecordersText() {
        GlobalModel.voiceServicePort = 9
        testCase.ignoreWarning(/^voice message to 127\.0\.0\.1 9 failed: /)
        criticalMessages.expect(/^喊话失败:/)
        errorSpy.target = testCase.window.recorder
        errorSpy.clear()
        testCase.record(600)
        testCase.mouseClick(testCase.part("sendButton"))
        errorSpy.wait(10000)
        testCase.compare(Toasts.lastIn(testCase.window), errorSpy.signalArguments[0][0])
        testCase.verify(Toasts.lastIn(testCase.window) !== "")
        testCase.tryVerify(() => !testCase.window.recorder.isSending)
        testCase.compare(testCase.enabledParts(), [true, true, true, true, true])
    }

    function test_screenshots_data() {
        return [
            { tag: "light", mode: FluThemeType.Light },
            { tag: "dark", mode: FluThemeType.Dark }
        ]
    }

    function test_screenshots(data) {
        FluTheme.darkMode = data.mode
        testCase.wait(100)
        testCase.save("send-sound-idle-" + data.tag + ".png")
        testCase.mouseClick(testCase.part("recordButton"))
        testCase.tryVerify(() => testCase.window.recorder.recordingTime >= 1, 3000)
        testCase.save("send-sound-recording-" + data.tag + ".png")
        testCase.mouseClick(testCase.part("recordButton"))
    }

    SimVoice {
        id: voice
    }

    LoopbackServer {
        id: stall

        hold: true
    }

    CriticalMessages {
        id: criticalMessages
    }

    SignalSpy {
        id: errorSpy

        signalName: "error"
    }
}
