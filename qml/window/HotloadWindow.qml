import QtQuick
import FluentUI
import Norvale 1.0

// Shows a QML document dragged onto it and shows it afresh whenever the file changes, so
// a screen can be worked on without restarting the program.
FluWindow {
    id: window

    width: 800
    height: 600
    minimumWidth: 520
    minimumHeight: 200
    launchMode: FluWindowType.SingleTask
    title: "Hot Loader"

    // Only QML documents are taken; plain text names a file without its scheme.
    function fileOfDrag(urls, text) {
        if (urls && urls.length > 0)
            return String(urls[0])
        if (!text)
            return ""
        return (text.startsWith("/") ? "file://" : "file:///") + text
    }

    // Documents of this machine only: one from a server would run that server's code here.
    function accepts(url) {
        return /^file:\/\/\//i.test(url) && url.endsWith(".qml")
    }

    // Returns whether the file was taken.
    function open(url) {
        if (!window.accepts(url))
            return false
        internal.url = url
        watcher.path = url
        internal.reload()
        return true
    }

    QtObject {
        id: internal

        property string url: ""
        property string error: ""
        property var shown: null
        // Each load asks for the file under a new address: the engine keeps what it compiled.
        property int generation: 0

        function reload() {
            if (internal.shown)
                internal.shown.destroy()
            internal.shown = null
            internal.generation += 1
            const component = Qt.createComponent(internal.url + "?generation=" + internal.generation)
            if (component.status !== Component.Ready) {
                internal.error = component.errorString()
                return
            }
            internal.error = ""
            internal.shown = component.createObject(container)
            if (internal.shown === null)
                internal.error = qsTr("The document did not create an item")
        }
    }

    FileWatcher {
        id: watcher

        onFileChanged: internal.reload()
    }

    Item {
        id: container

        objectName: "container"
        anchors.fill: parent
    }

    FluText {
        objectName: "hint"
        anchors.centerIn: parent
        visible: internal.url === ""
        text: qsTr("Drag in a qml file")
        font: FluTextStyle.Title
    }

    FluText {
        objectName: "errorText"
        anchors.fill: parent
        anchors.margins: 20
        visible: internal.error !== ""
        text: internal.error
        textColor: "red"
        wrapMode: Text.WrapAnywhere
        verticalAlignment: Text.AlignTop
    }

    DropArea {
        anchors.fill: parent
        onEntered: drag => drag.accepted = window.accepts(window.fileOfDrag(drag.urls, drag.text))
        onDropped: drop => window.open(window.fileOfDrag(drop.urls, drop.text))
    }
}
