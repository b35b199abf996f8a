import QtQuick
import FluentUI
import "qrc:/qml/component"
import "qrc:/qml/Player"
import "qrc:/qml/global"

// A supervision camera live: the camera is its own recorder, so one record is enough.
LiveCameraWindow {
    id: window

    readonly property alias cameraId: records.cameraId
    readonly property alias camera: records.camera

    recordSource: records
    onPlaybackRequested: FluRouter.navigate("/PlayOrgBackWindow", { title: qsTr("视频回放 - ") + window.pane._channelName,
                                                                   args: { cameraId: window.pane._cameraid },
                                                                   width: 1200, height: 700 })

    CameraRecords {
        id: records

        cameraUrl: GlobalModel.getOrgCameraEntity
        ownServer: true
        cameraRefusalText: "数据摄像头失败:"
        cameraFailureText: "数据摄像头失败:"
        onComplete: (server, camera) => window.pane.play(...PlayerArguments.live("supervisionLive", server, camera))
    }
}
