import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import FluentUI

// A page whose items stand in one column that scrolls vertically when it is taller
// than the page.
ContentPage {
    id: control

    property bool autoResetScroll: false
    property alias spacing: column.spacing
    default property alias content: column.data

    function resetScroll() {
        flickable.contentY = 0
    }

    onActivated: {
        if (control.autoResetScroll)
            control.resetScroll()
    }

    Flickable {
        id: flickable

        anchors.fill: parent
        clip: true
        contentWidth: width
        contentHeight: column.implicitHeight
        boundsBehavior: Flickable.StopAtBounds
        T.ScrollBar.vertical: FluScrollBar {}

        ColumnLayout {
            id: column

            width: flickable.width
            spacing: 0
        }
    }
}
