import QtQuick
import QtMultimedia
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
    property bool isPlaying: false
    property bool isFullScreen: false
    property bool isOpenSound: false
    property bool isMainStream: false
    property bool showTitleBar: true
    property bool showPlaybackButton: true
    property var soundBox: ({})
    property bool showVoiceButton: false
    readonly property alias player: player
    readonly property bool toolBarShown: toolBar.shown
    readonly property bool titleBarShown: titleBar.shown
    readonly property string statusText: status.visible ? status.text : ""
    // A pane too small for its bars shows none; full screen gives it the room.
    readonly property bool roomForBars: control.width >= 260 && control.height >= 110

    signal errHandle(string text)
    signal mouseClicked()
    signal mouseDoubleClicked()
    signal playbackRequested()

    function play(title, nvrId, cameraId, devicetype, ip, port, username, pwd, channel, mainStream) {
        control.close()
        status.visible = false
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
        player.start(nvrId, cameraId, devicetype, ip, port, username, pwd, channel, mainStream)
        control.isPlaying = true
        soundQuery.send(BackendApi.entityUrl(GlobalModel.getSoundCamera, cameraId), {}, { cameraId: cameraId })
    }

    function pause() {
        if (!control.isPlaying)
            return
        internal.releasePtz()
        internal.quietly(() => player.close())
        control.isPlaying = false
    }

    function restart() {
        if (control.isPlaying)
            return
        internal.quietly(() => player.start(control._nvrid, control._cameraid, control._devicetype, control._ip, control._port,
                                            control._username, control._pwd, control._channel, control.isMainStream))
        control.isPlaying = true
    }

    function close() {
        internal.releasePtz()
        control._nvrid = ""
        control._cameraid = ""
        control._devicetype = 0
        control._ip = ""
        control._port = 0
        control._username = ""
        control._pwd = ""
        control._channel = 0
        control._channelName = ""
        control.isMainStream = false
        control.soundBox = {}
        control.showVoiceButton = false
        status.visible = false
        if (control.isPlaying)
            internal.quietly(() => player.close())
        control.isPlaying = false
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

    function takeScreenshot() {
        if (!control.isPlaying) {
            internal.info(qsTr("未在播放状态，无法截图"))
            return ""
        }
        const path = player.takeScreenshotWithPath("截图_" + Qt.formatDateTime(new Date(), "yyyyMMdd_HHmmss") + ".png")
        internal.info(path !== "" ? qsTr("截图已保存: ") + path : qsTr("截图保存失败"), 3000)
        return path
    }

    // The bars show for a while, and only over a camera.
    function showToolBar(flag) {
        internal.barsShown = flag && control._cameraid !== ""
        if (internal.barsShown)
            hideTimer.restart()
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

    function toggleFullScreen() {
        control.isFullScreen = !control.isFullScreen
        control.mouseDoubleClicked()
    }

    color: "#000000"
    clip: true
    Component.onDestruction: control.close()
    Keys.onEscapePressed: event => {
        event.accepted = control.isFullScreen
        if (control.isFullScreen)
            control.toggleFullScreen()
    }

    QtObject {
        id: internal

        property bool barsShown: false
        property var heldPtz: null

        function quietly(call) {
            try {
                call()
            } catch (error) {
                console.info("player:", error)
            }
        }

        function releasePtz() {
            const held = internal.heldPtz
            internal.heldPtz = null
            if (held && control.isPlaying)
                internal.quietly(() => player.ptzControl(held.direction, PTZ.ptzActionStop, held.speed))
        }

        function info(text, duration) {
            const window = control.Window.window
            if (window && typeof window.showInfo === "function")
                window.showInfo(text, duration)
        }

        // Commands run after the click handler has returned.
        function later(command) {
            Qt.callLater(command)
        }

        function switchStream() {
            control.isMainStream = !control.isMainStream
            internal.info(control.isMainStream ? qsTr("切换主码流") : qsTr("切换子码流"))
            control.pause()
            control.restart()
        }

        function switchSound() {
            control.isOpenSound = !control.isOpenSound
            if (control.isOpenSound)
                player.openSound()
            else
                player.closeSound()
            internal.info(control.isOpenSound ? qsTr("开启声音") : qsTr("静音"))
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

    VideoOutput {
        id: output

        anchors.fill: parent
        fillMode: VideoOutput.Stretch
    }

    LiveChannelPlayer {
        id: player

        videoSink: output.videoSink
        onShowMessage: (isShow, msg) => {
            status.text = msg
            status.visible = isShow
        }
        onErrorMessage: msg => control.errHandle(msg)
    }

    LatestRequest {
        id: soundQuery

        onAnswered: (result, context) => internal.readSoundBox(result, context)
        onFailed: (code, errorString, result) => console.info("获取音箱出错:", code, errorString)
    }

    Timer {
        id: hideTimer

        interval: 3000
        onTriggered: internal.barsShown = false
    }

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        onEntered: control.showToolBar(true)
        onClicked: {
            control.forceActiveFocus()
            control.showToolBar(true)
            control.mouseClicked()
        }
        onDoubleClicked: control.toggleFullScreen()
    }

    PaneStatus {
        id: status

        visible: false
    }

    PaneBar {
        id: titleBar

        objectName: "titleBar"
        width: control.width
        atTop: true
        shown: internal.barsShown && control.showTitleBar && control._cameraid !== "" && control.roomForBars

        Text {
            anchors.left: parent.left
            anchors.right: closeButton.left
            anchors.verticalCenter: parent.verticalCenter
            text: control._channelName
            color: "#FFFFFF"
            font.pixelSize: 13
            elide: Text.ElideRight
        }

        PaneButton {
            id: closeButton

            objectName: "closeButton"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            iconSource: FluentIcons.ChromeClose
            text: qsTr("关闭")
            onClicked: internal.later(() => control.close())
        }
    }

    PaneBar {
        id: toolBar

        objectName: "toolBar"
        width: control.width
        atTop: false
        shown: internal.barsShown && control._cameraid !== "" && control.roomForBars

        Row {
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2

            PaneButton {
                objectName: "pauseButton"
                iconSource: control.isPlaying ? FluentIcons.Pause : FluentIcons.Play
                text: control.isPlaying ? qsTr("暂停") : qsTr("播放")
                onClicked: internal.later(() => control.isPlaying ? control.pause() : control.restart())
            }

            PaneButton {
                objectName: "playbackButton"
                visible: control.showPlaybackButton
                iconSource: FluentIcons.History
                text: qsTr("回放")
                onClicked: internal.later(() => control.playbackRequested())
            }

            PaneButton {
                objectName: "voiceButton"
                visible: control.showVoiceButton
                iconSource: FluentIcons.Megaphone
                text: qsTr("喊话")
                onClicked: internal.later(() => control.openSoundBox())
            }
        }

        Row {
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2

            PaneButton {
                objectName: "streamButton"
                iconSource: control.isMainStream ? FluentIcons.TVMonitorSelected : FluentIcons.TVMonitor
                text: control.isMainStream ? qsTr("主码流") : qsTr("子码流")
                onClicked: internal.later(() => internal.switchStream())
            }

            PaneButton {
                objectName: "screenshotButton"
                iconSource: FluentIcons.Screenshot
                text: qsTr("截图")
                onClicked: internal.later(() => control.takeScreenshot())
            }

            PaneButton {
                objectName: "soundButton"
                iconSource: control.isOpenSound ? FluentIcons.Volume : FluentIcons.Mute
                text: control.isOpenSound ? qsTr("静音") : qsTr("开启声音")
                onClicked: internal.later(() => internal.switchSound())
            }

            PaneButton {
                objectName: "fullScreenButton"
                iconSource: control.isFullScreen ? FluentIcons.BackToWindow : FluentIcons.FullScreen
                text: control.isFullScreen ? qsTr("退出全屏") : qsTr("全屏")
                onClicked: internal.later(() => control.toggleFullScreen())
            }
        }
    }
}
