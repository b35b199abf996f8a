import QtQuick
import FluentUI
import "qrc:/qml/component"
import "qrc:/qml/Player"
import "qrc:/qml/global"

// An enterprise camera live: its recorder and its channel are asked for apart.
LiveCameraWindow {
    id: window

    readonly property alias nvrId: records.nvrId
    readonly property alias cameraId: records.cameraId
    readonly property alias server: records.server
    readonly property alias camera: records.camera

    recordSource: records
    onPlaybackRequested: FluRouter.navigate("/PlayBackWindow", { title: qsTr("视频回放 - ") + window.pane._channelName,
                                                                args: { nvrId: window.pane._nvrid, cameraId: window.pane._cameraid },
                                                                width: 1200, height: 700 })

    CameraRecords {
        id: records

        serverRefusalText: "获取设备失败: "
        cameraRefusalText: "获取通道失败: "
        onComplete: (server, camera) => window.pane.play(...PlayerArguments.live("cameraWindow", server, camera))
    }
}
