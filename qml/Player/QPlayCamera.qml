import QtQuick
import FluentUI
import Norvale 1.0
import "../global"
import "../component"

// One camera live: the video, a title bar and a tool bar that show on hover or click,
// the player's status over the video, and the pane's own commands.
Rectangle {
    id: control

    property string _nvrid: ""
    property string _cameraid: ""
    property int _devicetype: 0
    property string _ip: ""
    property int _port: 0
    property string _username: ""
    property string _pwd: ""
    property int _channel: 0
    property string _channelName: ""
    // The record's RTSP addresses: how a camera of neither vendor is reached.
    property string _mainStreamAddress: ""
    property string _subStreamAddress: ""
    property bool isPlaying: false
    property bool isFullScreen: false
    property bool isOpenSound: false
    property bool isMainStream: false
    property bool showTitleBar: true
    property bool showPlaybackButton: true
    property var soundBox: ({})
    property bool showVoiceButton: false
    readonly property alias player: player
    readonly property bool toolBarShown: chrome.toolBarShown
    readonly property bool titleBarShown: chrome.titleBarShown
    readonly property string statusText: chrome.statusText
    readonly property bool isRecording: player.recording
    readonly property bool roomForBars: chrome.roomForBars
    readonly property alias chrome: chrome
    // What the context menu of the pane offers while it is free (see PaneChrome).
    property alias freeEntries: chrome.freeEntries

    signal errHandle(string text)
    signal mouseClicked()
    signal mouseDoubleClicked()
    signal playbackRequested()

    function play(title, nvrId, cameraId, devicetype, ip, port, username, pwd, channel, mainStream, mainAddress, subAddress) {
        control.close()
        chrome.showStatus(false, "")
        control._channelName = title
        control._nvrid = nvrId
        control._cameraid = cameraId
        control._devicetype = devicetype
        control._ip = ip
        control._port = port
        control._username = username
        control._pwd = pwd
        control._channel = channel
        control.isMainStream = mainStream
        control._mainStreamAddress = mainAddress || ""
        control._subStreamAddress = subAddress || ""
        player.start(nvrId, cameraId, devicetype, ip, port, username, pwd, channel, mainStream)
        control.isPlaying = true
        soundQuery.send(BackendApi.entityUrl(GlobalModel.getSoundCamera, cameraId), {}, { cameraId: cameraId })
    }

    function pause() {
        if (!control.isPlaying)
            return
        internal.releasePtz()
        chrome.quietly(() => player.close())
        control.isPlaying = false
    }

    function restart() {
        if (control.isPlaying)
            return
        chrome.quietly(() => player.start(control._nvrid, control._cameraid, control._devicetype, control._ip, control._port,
                                            control._username, control._pwd, control._channel, control.isMainStream))
        control.isPlaying = true
    }

    function close() {
        control._nvrid = ""
        control._cameraid = ""
        control._devicetype = 0
        control._ip = ""
        control._port = 0
        control._username = ""
        control._pwd = ""
        control._channel = 0
        control._channelName = ""
        control._mainStreamAddress = ""
        control._subStreamAddress = ""
        control.isMainStream = false
        control.soundBox = {}
        control.showVoiceButton = false
        chrome.showStatus(false, "")
        internal.endStream()
    }

    // A direction started here stays remembered until its stop, so that a pane that
    // pauses or closes meanwhile stops the camera's movement first.
    function ptzControl(direction, action, speed) {
        if (!control.isPlaying)
            return
        const pace = speed === undefined ? 4 : speed
        if (action === PTZ.ptzActionStart && direction !== PTZ.ptzAuto)
            internal.heldPtz = { direction: direction, speed: pace }
        else if (action === PTZ.ptzActionStop && internal.heldPtz && internal.heldPtz.direction === direction)
            internal.heldPtz = null
        player.ptzControl(direction, action, pace)
    }

    function ptzPreset(presetIndex, action) {
        if (control.isPlaying)
            player.ptzPreset(presetIndex, action)
    }

    function ptzCruise(cruiseIndex, action) {
        if (control.isPlaying)
            player.ptzCruise(cruiseIndex, action)
    }

    // Starts or ends the recording of what the pane receives.
    function switchRecording() {
        if (player.recording) {
            player.stopRecording()
            return
        }
        const started = control.isPlaying && player.startRecording(control._channelName)
        chrome.info(started ? qsTr("开始录像") : qsTr("未在播放状态，无法录像"))
    }

    function takeScreenshot() {
        return chrome.screenshot(player, control.isPlaying, "截图_")
    }

    function showToolBar(flag) {
        chrome.showBars(flag)
    }

    function openSoundBox() {
        const box = control.soundBox || {}
        if (!box.ip || !box.enterpriseId) {
            console.info("音箱数据为空:", JSON.stringify(box))
            return
        }
        FluRouter.navigate("/SendSound", { title: qsTr("喊话 - ") + control._channelName,
                                           args: { ip: box.ip, enterpriseId: box.enterpriseId }, width: 600, height: 400 })
    }

    // The arguments `play` was last given, for `playArguments` of this or another pane.
    function currentArguments() {
        return [control._channelName, control._nvrid, control._cameraid, control._devicetype, control._ip, control._port,
                control._username, control._pwd, control._channel, control.isMainStream, control._mainStreamAddress,
                control._subStreamAddress]
    }

    function playArguments(args) {
        control.play(...args)
    }

    // A free pane that says why it is free, e.g. a camera that could not come back.
    function showNote(text) {
        chrome.showStatus(true, text, true)
    }

    function toggleFullScreen() {
        control.isFullScreen = !control.isFullScreen
        control.mouseDoubleClicked()
    }

    color: "#000000"
    clip: true
    // The stream ends with the pane, but the pane keeps its camera: what the screen
    // remembers of its panes must not read as the user closing every one of them.
    Component.onDestruction: internal.endStream()
    Keys.onEscapePressed: event => {
        event.accepted = control.isFullScreen
        if (control.isFullScreen)
            control.toggleFullScreen()
    }

    QtObject {
        id: internal

        property var heldPtz: null

        function endStream() {
            internal.releasePtz()
            if (control.isPlaying)
                chrome.quietly(() => player.close())
            control.isPlaying = false
        }

        function releasePtz() {
            const held = internal.heldPtz
            internal.heldPtz = null
            if (held && control.isPlaying)
                chrome.quietly(() => player.ptzControl(held.direction, PTZ.ptzActionStop, held.speed))
        }

        function switchStream() {
            control.isMainStream = !control.isMainStream
            chrome.info(control.isMainStream ? qsTr("切换主码流") : qsTr("切换子码流"))
            control.pause()
            control.restart()
        }

        function switchSound() {
            control.isOpenSound = chrome.switchSound(player, !control.isOpenSound)
        }

        function readSoundBox(result, context) {
            let answer
            try {
                answer = JSON.parse(result)
            } catch (error) {
                console.error("解析音箱失败:", error.message)
                return
            }
            if (context.cameraId !== control._cameraid)
                return
            if (!answer || Number(answer.code) !== 200 || !answer.data) {
                // Most cameras have no sound box: that is no fault.
                console.info("数据音箱失败: " + (answer && answer.info !== undefined ? answer.info : result))
                return
            }
            control.soundBox = answer.data
            control.showVoiceButton = true
        }
    }

    PaneVideo {
        id: output

        objectName: "paneVideo"
        anchors.fill: parent
        view: chrome.zoomView
    }

    LiveChannelPlayer {
        id: player

        videoSink: output.videoSink
        showsPictures: output.seen
        mainStreamAddress: control._mainStreamAddress
        subStreamAddress: control._subStreamAddress
        onShowMessage: (isShow, msg) => chrome.showStatus(isShow, msg, player.statusFinal)
        onErrorMessage: msg => control.errHandle(msg)
        onRecordingSaved: path => chrome.info(qsTr("录像已保存: ") + path, 4000)
        onRecordingFailed: msg => chrome.error(msg)
    }

    PaneRecordBadge {
        objectName: "recordBadge"
        anchors.right: parent.right
        anchors.rightMargin: 6
        y: chrome.freeTop
        visible: player.recording
        seconds: player.recordedSeconds
    }

    LatestRequest {
        id: soundQuery

        onAnswered: (result, context) => internal.readSoundBox(result, context)
        onFailed: (code, errorString, result) => console.info("获取音箱出错:", code, errorString)
    }

    PaneChrome {
        id: chrome

        title: control._channelName
        assigned: control._cameraid !== ""
        showTitleBar: control.showTitleBar
        onClicked: {
            control.forceActiveFocus()
            control.mouseClicked()
        }
        onDoubleClicked: control.toggleFullScreen()
        onCloseRequested: control.close()
        actions: [
            PaneAction {
                name: "pause"
                group: "left"
                rank: 10
                icon: control.isPlaying ? FluentIcons.Pause : FluentIcons.Play
                text: control.isPlaying ? qsTr("暂停") : qsTr("播放")
                onTriggered: control.isPlaying ? control.pause() : control.restart()
            },

            PaneAction {
                name: "playback"
                group: "left"
                rank: 80
                available: control.showPlaybackButton
                unavailableReason: player.offersReplay ? "" : CameraHelper.noReplayReason
                icon: FluentIcons.History
                text: qsTr("回放")
                onTriggered: control.playbackRequested()
            },

            PaneAction {
                name: "voice"
                group: "left"
                rank: 90
                available: control.showVoiceButton
                icon: FluentIcons.Megaphone
                text: qsTr("喊话")
                onTriggered: control.openSoundBox()
            },

            PaneAction {
                name: "stream"
                rank: 60
                icon: control.isMainStream ? FluentIcons.TVMonitorSelected : FluentIcons.TVMonitor
                text: control.isMainStream ? qsTr("主码流") : qsTr("子码流")
                hasState: true
                on: control.isMainStream
                stateText: qsTr("主码流")
                onTriggered: internal.switchStream()
            },

            PaneAction {
                name: "screenshot"
                rank: 40
                icon: FluentIcons.Screenshot
                text: qsTr("截图")
                shortcut: "Ctrl+S"
                onTriggered: control.takeScreenshot()
            },

            PaneAction {
                name: "record"
                rank: 45
                icon: player.recording ? FluentIcons.Stop : FluentIcons.Record
                text: player.recording ? qsTr("停止录像") : qsTr("录像")
                hasState: true
                on: player.recording
                stateText: qsTr("录像")
                onTriggered: control.switchRecording()
            },

            PaneAction {
                name: "sound"
                rank: 50
                icon: control.isOpenSound ? FluentIcons.Volume : FluentIcons.Mute
                text: control.isOpenSound ? qsTr("静音") : qsTr("开启声音")
                hasState: true
                on: control.isOpenSound
                stateText: qsTr("声音")
                onTriggered: internal.switchSound()
            },

            PaneAction {
                name: "fullScreen"
                rank: 20
                icon: control.isFullScreen ? FluentIcons.BackToWindow : FluentIcons.FullScreen
                text: control.isFullScreen ? qsTr("退出全屏") : qsTr("全屏")
                shortcut: control.isFullScreen ? "Esc" : "Enter / F11"
                onTriggered: control.toggleFullScreen()
            }
        ]
    }
}
