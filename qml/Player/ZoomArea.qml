import QtQuick
import "../global"

// Steers a pane's digital zoom while it is on: the wheel zooms around the cursor, dragging
// pans, a double click returns to the whole picture. A click still selects the pane.
MouseArea {
    id: control

    property var view: PaneZoom.whole

    signal paneClicked()
    signal hovered()

    function reset() {
        control.view = PaneZoom.whole
    }

    hoverEnabled: true
    cursorShape: control.pressed ? Qt.ClosedHandCursor : Qt.OpenHandCursor
    onEntered: control.hovered()
    onWheel: wheel => {
        const factor = Math.pow(1.25, wheel.angleDelta.y / 120)
        control.view = PaneZoom.zoomAt(control.view, Qt.point(wheel.x, wheel.y), factor,
                                       Qt.size(control.width, control.height))
    }
    onPressed: mouse => internal.last = Qt.point(mouse.x, mouse.y)
    onPositionChanged: mouse => {
        if (!control.pressed)
            return
        control.view = PaneZoom.panBy(control.view, mouse.x - internal.last.x, mouse.y - internal.last.y,
                                      Qt.size(control.width, control.height))
        internal.last = Qt.point(mouse.x, mouse.y)
    }
    onClicked: control.paneClicked()
    onDoubleClicked: control.reset()
    onEnabledChanged: control.reset()
    onWidthChanged: control.reset()
    onHeightChanged: control.reset()

    QtObject {
        id: internal

        property point last
    }
}
