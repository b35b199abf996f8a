import QtQuick
import QtMultimedia
import Norvale 1.0
import "../global"

// A pane's picture, stretched over the pane: Qt's video output where a GPU draws the
// window, our own scaled images where the window is drawn in software.
Item {
    id: control

    readonly property var videoSink: loader.item ? loader.item.videoSink : null
    // Whether anyone can see the picture: not while another pane is shown alone, nor while
    // the window is minimised or hidden.
    readonly property bool seen: control.visible && control.Window.visibility !== Window.Minimized
                                 && control.Window.visibility !== Window.Hidden
    // The digital zoom: a view on this same output, magnified and moved, kept inside the pane.
    property var view: PaneZoom.whole

    clip: control.view.scale > 1

    Loader {
        id: loader

        anchors.fill: parent
        sourceComponent: RenderingBackend.software ? softwareOutput : videoOutput
        transform: [
            Scale {
                xScale: control.view.scale
                yScale: control.view.scale
            },
            Translate {
                x: control.view.x
                y: control.view.y
            }
        ]
    }

    // Qt's output owns its sink and cannot close the sink's gate itself: its guard does,
    // before the output goes.
    Component {
        id: videoOutput

        VideoSinkGuard {
            videoSink: qtOutput.videoSink

            VideoOutput {
                id: qtOutput

                anchors.fill: parent
                fillMode: VideoOutput.Stretch
            }
        }
    }

    Component {
        id: softwareOutput

        SoftwareVideoOutput {}
    }
}
