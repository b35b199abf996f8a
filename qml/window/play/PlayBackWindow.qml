import QtQuick
import FluentUI
import "qrc:/qml/component"
import "qrc:/qml/Player"
import "qrc:/qml/global"

// One camera replayed, today unless another day is chosen on its timeline.
FluWindow {
    id: window

    readonly property alias nvrId: records.nvrId
    readonly property alias cameraId: records.cameraId
    readonly property alias server: records.server
    readonly property alias camera: records.camera
    // The day and start the pane replays.
    readonly property alias selectedDate: pane.selectedDate
    readonly property alias selectedStartTime: pane.selectedStartTime
    readonly property alias pane: pane

    width: 1000
    height: 625
    minimumWidth: 500
    minimumHeight: 312
    modality: Qt.ApplicationModal
    launchMode: FluWindowType.SingleInstance
    Component.onCompleted: window.showMaximized()
    Component.onDestruction: pane.stop()
    onInitArgument: argument => {
        window.title = argument.title || ""
        if (argument.width && argument.height) {
            window.width = argument.width
            window.height = argument.height
        }
        records.ask(argument.args || {})
    }

    CameraRecords {
        id: records

        serverRefusalText: "数据视频服务器失败: "
        serverFailureText: "获取视频服务器数据失败:"
        cameraRefusalText: "数据通道失败: "
        cameraFailureText: "获取通道数据失败:"
        onComplete: (server, camera) => pane.playBack(...PlayerArguments.live("playBackWindow", server, camera))
    }

    QPlayBack {
        id: pane

        objectName: "playBackPane"
        anchors.fill: parent
        showTitleBar: false
    }
}
