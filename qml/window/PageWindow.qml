import QtQuick
import FluentUI

// One screen of the navigation pane in a window of its own, titled after its item.
FluWindow {
    id: window

    width: 800
    height: 600
    minimumWidth: 520
    minimumHeight: 200
    launchMode: FluWindowType.SingleInstance

    onInitArgument: argument => {
        window.title = argument.title || ""
        loader.url = argument.url || ""
    }

    FluLoader {
        id: loader

        objectName: "pageLoader"
        anchors.fill: parent
        anchors.margins: 4
        animationEnabled: false
    }
}
