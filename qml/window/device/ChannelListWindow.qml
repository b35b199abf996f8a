import QtQuick
import QtQuick.Layouts
import FluentUI
import "qrc:/qml/component"
import "qrc:/qml/global"

// The channels of one video server, each to be watched live or played back.
FluWindow {
    id: window

    property string nvrId: ""
    readonly property alias browser: browser

    function titleOf(record) {
        return (record.enterpriseName || "") + ":" + (record.channelName || "")
    }

    function clear() {
        keywordBox.text = ""
        statusBox.currentIndex = 0
    }

    width: 900
    height: 800
    minimumWidth: 720
    minimumHeight: 400
    modality: Qt.ApplicationModal
    launchMode: FluWindowType.SingleInstance

    onInitArgument: argument => {
        window.title = argument.title || ""
        if (argument.width && argument.height) {
            window.width = argument.width
            window.height = argument.height
        }
        if (argument.args && argument.args.nvrId !== undefined) {
            window.nvrId = String(argument.args.nvrId)
            browser.search()
        }
    }

    RecordBrowser {
        id: browser

        anchors.fill: parent
        anchors.margins: 10
        url: GlobalModel.getDeviceChannelPage
        sidx: "Channel"
        sord: "asc"
        rowHeight: 35
        continuousRowNumbers: false
        noSelectionText: qsTr("请先选择一个视频服务器")
        filters: ({ nvrId: window.nvrId, keywords: keywordBox.text.trim(), onLine: statusBox.currentValue })
        keyOf: record => record.cameraId
        rowOf: record => ({
            channel: record.channel,
            channelName: record.channelName,
            ip: record.ip,
            lastHeart: CameraHelper.formatDateTime(record.lastHeart),
            onLine: browser.onlineState(record)
        })
        columns: [
            { title: qsTr("通道号"), dataIndex: "channel", width: 60, minimumWidth: 60 },
            { title: qsTr("名称"), dataIndex: "channelName", width: 265 },
            { title: qsTr("IP"), dataIndex: "ip", width: 150 },
            { title: qsTr("最后心跳"), dataIndex: "lastHeart", width: 180 },
            { title: qsTr("状态"), dataIndex: "onLine", width: 100 }
        ]
        actions: [
            { text: qsTr("实时视频"), iconSource: FluentIcons.Video, trigger: record => FluRouter.navigate("/PlayCameraWindow", {
                  title: qsTr("实时视频 - ") + window.titleOf(record), args: { cameraId: record.cameraId, nvrId: window.nvrId },
                  width: 1000, height: 580 }) },
            { text: qsTr("视频回放"), iconSource: FluentIcons.History, trigger: record => FluRouter.navigate("/PlayBackWindow", {
                  title: qsTr("视频回放 - ") + window.titleOf(record), args: { cameraId: record.cameraId, nvrId: window.nvrId },
                  width: 1200, height: 700 }),
              unavailableFor: record => CameraHelper.replayUnavailableReason(record) }
        ]

        FluFrame {
            Layout.fillWidth: true
            implicitHeight: 55

            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: 12
                anchors.rightMargin: 12
                spacing: 10

                FluText { text: qsTr("关键字:") }

                FluTextBox {
                    id: keywordBox

                    objectName: "keywordBox"
                    Layout.fillWidth: true
                    placeholderText: qsTr("请输入名称、IP等关键字")
                    onAccepted: browser.search()
                }

                FluText { text: qsTr("状态:") }

                StatusBox {
                    id: statusBox

                    objectName: "statusBox"
                }

                FluButton {
                    objectName: "searchButton"
                    text: qsTr("搜索")
                    highlighted: true
                    enabled: !browser.busy
                    onClicked: browser.search()
                }

                FluButton {
                    objectName: "clearButton"
                    text: qsTr("清空")
                    onClicked: window.clear()
                }
            }
        }
    }
}
