import QtQuick
import FluentUI

// Shows the key sequence it was opened for.
FluWindow {
    id: window

    width: 250
    height: 250
    fixSize: true
    launchMode: FluWindowType.SingleInstance
    title: qsTr("Hotkey")

    onInitArgument: argument => sequenceText.text = argument.sequence || ""

    FluText {
        id: sequenceText

        objectName: "sequenceText"
        anchors.centerIn: parent
        font: FluTextStyle.Title
        textColor: FluTheme.primaryColor
    }
}
