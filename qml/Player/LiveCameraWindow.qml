import QtQuick
import FluentUI
import "../component"
import "../global"

// One camera live, with the PTZ panel over the video on a double click. The window that
// builds on it fetches the camera and answers the pane's call for a replay.
CameraWindow {
    id: window

    property bool ptzShown: false
    readonly property alias pane: pane
    readonly property alias ptzPanel: ptzPanel

    signal playbackRequested()

    Component.onDestruction: pane.close()

    QPlayCamera {
        id: pane

        objectName: "cameraPane"
        anchors.fill: parent
        showTitleBar: false
        onMouseDoubleClicked: window.ptzShown = !window.ptzShown
        onPlaybackRequested: window.playbackRequested()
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
