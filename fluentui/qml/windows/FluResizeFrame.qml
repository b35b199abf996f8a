import QtQuick
import FluentUI

// Edges and corners of a frameless window that hand the resize to the system.
Item {
    id: control

    property int border: 5

    component Edge: MouseArea {
        property int edges: 0

        hoverEnabled: true
        onPressed: control.Window.window.startSystemResize(edges)
    }

    Edge { x: control.border; width: parent.width - 2 * control.border; height: control.border; edges: Qt.TopEdge; cursorShape: Qt.SizeVerCursor }
    Edge { x: control.border; y: parent.height - control.border; width: parent.width - 2 * control.border; height: control.border; edges: Qt.BottomEdge; cursorShape: Qt.SizeVerCursor }
    Edge { y: control.border; width: control.border; height: parent.height - 2 * control.border; edges: Qt.LeftEdge; cursorShape: Qt.SizeHorCursor }
    Edge { x: parent.width - control.border; y: control.border; width: control.border; height: parent.height - 2 * control.border; edges: Qt.RightEdge; cursorShape: Qt.SizeHorCursor }
    Edge { width: control.border; height: control.border; edges: Qt.TopEdge | Qt.LeftEdge; cursorShape: Qt.SizeFDiagCursor }
    Edge { x: parent.width - control.border; width: control.border; height: control.border; edges: Qt.TopEdge | Qt.RightEdge; cursorShape: Qt.SizeBDiagCursor }
    Edge { y: parent.height - control.border; width: control.border; height: control.border; edges: Qt.BottomEdge | Qt.LeftEdge; cursorShape: Qt.SizeBDiagCursor }
    Edge { x: parent.width - control.border; y: parent.height - control.border; width: control.border; height: control.border; edges: Qt.BottomEdge | Qt.RightEdge; cursorShape: Qt.SizeFDiagCursor }
}
