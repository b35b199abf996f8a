import QtQuick
import FluentUI

// A window that shows one camera: modal, one at a time, maximised, and given its title,
// size and the ids of its records by the route's argument.
FluWindow {
    id: window

    // What fetches the window's records: an object with `ask(args)`.
    property var recordSource: null

    width: 1000
    height: 625
    minimumWidth: 500
    minimumHeight: 312
    modality: Qt.ApplicationModal
    launchMode: FluWindowType.SingleInstance
    Component.onCompleted: window.showMaximized()
    onInitArgument: argument => {
        window.title = argument.title || ""
        if (argument.width && argument.height) {
            window.width = argument.width
            window.height = argument.height
        }
        if (window.recordSource)
            window.recordSource.ask(argument.args || {})
    }
}
