import QtQuick
import "qrc:/qml/component"
import "qrc:/qml/Player"
import "qrc:/qml/global"

// A supervision camera replayed: the camera is its own recorder, so one record is enough.
PlaybackCameraWindow {
    id: window

    readonly property alias cameraId: records.cameraId
    readonly property alias camera: records.camera

    recordSource: records

    CameraRecords {
        id: records

        cameraUrl: GlobalModel.getOrgCameraEntity
        ownServer: true
        cameraRefusalText: "数据通道失败:"
        cameraFailureText: "数据通道失败:"
        onComplete: (server, camera) => window.pane.playBack(...PlayerArguments.replay("supervisionBack", server, camera))
    }
}
