import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import FluentUI

// A column of panels beside the video that scrolls when the window is too short for it,
// instead of pushing the rest of the screen out of the window.
Flickable {
    id: control

    default property alias content: column.data
    property int spacing: 4

    contentWidth: control.width
    contentHeight: column.height
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    interactive: column.implicitHeight > control.height

    // While panels lie out of sight the bar stays, so nobody takes the column for whole.
    T.ScrollBar.vertical: FluScrollBar {
        id: scrollBar

        objectName: "sidePanelScrollBar"
        policy: scrollBar.size < 1 ? T.ScrollBar.AlwaysOn : T.ScrollBar.AsNeeded
    }

    ColumnLayout {
        id: column

        width: control.width
        height: Math.max(control.height, column.implicitHeight)
        spacing: control.spacing
    }
}
