import QtQml

QtObject {
    property Timer timer: Timer {
        running: true
        interval: 0
        onTriggered: {
            console.info("probe started, language " + TranslateHelper.current)
            Qt.exit(0)
        }
    }
}
