import QtQuick
import QtQuick.Layouts
import FluentUI
import Norvale 1.0
import "qrc:/qml/global"

// Records a spoken message from a microphone, plays it back and sends it through the
// voice service to one enterprise's sound box.
FluWindow {
    id: window

    property string enterpriseId: ""
    property string ip: ""
    readonly property alias recorder: recorder
    readonly property bool hasRecording: internal.recorded && !recorder.isRecording && !recorder.isSending

    function toggleRecording() {
        if (recorder.isRecording) {
            recorder.stopRecording()
            return
        }
        if (recorder.isPlaying)
            recorder.stopPlaying()
        if (recorder.startRecording())
            progress.value = 0
    }

    function togglePlaying() {
        if (recorder.isPlaying)
            recorder.stopPlaying()
        else
            recorder.playRecording()
    }

    function clearRecording() {
        recorder.clearAudioData()
        internal.recorded = false
        progress.value = 0
    }

    function send() {
        progress.value = 0
        recorder.sendAudioData(GlobalModel.voiceServiceIP, GlobalModel.voiceServicePort, window.enterpriseId, window.ip)
    }

    width: 600
    height: 450
    minimumWidth: 520
    minimumHeight: 400
    modality: Qt.ApplicationModal
    launchMode: FluWindowType.SingleInstance
    showMinimize: false
    showMaximize: false

    onInitArgument: argument => {
        window.title = argument.title || ""
        if (argument.width && argument.height) {
            window.width = argument.width
            window.height = argument.height
        }
        const args = argument.args || {}
        window.enterpriseId = args.enterpriseId === undefined || args.enterpriseId === null ? "" : String(args.enterpriseId)
        window.ip = args.ip === undefined || args.ip === null ? "" : String(args.ip)
        window.moveWindowToDesktopCenter()
    }
    // The microphone and the sound output are let go of as the window closes, not when
    // it is finally destroyed; a send still on its way is no longer reported here.
    onClosing: {
        internal.closed = true
        recorder.stopRecording()
        recorder.stopPlaying()
    }
    Component.onCompleted: recorder.refreshMicrophoneList()

    QtObject {
        id: internal

        property bool recorded: false
        property bool closed: false
    }

    AudioRecorder {
        id: recorder

        maxRecordingTime: 60
    }

    Connections {
        target: recorder
        enabled: !internal.closed

        function onRecordingFinished(audioData) {
            internal.recorded = audioData.byteLength > 0
        }

        function onRecordingTimeChanged() {
            if (recorder.isRecording)
                progress.value = recorder.recordingTime / recorder.maxRecordingTime
        }

        function onError(errorMessage) {
            console.error("喊话失败:", errorMessage)
            window.showError(errorMessage)
        }

        function onWarning(warningMessage) {
            console.warn("喊话提醒:", warningMessage)
        }

        function onSendProgress(current, total) {
            progress.value = total > 0 ? current / total : 0
        }

        function onSendFinished(success) {
            if (success)
                window.showSuccess(qsTr("发送成功"))
        }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 20
        spacing: 16

        FluText {
            text: qsTr("语音喊话")
            font: FluTextStyle.Subtitle
        }

        RowLayout {
            spacing: 8

            FluText { text: qsTr("麦克风：") }

            FluComboBox {
                id: microphoneBox

                objectName: "microphoneBox"
                Layout.fillWidth: true
                model: recorder.microphoneList
                currentIndex: recorder.selectedMicrophoneIndex
                enabled: !recorder.isSending && !recorder.isRecording
                onActivated: index => recorder.selectedMicrophoneIndex = index
            }

            FluIconButton {
                objectName: "refreshButton"
                iconSource: FluentIcons.Refresh
                text: qsTr("刷新麦克风列表")
                enabled: microphoneBox.enabled
                onClicked: recorder.refreshMicrophoneList()
            }
        }

        RowLayout {
            spacing: 8

            FluText { text: qsTr("录音时长：") }

            FluText {
                objectName: "recordingTimeText"
                text: recorder.recordingTime + " / " + recorder.maxRecordingTime + qsTr(" 秒")
            }
        }

        Flow {
            Layout.fillWidth: true
            spacing: 10

            FluButton {
                objectName: "recordButton"
                text: recorder.isRecording ? qsTr("停止录音") : qsTr("开始录音")
                iconSource: recorder.isRecording ? FluentIcons.Stop : FluentIcons.Microphone
                highlighted: true
                enabled: !recorder.isSending
                onClicked: window.toggleRecording()
            }

            FluButton {
                objectName: "playButton"
                text: recorder.isPlaying ? qsTr("停止播放") : qsTr("播放录音")
                iconSource: recorder.isPlaying ? FluentIcons.Stop : FluentIcons.Play
                enabled: window.hasRecording
                onClicked: window.togglePlaying()
            }

            FluButton {
                objectName: "clearButton"
                text: qsTr("清空录音")
                iconSource: FluentIcons.Delete
                enabled: window.hasRecording
                onClicked: window.clearRecording()
            }

            FluButton {
                objectName: "sendButton"
                text: qsTr("发送")
                iconSource: FluentIcons.Send
                enabled: window.hasRecording
                onClicked: window.send()
            }
        }

        FluText {
            text: qsTr("提示：建议录音时长不超过60秒。")
            textColor: FluTheme.fontSecondaryColor
        }

        FluProgressBar {
            id: progress

            objectName: "progressBar"
            Layout.fillWidth: true
            from: 0
            to: 1
            visible: recorder.isRecording || recorder.isSending
        }

        Item {
            Layout.fillHeight: true
        }
    }
}
