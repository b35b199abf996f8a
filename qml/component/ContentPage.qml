import QtQuick
import FluentUI

// The frame every page is drawn in: a card on the window's background, in both themes.
FluPage {
    id: control

    padding: 10

    Rectangle {
        parent: control
        z: -1
        anchors.fill: parent
        radius: 5
        color: FluTheme.dark ? Qt.rgba(32 / 255, 32 / 255, 32 / 255, 1) : "white"
        border.width: 1
        border.color: FluTheme.dark ? Qt.rgba(1, 1, 1, 0.1) : Qt.rgba(0, 0, 0, 0.1)
    }
}
