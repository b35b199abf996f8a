import QtQuick
import FluentUI
import Norvale 1.0
import "../global"

// One camera replayed: the video with the pane's bars and status, and below it the day's
// timeline whose handle follows the replay at its speed.
Rectangle {
    id: control

    property string _nvrid: ""
    property string _cameraid: ""
    property int _devicetype: 0
    property string _ip: ""
    property int _port: 8000
    property string _username: ""
    property string _pwd: ""
    property int _channel: -1
    property string _channelName: ""
    property string selectedDate: PlaybackDay.dateText(new Date())
    property string selectedStartTime: "00:00:00"
    property string selectedEndTime: "23:59:59"
    property real timeSliderValue: 0
    property real sliderMax: 1440
    property bool isToday: false
    property bool isPlaybackStarted: false
    property bool isPlaying: false
    property bool isFullScreen: false
    property bool isOpenSound: false
    property bool showTitleBar: true
    property real playbackSpeed: 1.0
    // The moment the day's limits are judged against; null for the clock on the wall.
    property var now: null
    // How often the handle moves on; tests step it themselves through `tick()`.
    property int tickInterval: 1000
    readonly property alias player: player
    readonly property alias timeline: timeline
    readonly property alias recordings: recordings
    readonly property alias downloadDialog: downloadDialog
    readonly property bool toolBarShown: chrome.toolBarShown
    readonly property bool titleBarShown: chrome.titleBarShown
    readonly property string statusText: chrome.statusText
    readonly property bool clockRunning: progressTimer.running
    readonly property alias chrome: chrome
    readonly property bool roomForBars: chrome.roomForBars
    // What the context menu of the pane offers while it is free (see PaneChrome).
    property alias freeEntries: chrome.freeEntries

    signal errHandle()
    signal dateChanged(string date)
    signal timeChanged(string time)
    signal mouseClicked()
    signal mouseDoubleClicked()

    // `date` ("yyyy-MM-dd") and `minutes`, when given, are where the replay starts;
    // otherwise it starts today at 00:00.
    function playBack(title, nvrId, cameraId, devicetype, ip, port, username, pwd, channel, mainStream, date, minutes) {
        control.stop()
        if (date)
            control.chooseDate(date)
        if (minutes)
            control.updateTimeSliderValue(minutes)
        control._channelName = title
        control._nvrid = nvrId
        control._cameraid = cameraId
        control._devicetype = devicetype || 0
        control._ip = ip || ""
        control._port = port || 8000
        control._username = username || ""
        control._pwd = pwd || ""
        control._channel = channel
        chrome.showStatus(false, "")
        control.startPlaybackWithTime()
    }

    // Replays are always asked for in the sub stream, from where the day's recordings
    // allow. A day is listed by the recorder first; the replay waits for that answer only
    // as long as the search's patience.
    function startPlaybackWithTime() {
        if (control._nvrid === "" || control._cameraid === "")
            return
        internal.refreshLimits()
        internal.awaitingRecordings = false
        if (!recordings.covers(control._cameraid, control.selectedDate))
            recordings.search(control._nvrid, control._cameraid, control._devicetype, control._ip, control._port,
                              control._username, control._pwd, control._channel, control.selectedDate, control.sliderMax)
        if (!recordings.settled) {
            internal.halt()
            internal.awaitingRecordings = true
            chrome.showStatus(true, qsTr("查询录像..."))
            return
        }
        if (!internal.moveToRecording())
            return
        const end = control.isToday ? control.selectedEndTime : "23:59:59"
        player.playBack(control._channelName, control._nvrid, control._cameraid, control._devicetype, control._ip,
                        control._port, control._username, control._pwd, control._channel, false,
                        control.selectedDate + " " + control.selectedStartTime, control.selectedDate + " " + end)
        // Set after the call: the player reports "Stopped" for the replay it ends first.
        control.isPlaybackStarted = true
        // A new replay comes at normal speed; the handle follows it at that speed.
        control.playbackSpeed = 1
        if (control.isPlaying)
            progressTimer.restart()
    }

    // "下载": a range of the shown day's recordings saved as MP4, the shown hour at first.
    function openDownload() {
        if (control._cameraid === "") {
            chrome.info(qsTr("未选择摄像头，无法下载"))
            return
        }
        downloadDialog.camera = [control._nvrid, control._cameraid, control._devicetype, control._ip, control._port,
                                 control._username, control._pwd, control._channel]
        downloadDialog.day = control.selectedDate
        downloadDialog.cameraName = control._channelName
        downloadDialog.openAt(control.timeSliderValue)
    }

    function pause() {
        if (control.isPlaying)
            chrome.quietly(() => player.pause())
    }

    // A paused replay goes on; one that stopped or failed is asked for again.
    function resume() {
        if (control.isPlaying)
            return
        if (internal.paused)
            chrome.quietly(() => player.resume())
        else
            control.restart()
    }

    function restart() {
        if (!control.isPlaying)
            control.startPlaybackWithTime()
    }

    function stop() {
        const held = control.isPlaying || control.isPlaybackStarted
        control._nvrid = ""
        control._cameraid = ""
        control._devicetype = 0
        control._ip = ""
        control._port = 8000
        control._username = ""
        control._pwd = ""
        control._channel = -1
        control._channelName = ""
        control.isPlaybackStarted = false
        internal.awaitingRecordings = false
        recordings.clear()
        chrome.showStatus(false, "")
        if (held)
            chrome.quietly(() => player.stop())
        control.isPlaying = false
        progressTimer.stop()
        control.initDateTime()
    }

    // What a pane wall calls to free a pane.
    function close() {
        control.stop()
    }

    function initDateTime() {
        control.selectedDate = PlaybackDay.dateText(internal.now())
        control.validateTimeRange()
    }

    // A day after today is refused; the same day again replays it from 00:00.
    function chooseDate(date) {
        if (date > PlaybackDay.dateText(internal.now()))
            return
        if (date === control.selectedDate)
            internal.dayChanged()
        else
            control.selectedDate = date
    }

    function validateTimeRange() {
        internal.moveTo(0)
        internal.refreshLimits()
        control.selectedStartTime = PlaybackDay.startTime(0)
    }

    function updateTimeSliderValue(minutes, replay) {
        internal.moveTo(minutes)
        control.selectedStartTime = PlaybackDay.startTime(control.timeSliderValue)
        control.timeChanged(control.selectedStartTime)
        if (replay && control._cameraid !== "")
            control.startPlaybackWithTime()
    }

    // One second of the replay: the handle moves on by the speed, while the recorder
    // delivers (nothing shown over the video) and the user is not holding it. The
    // recorder passes over a gap in its recordings, and so does the handle.
    function tick() {
        if (!control.isPlaying || !control.isPlaybackStarted || chrome.statusShown || timeline.dragging)
            return
        const last = Math.floor(control.sliderMax)
        const moved = Math.min(control.timeSliderValue + control.playbackSpeed / 60, last)
        internal.moveTo(Math.min(Math.max(moved, recordings.nextRecording(moved)), last))
        if (control.timeSliderValue < last)
            return
        control.isPlaybackStarted = false
        chrome.quietly(() => player.stop())
        control.isPlaying = false
        progressTimer.stop()
    }

    // The vendors' slow and fast play go one step from the speed the replay has, so from
    // one of them to the other goes by normal speed.
    function setSpeed(speed) {
        const choice = internal.speeds[speed]
        if (!choice)
            return
        if (control.playbackSpeed !== 1 && speed !== 1)
            player.normalPlay()
        player[choice.call]()
        control.playbackSpeed = speed
        chrome.info(choice.text)
    }

    function takeScreenshot() {
        return chrome.screenshot(player, control.isPlaying, "回放截图_")
    }

    function showToolBar(flag) {
        chrome.showBars(flag)
    }

    // What `playBack` was last given, with the day and minute the replay is at now, for
    // `playArguments` of this or another pane: a replay moved keeps its day and minute.
    function currentArguments() {
        return [control._channelName, control._nvrid, control._cameraid, control._devicetype, control._ip, control._port,
                control._username, control._pwd, control._channel, false, control.selectedDate, control.timeSliderValue]
    }

    function playArguments(args) {
        control.playBack(...args)
    }

    function toggleFullScreen() {
        control.isFullScreen = !control.isFullScreen
        control.mouseDoubleClicked()
    }

    color: "#000000"
    clip: true
    onSelectedDateChanged: internal.dayChanged()
    Component.onCompleted: control.validateTimeRange()
    Component.onDestruction: control.stop()
    Keys.onEscapePressed: event => {
        event.accepted = control.isFullScreen
        if (control.isFullScreen)
            control.toggleFullScreen()
    }

    QtObject {
        id: internal

        property bool paused: false
        // A replay is asked for once the recorder has listed the day.
        property bool awaitingRecordings: false
        readonly property var speeds: ({
            "0.5": { call: "slowPlay", text: qsTr("慢放") },
            "1": { call: "normalPlay", text: qsTr("正常速度") },
            "2": { call: "fastPlay", text: qsTr("快进") }
        })

        function now() {
            return control.now ? control.now : new Date()
        }

        function moveTo(minutes) {
            control.timeSliderValue = Math.max(0, Math.min(minutes, control.sliderMax))
            timeline.setValue(control.timeSliderValue)
        }

        // Today's end moves on while the pane stays open.
        function refreshLimits() {
            const limits = PlaybackDay.limits(control.selectedDate, internal.now())
            control.isToday = limits.isToday
            control.sliderMax = limits.sliderMax
            control.selectedEndTime = limits.endTime
        }

        // Moves the handle from a minute without recordings to the next recording, with
        // an info text; says so and replays nothing when none follows.
        function moveToRecording() {
            const asked = Math.floor(control.timeSliderValue)
            const start = recordings.nextRecording(asked)
            if (start < 0) {
                internal.halt()
                chrome.showStatus(true, recordings.spans.length === 0 ? qsTr("所选日期没有录像")
                                                                      : qsTr("所选时间之后没有录像"), true)
                return false
            }
            if (start !== asked) {
                control.updateTimeSliderValue(start)
                chrome.info(qsTr("所选时间没有录像，从 %1 开始回放").arg(control.selectedStartTime.substring(0, 5)))
            }
            return true
        }

        // Ends the replay on its way, if any.
        function halt() {
            if (control.isPlaybackStarted || control.isPlaying)
                chrome.quietly(() => player.stop())
            control.isPlaybackStarted = false
            control.isPlaying = false
            progressTimer.stop()
        }

        function recordingsChanged() {
            if (internal.awaitingRecordings && recordings.settled)
                control.startPlaybackWithTime()
        }

        function dayChanged() {
            control.validateTimeRange()
            control.dateChanged(control.selectedDate)
            if (control._cameraid !== "")
                control.startPlaybackWithTime()
        }

        // The handle follows what the player reports: whatever stops the replay (the
        // user, its end, a failure) stops the handle too.
        function stateChanged(state) {
            internal.paused = state === "Paused"
            control.isPlaying = state === "Playing"
            if (state === "Stopped")
                control.isPlaybackStarted = false
            if (!control.isPlaying) {
                progressTimer.stop()
                return
            }
            chrome.showBars(true)
            if (control.isPlaybackStarted)
                progressTimer.restart()
        }
    }

    Timer {
        id: progressTimer

        interval: control.tickInterval
        repeat: true
        onTriggered: control.tick()
    }

    Item {
        id: screen

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: timeline.top
        // The handle's time shows above the timeline, below the video and its tool bar.
        anchors.bottomMargin: 24

        PaneVideo {
            id: output

            objectName: "paneVideo"
            anchors.fill: parent
            view: chrome.zoomView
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
            onCloseRequested: control.stop()
            actions: [
                PaneAction {
                    name: "pause"
                    group: "left"
                    rank: 10
                    icon: control.isPlaying ? FluentIcons.Pause : FluentIcons.Play
                    text: control.isPlaying ? qsTr("暂停") : qsTr("播放")
                    onTriggered: control.isPlaying ? control.pause() : control.resume()
                },

                PaneAction {
                    name: "slow"
                    group: "center"
                    rank: 46
                    icon: FluentIcons.SlowMotion
                    text: qsTr("慢放")
                    hasState: true
                    on: control.playbackSpeed === 0.5
                    stateText: qsTr("慢放")
                    onTriggered: control.setSpeed(0.5)
                },

                PaneAction {
                    name: "normal"
                    group: "center"
                    rank: 47
                    icon: FluentIcons.Play
                    text: qsTr("正常")
                    hasState: true
                    on: control.playbackSpeed === 1
                    stateText: qsTr("正常")
                    onTriggered: control.setSpeed(1)
                },

                PaneAction {
                    name: "fast"
                    group: "center"
                    rank: 45
                    icon: FluentIcons.FastForward
                    text: qsTr("快进")
                    hasState: true
                    on: control.playbackSpeed === 2
                    stateText: qsTr("快进")
                    onTriggered: control.setSpeed(2)
                },

                PaneAction {
                    name: "download"
                    rank: 42
                    icon: FluentIcons.Download
                    text: qsTr("下载")
                    onTriggered: control.openDownload()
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
                    name: "sound"
                    rank: 50
                    icon: control.isOpenSound ? FluentIcons.Volume : FluentIcons.Mute
                    text: control.isOpenSound ? qsTr("静音") : qsTr("开启声音")
                    hasState: true
                    on: control.isOpenSound
                    stateText: qsTr("声音")
                    onTriggered: control.isOpenSound = chrome.switchSound(player, !control.isOpenSound)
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

    PlayBackChannelPlayer {
        id: player

        videoSink: output.videoSink
        showsPictures: output.seen
        onShowMessage: (isShow, msg) => chrome.showStatus(isShow, msg, player.statusFinal)
        onPlaybackStateChanged: state => internal.stateChanged(state)
    }

    RecordingSearch {
        id: recordings

        onChanged: internal.recordingsChanged()
    }

    RecordingDownloadDialog {
        id: downloadDialog
    }

    PlaybackTimeline {
        id: timeline

        objectName: "paneTimeline"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 50
        z: 1
        enabled: control._cameraid !== ""
        selectedDate: control.selectedDate
        sliderMax: control.sliderMax
        recordings: recordings.answered ? recordings.spans : []
        onDateAccepted: date => control.chooseDate(date)
        onMoved: minutes => control.updateTimeSliderValue(minutes)
        onReleased: minutes => control.updateTimeSliderValue(minutes, true)
    }
}
