import QtQuick
import FluentUI
import "qrc:/qml/component"
import "qrc:/qml/Player"
import "qrc:/qml/global"

// One camera live, with the PTZ panel over the video on a double click.
FluWindow {
    id: window

    readonly property alias nvrId: records.nvrId
    readonly property alias cameraId: records.cameraId
    readonly property alias server: records.server
    readonly property alias camera: records.camera
    property bool ptzShown: false
    readonly property alias pane: pane
    readonly property alias ptzPanel: ptzPanel

    width: 1000
    height: 625
    minimumWidth: 500
    minimumHeight: 312
    modality: Qt.ApplicationModal
    launchMode: FluWindowType.SingleInstance
    Component.onCompleted: window.showMaximized()
    Component.onDestruction: pane.close()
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

        serverRefusalText: "获取设备失败: "
        cameraRefusalText: "获取通道失败: "
        onComplete: (server, camera) => pane.play(...PlayerArguments.live("cameraWindow", server, camera))
    }

    QPlayCamera {
        id: pane

        objectName: "cameraPane"
        anchors.fill: parent
        showTitleBar: false
        onMouseDoubleClicked: window.ptzShown = !window.ptzShown
        onPlaybackRequested: FluRouter.navigate("/PlayBackWindow", { title: qsTr("视频回放 - ") + pane._channelName,
                                                                    args: { nvrId: pane._nvrid, cameraId: pane._cameraid },
                                                                    width: 1200, height: 700 })
    }

    PtzPanel {
        id: ptzPanel

        objectName: "ptzOverlay"
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        // The pane's tool bar stays reachable below it.
        anchors.bottomMargin: 36
        width: 200
        visible: window.ptzShown
        surfaceOpacity: 0.85
        closable: true
        showIris: true
        focusMinusCode: PTZ.ptzFocusNear
        focusPlusCode: PTZ.ptzFocusFar
        target: pane
        onCloseRequested: window.ptzShown = false
    }
}
