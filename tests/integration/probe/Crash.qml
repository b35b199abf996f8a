import QtQml

// Crashes unless started on a crash notice; the relaunched copy reports its argument.
QtObject {
    property Timer timer: Timer {
        running: true
        interval: 0
        onTriggered: {
            const args = Qt.application.arguments
            if (args.length >= 2 && args[1].startsWith("-crashed=")) {
                console.info("probe relaunched: " + args[1])
                Qt.exit(0)
            } else {
                AppInfo.testCrash()
            }
        }
    }
}
