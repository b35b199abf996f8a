import QtQuick
import QtQuick.Layouts
import FluentUI
import "qrc:/qml/global"
import "qrc:/qml/component"

// The user's choices, applied at once. Title bar and language take effect only after a
// restart, which the page offers.
ScrollablePage {
    id: page

    title: qsTr("设置")
    spacing: 20

    QtObject {
        id: internal

        property bool checkingUpdate: false
        readonly property var darkModes: [FluThemeType.System, FluThemeType.Light, FluThemeType.Dark]
        readonly property var displayModes: [FluNavigationViewType.Open, FluNavigationViewType.Compact,
            FluNavigationViewType.Minimal, FluNavigationViewType.Auto]
    }

    FluEvent {
        name: "checkUpdateFinish"
        onTriggered: internal.checkingUpdate = false
    }

    FluContentDialog {
        id: restartDialog

        objectName: "restartDialog"
        title: qsTr("友情提醒")
        message: qsTr("此操作需要重启程序才能生效，是否重新启动?")
        negativeText: qsTr("取消")
        positiveText: qsTr("确定")
        onPositiveClicked: FluRouter.exit(931)
    }

    SettingsRow {
        FluText {
            text: qsTr("当前版本")
            font: FluTextStyle.BodyStrong
        }

        FluText {
            objectName: "versionText"
            text: " v" + AppInfo.version
            Layout.fillWidth: true
        }

        FluLoadingButton {
            objectName: "checkUpdateButton"
            text: qsTr("检查更新")
            loading: internal.checkingUpdate
            onClicked: {
                internal.checkingUpdate = true
                FluEventBus.post("checkUpdate", {})
            }
        }
    }

    SettingsRow {
        FluCheckBox {
            id: systemAppBarBox

            objectName: "systemAppBarBox"
            text: qsTr("使用系统应用栏")
            checked: FluApp.useSystemAppBar
            onClicked: {
                FluApp.useSystemAppBar = systemAppBarBox.checked
                restartDialog.open()
            }
        }
    }

    SettingsRow {
        FluCheckBox {
            id: immersiveAppBarBox

            objectName: "immersiveAppBarBox"
            text: qsTr("沉浸式应用栏")
            enabled: !!page.Window.window && page.Window.window.fitsAppBarWindows !== undefined
            checked: immersiveAppBarBox.enabled && page.Window.window.fitsAppBarWindows
            onClicked: page.Window.window.fitsAppBarWindows = immersiveAppBarBox.checked
        }
    }

    SettingsRow {
        FluCheckBox {
            id: restoreViewBox

            objectName: "restoreViewBox"
            text: qsTr("启动时恢复上次画面")
            checked: LastView.restoreEnabled()
            onClicked: LastView.setRestoreEnabled(restoreViewBox.checked)
        }
    }

    SettingsChoice {
        objectName: "darkModeChoice"
        title: qsTr("夜间模式")
        choices: [qsTr("跟随系统"), qsTr("浅色"), qsTr("深色")]
        currentIndex: internal.darkModes.indexOf(FluTheme.darkMode)
        onChosen: index => FluTheme.darkMode = internal.darkModes[index]
    }

    SettingsChoice {
        objectName: "displayModeChoice"
        title: qsTr("导航视图")
        choices: [qsTr("开放"), qsTr("紧凑"), qsTr("极简"), qsTr("自动")]
        currentIndex: internal.displayModes.indexOf(GlobalModel.displayMode)
        onChosen: index => GlobalModel.displayMode = internal.displayModes[index]
    }

    SettingsChoice {
        objectName: "languageChoice"
        title: qsTr("语言")
        choices: TranslateHelper.languages
        // In the language itself, so anyone finds their own.
        label: code => {
            const locale = Qt.locale(code)
            return locale.nativeLanguageName ? locale.nativeLanguageName + " (" + locale.nativeTerritoryName + ")" : code
        }
        currentIndex: TranslateHelper.languages.indexOf(TranslateHelper.current)
        onChosen: index => {
            if (TranslateHelper.current === TranslateHelper.languages[index])
                return
            TranslateHelper.current = TranslateHelper.languages[index]
            restartDialog.open()
        }
    }
}
