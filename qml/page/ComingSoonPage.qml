import QtQuick
import FluentUI

// Stands in, through the resources, for every screen of the navigation pane that is
// not built yet, so the pane is whole from the start.
FluPage {
    id: page

    header: null

    FluText {
        anchors.centerIn: parent
        text: qsTr("该功能即将上线")
        font: FluTextStyle.Subtitle
    }
}
