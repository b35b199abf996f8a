import QtQuick
import "qrc:/qml/component"
import "qrc:/qml/Player"
import "qrc:/qml/global"

// An enterprise camera replayed: its recorder and its channel are asked for apart.
PlaybackCameraWindow {
    id: window

    readonly property alias nvrId: records.nvrId
    readonly property alias cameraId: records.cameraId
    readonly property alias server: records.server
    readonly property alias camera: records.camera

    recordSource: records

    CameraRecords {
        id: records

        serverRefusalText: "数据视频服务器失败: "
        serverFailureText: "获取视频服务器数据失败:"
        cameraRefusalText: "数据通道失败: "
        cameraFailureText: "获取通道数据失败:"
        onComplete: (server, camera) => window.pane.playBack(...PlayerArguments.replay("playBackWindow", server, camera))
    }
}
