import QtQuick

// One camera replayed, today unless another day is chosen on its timeline. The window
// that builds on it fetches the camera and starts the pane.
CameraWindow {
    id: window

    // The day and start the pane replays.
    readonly property alias selectedDate: pane.selectedDate
    readonly property alias selectedStartTime: pane.selectedStartTime
    readonly property alias pane: pane

    Component.onDestruction: pane.stop()

    QPlayBack {
        id: pane

        objectName: "playBackPane"
        anchors.fill: parent
        showTitleBar: false
    }
}
