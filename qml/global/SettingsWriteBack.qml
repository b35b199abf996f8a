import QtQuick
import FluentUI

// Keeps the user's lasting choices in the settings file as they change: theme, title bar
// and language are read back at the next start.
QtObject {
    id: writeBack

    readonly property Connections theme: Connections {
        target: FluTheme

        function onDarkModeChanged() {
            SettingsHelper.saveDarkMode(FluTheme.darkMode)
        }
    }

    readonly property Connections app: Connections {
        target: FluApp

        function onUseSystemAppBarChanged() {
            SettingsHelper.saveUseSystemAppBar(FluApp.useSystemAppBar)
        }
    }

    readonly property Connections language: Connections {
        target: TranslateHelper

        function onCurrentChanged() {
            SettingsHelper.saveLanguage(TranslateHelper.current)
        }
    }
}
