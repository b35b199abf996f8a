import QtQuick
import QtQuick.Layouts
import FluentUI

// One framed row of the settings page; its items stand side by side.
FluFrame {
    id: control

    default property alias content: row.data

    Layout.fillWidth: true
    Layout.leftMargin: 10
    Layout.rightMargin: 10
    padding: 14

    RowLayout {
        id: row

        anchors.fill: parent
        spacing: 12
    }
}
