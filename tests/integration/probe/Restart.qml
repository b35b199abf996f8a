import QtQml

// First run: remember it and ask for a restart. The restarted copy reports its arguments.
QtObject {
    property Timer timer: Timer {
        running: true
        interval: 0
        onTriggered: {
            if (SettingsHelper.getValue("probeRestarted", false) === false) {
                SettingsHelper.saveValue("probeRestarted", true)
                Qt.exit(931)
            } else {
                console.info("probe arguments: " + JSON.stringify(Qt.application.arguments))
                Qt.exit(0)
            }
        }
    }
}
