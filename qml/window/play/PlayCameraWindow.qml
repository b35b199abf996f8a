import QtQuick
import FluentUI
import "qrc:/qml/component"
import "qrc:/qml/Player"
import "qrc:/qml/global"

// One camera live, with the PTZ panel over the video on a double click.
FluWindow {
    id: window

    property string nvrId: ""
    property string cameraId: ""
    property var server: null
    property var camera: null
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
        const args = argument.args || {}
        internal.ask(args.nvrId, "nvrId", "server", serverQuery, GlobalModel.getDeviceEntity)
        internal.ask(args.cameraId, "cameraId", "camera", cameraQuery, GlobalModel.getChannelEntity)
    }

    QtObject {
        id: internal

        // A new id forgets the record it had and asks for the new one.
        function ask(id, idProperty, recordProperty, query, url) {
            if (id === undefined || String(id) === window[idProperty])
                return
            window[idProperty] = String(id)
            window[recordProperty] = null
            query.send(BackendApi.entityUrl(url, window[idProperty]), {}, {})
        }

        function playWhenComplete() {
            if (!window.server || !window.camera || String(window.server.nvrId) !== window.nvrId
                    || String(window.camera.cameraId) !== window.cameraId)
                return
            pane.play(...PlayerArguments.live("cameraWindow", window.server, window.camera))
        }
    }

    EntityQuery {
        id: serverQuery

        refusalText: "获取设备失败: "
        onRecord: data => {
            window.server = data
            internal.playWhenComplete()
        }
    }

    EntityQuery {
        id: cameraQuery

        refusalText: "获取通道失败: "
        onRecord: data => {
            window.camera = data
            internal.playWhenComplete()
        }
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
