import QtQuick
import QtMultimedia
import Norvale 1.0

// A pane's picture, stretched over the pane: Qt's video output where a GPU draws the
// window, our own scaled images where the window is drawn in software.
Item {
    id: control

    readonly property var videoSink: loader.item ? loader.item.videoSink : null

    Loader {
        id: loader

        anchors.fill: parent
        sourceComponent: RenderingBackend.software ? softwareOutput : videoOutput
    }

    Component {
        id: videoOutput

        VideoOutput {
            fillMode: VideoOutput.Stretch
        }
    }

    Component {
        id: softwareOutput

        SoftwareVideoOutput {}
    }
}
