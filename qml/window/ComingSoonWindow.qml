import QtQuick
import FluentUI

// Stands in, through the resources, for every window that is not built yet, so each
// route opens something and says so.
FluWindow {
    id: window

    width: 600
    height: 400

    onInitArgument: argument => window.title = argument.title || ""

    FluText {
        anchors.centerIn: parent
        text: qsTr("该功能即将上线")
        font: FluTextStyle.Subtitle
    }
}
