import QtQuick
import QtQuick.Layouts
import FluentUI

// One framed row of the settings page; its items stand side by side.
FluFrame {
    id: control

    default property alias content: row.data

    Layout.fillWidth: true
    // Clear of the page's scroll bar.
    Layout.rightMargin: 6
    padding: 14

    RowLayout {
        id: row

        anchors.fill: parent
        spacing: 12
    }
}
