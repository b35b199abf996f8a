import QtQuick
import FluentUI
import Norvale 1.0

// "下载": a range of the replayed day's recordings saved as an MP4 file, with its progress
// and a way to call it off. The range starts as the hour the pane shows.
FluContentDialog {
    id: control

    property string day: ""
    property string cameraName: ""
    // What the pane's player was started with: recorder id, camera id, vendor type,
    // address, port, user, password and channel.
    property var camera: []
    property string beginTime: "00:00:00"
    property string endTime: "01:00:00"
    readonly property alias download: download
    readonly property string statusText: internal.statusText
    readonly property bool statusIsError: internal.statusIsError

    // Opens the dialog for the hour that holds `minutes` of the day.
    function openAt(minutes) {
        const hour = Math.min(23, Math.max(0, Math.floor(minutes / 60)))
        const pad = n => (n < 10 ? "0" : "") + n
        control.beginTime = pad(hour) + ":00:00"
        control.endTime = hour === 23 ? "23:59:59" : pad(hour + 1) + ":00:00"
        internal.show("", false)
        control.open()
    }

    function startDownload() {
        if (download.running)
            return
        const begin = control.day + " " + control.beginTime
        const end = control.day + " " + control.endTime
        const problem = download.check(begin, end)
        if (problem !== "") {
            internal.show(problem, true)
            return
        }
        internal.show(qsTr("正在下载..."), false)
        download.start(...control.camera, control.cameraName, begin, end)
    }

    objectName: "recordingDownloadDialog"
    title: qsTr("下载录像")
    implicitWidth: 440
    autoClose: false
    positiveText: qsTr("下载")
    buttonFlags: download.running ? FluContentDialogType.NegativeButton
                                  : FluContentDialogType.NegativeButton | FluContentDialogType.PositiveButton
    negativeText: download.running ? qsTr("取消下载") : qsTr("关闭")
    onPositiveClicked: control.startDownload()
    onNegativeClicked: download.running ? download.cancel() : control.close()

    contentDelegate: Component {
        Column {
            id: content

            spacing: 12

            FluText {
                width: content.width
                text: qsTr("日期: ") + control.day + "    " + control.cameraName
                elide: Text.ElideRight
            }

            Row {
                spacing: 8

                FluText {
                    anchors.verticalCenter: beginBox.verticalCenter
                    text: qsTr("开始")
                }

                FluTextBox {
                    id: beginBox

                    objectName: "downloadBegin"
                    width: 120
                    text: control.beginTime
                    inputMask: "99:99:99"
                    onTextEdited: control.beginTime = beginBox.text
                }

                FluText {
                    anchors.verticalCenter: beginBox.verticalCenter
                    text: qsTr("结束")
                }

                FluTextBox {
                    id: endBox

                    objectName: "downloadEnd"
                    width: 120
                    text: control.endTime
                    inputMask: "99:99:99"
                    onTextEdited: control.endTime = endBox.text
                }
            }

            Row {
                id: progressRow

                spacing: 8
                visible: download.running || download.percent > 0

                FluProgressBar {
                    objectName: "downloadProgress"
                    width: 300
                    anchors.verticalCenter: progressRow.verticalCenter
                    from: 0
                    to: 100
                    value: download.percent
                }

                FluText {
                    objectName: "downloadPercent"
                    anchors.verticalCenter: progressRow.verticalCenter
                    text: download.percent + "%"
                }
            }

            FluText {
                objectName: "downloadStatus"
                width: content.width
                text: internal.statusText
                color: internal.statusIsError ? (FluTheme.dark ? "#FF99A4" : "#C42B1C") : FluTheme.fontPrimaryColor
                wrapMode: Text.Wrap
                visible: internal.statusText !== ""
            }
        }
    }

    QtObject {
        id: internal

        property string statusText: ""
        property bool statusIsError: false

        function show(text, isError) {
            internal.statusText = text
            internal.statusIsError = isError
        }
    }

    RecordingDownload {
        id: download

        onSaved: (path, note) => internal.show(qsTr("录像已保存: ") + path + (note !== "" ? "\n" + note : ""), false)
        onFailed: message => internal.show(message, true)
    }
}
