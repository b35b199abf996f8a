import QtQuick
import QtTest
import FluentUI
import Norvale 1.0
import NorvaleTest 1.0
import "qrc:/qml/global"
import "data/Warnings.js" as Warnings

// The settings page inside the real main window (which answers its update check), with the
// write-back that the root document runs, so saved choices can be read as the next start
// reads them. Renders the page in both themes to settings-*.png beside the test.
TestCase {
    id: testCase

    property var window: null
    property var before: ({})

    name: "Settings"
    when: windowShown

    function initTestCase() {
        testCase.before = { apiBaseUrl: GlobalModel.apiBaseUrl, userToken: GlobalModel.userToken,
                            displayMode: GlobalModel.displayMode, darkMode: FluTheme.darkMode,
                            useSystemAppBar: FluApp.useSystemAppBar, language: TranslateHelper.current }
        GlobalModel.apiBaseUrl = server.url("")
        GlobalModel.userToken = "tok-settings"
        FluTheme.animationEnabled = false
        // Not routed: an exit the page asks for must not take the window away.
        const component = Qt.createComponent("qrc:/qml/window/MainWindow.qml")
        testCase.compare(component.status, Component.Ready, component.errorString())
        testCase.window = component.createObject(null)
        testCase.window.showNormal()
        // The first click into a window that is not active yet gets lost.
        testCase.window.requestActivate()
        testCase.tryVerify(() => testCase.window.active)
        finishSpy.wait(10000)
    }

    function cleanupTestCase() {
        GlobalModel.apiBaseUrl = testCase.before.apiBaseUrl
        GlobalModel.userToken = testCase.before.userToken
        GlobalModel.displayMode = testCase.before.displayMode
        FluTheme.darkMode = testCase.before.darkMode
        FluApp.useSystemAppBar = testCase.before.useSystemAppBar
        TranslateHelper.current = testCase.before.language
    }

    function init() {
        testCase.failOnWarning(Warnings.failing)
        finishSpy.clear()
        ItemsFooter.startPageByItem(testCase.settingsItem())
        testCase.tryVerify(() => testCase.page() !== null)
    }

    function cleanup() {
        const dialog = testCase.part("restartDialog")
        if (dialog && dialog.visible) {
            dialog.close()
            testCase.tryCompare(dialog, "visible", false)
        }
        routerExit.forget()
    }

    function settingsItem() {
        for (let i = 0; i < ItemsFooter.children.length; ++i) {
            if (ItemsFooter.children[i].title === "系统设置")
                return ItemsFooter.children[i]
        }
        return null
    }

    function view() {
        return testCase.findChild(testCase.window.contentItem, "navigationView")
    }

    function page() {
        const page = testCase.view().currentPage
        return page !== null && page.title === "设置" ? page : null
    }

    function part(name) {
        const page = testCase.page()
        if (name === "restartDialog") {
            for (let i = 0; page && i < page.content.length; ++i) {
                if (page.content[i].objectName === name)
                    return page.content[i]
            }
            return null
        }
        return testCase.findChild(page, name)
    }

    function choose(row, index) {
        testCase.mouseClick(testCase.findChild(testCase.part(row), "choice" + index))
    }

    function test_versionRow() {
        testCase.compare(testCase.part("versionText").text, " v" + AppInfo.version)
        testCase.compare(testCase.part("checkUpdateButton").text, "检查更新")
    }

    function test_updateCheckBusyUntilItEnds_data() {
        return [
            { tag: "answered", unreachable: false },
            { tag: "network down", unreachable: true }
        ]
    }

    function test_updateCheckBusyUntilItEnds(data) {
        const button = testCase.part("checkUpdateButton")
        if (data.unreachable)
            GlobalModel.apiBaseUrl = "http://127.0.0.1:9"
        server.hold = !data.unreachable
        testCase.mouseClick(button)
        testCase.verify(button.loading)
        testCase.verify(!button.enabled)
        if (!data.unreachable) {
            testCase.tryVerify(() => server.heldCount() === 1, 10000)
            testCase.verify(button.loading)
            server.release()
        }
        finishSpy.wait(20000)
        GlobalModel.apiBaseUrl = server.url("")
        server.hold = false
        testCase.verify(!button.loading)
        testCase.verify(button.enabled)
    }

    function test_darkMode_data() {
        return [
            { tag: "follow the system", index: 0, mode: FluThemeType.System },
            { tag: "light", index: 1, mode: FluThemeType.Light },
            { tag: "dark", index: 2, mode: FluThemeType.Dark }
        ]
    }

    function test_darkMode(data) {
        FluTheme.darkMode = data.index === 1 ? FluThemeType.Dark : FluThemeType.Light
        testCase.choose("darkModeChoice", data.index)
        testCase.compare(FluTheme.darkMode, data.mode)
        testCase.compare(testCase.part("darkModeChoice").currentIndex, data.index)
        // As the next start reads it.
        testCase.compare(SettingsHelper.getDarkMode(), data.mode)
        FluTheme.darkMode = FluThemeType.Light
    }

    function test_displayMode_data() {
        return [
            { tag: "open", index: 0, mode: FluNavigationViewType.Open },
            { tag: "compact", index: 1, mode: FluNavigationViewType.Compact },
            { tag: "minimal", index: 2, mode: FluNavigationViewType.Minimal },
            { tag: "auto", index: 3, mode: FluNavigationViewType.Auto }
        ]
    }

    function test_displayMode(data) {
        GlobalModel.displayMode = data.index === 3 ? FluNavigationViewType.Open : FluNavigationViewType.Auto
        testCase.choose("displayModeChoice", data.index)
        testCase.compare(GlobalModel.displayMode, data.mode)
        testCase.compare(testCase.view().displayMode, data.mode)
        GlobalModel.displayMode = FluNavigationViewType.Auto
    }

    function test_immersiveAppBarForThisRunOnly() {
        const box = testCase.part("immersiveAppBarBox")
        testCase.verify(box.checked)
        testCase.mouseClick(box)
        testCase.verify(!testCase.window.fitsAppBarWindows)
        testCase.mouseClick(box)
        testCase.verify(testCase.window.fitsAppBarWindows)
        testCase.wait(100)
        testCase.verify(!testCase.part("restartDialog").visible)
    }

    function test_systemAppBarIsSavedAndAsksForRestart() {
        const box = testCase.part("systemAppBarBox")
        const was = FluApp.useSystemAppBar
        testCase.mouseClick(box)
        testCase.compare(FluApp.useSystemAppBar, !was)
        testCase.compare(SettingsHelper.getUseSystemAppBar(), !was)
        testCase.tryCompare(testCase.part("restartDialog"), "visible", true)
        testCase.part("restartDialog").close()
        FluApp.useSystemAppBar = was
    }

    function test_languageAsksForRestart_data() {
        return [
            { tag: "cancel keeps the saved choice", button: "negativeButton", exitCode: -1 },
            { tag: "confirm restarts", button: "positiveButton", exitCode: 931 }
        ]
    }

    function test_languageAsksForRestart(data) {
        // The one language offered counts as another while a different one is stored.
        TranslateHelper.current = "en_US"
        testCase.choose("languageChoice", 0)
        testCase.compare(TranslateHelper.current, "zh_CN")
        testCase.compare(SettingsHelper.getLanguage(), "zh_CN")
        const dialog = testCase.part("restartDialog")
        testCase.tryCompare(dialog, "visible", true)
        testCase.compare([dialog.title, dialog.message, dialog.negativeText, dialog.positiveText],
                         ["友情提醒", "此操作需要重启程序才能生效，是否重新启动?", "取消", "确定"])
        testCase.mouseClick(testCase.findChild(dialog.contentItem, data.button))
        testCase.tryCompare(dialog, "visible", false)
        testCase.compare(FluRouter.exiting, data.exitCode >= 0)
        if (data.exitCode >= 0)
            testCase.compare(FluRouter.exitCode, data.exitCode)
        testCase.compare(TranslateHelper.current, "zh_CN")
        testCase.compare(SettingsHelper.getLanguage(), "zh_CN")
    }

    function test_languagesReadInTheirOwnLanguage() {
        testCase.compare(testCase.findChild(testCase.part("languageChoice"), "choice0").text, "简体中文 (中国)")
    }

    function test_sameLanguageAsksNothing() {
        TranslateHelper.current = "zh_CN"
        testCase.choose("languageChoice", 0)
        testCase.wait(100)
        testCase.verify(!testCase.part("restartDialog").visible)
    }

    function test_screenshots_data() {
        return [
            { tag: "light", mode: FluThemeType.Light, width: 1920, height: 1050 },
            { tag: "dark", mode: FluThemeType.Dark, width: 1920, height: 1050 },
            { tag: "light-min", mode: FluThemeType.Light, width: 800, height: 600 }
        ]
    }

    function test_screenshots(data) {
        testCase.mouseMove(testCase.window.contentItem, testCase.window.width - 5, testCase.window.height - 5)
        FluTheme.darkMode = data.mode
        testCase.window.width = data.width
        testCase.window.height = data.height
        testCase.tryCompare(testCase.window, "width", data.width)
        testCase.wait(100)
        let saved = false
        testCase.window.contentItem.grabToImage(result => saved = result.saveToFile("settings-" + data.tag + ".png"))
        testCase.tryVerify(() => saved, 10000)
        FluTheme.darkMode = FluThemeType.Light
    }

    LoopbackServer {
        id: server

        answer: JSON.stringify({ code: 200, data: { version: AppInfo.version, body: "" } })
    }

    RouterExit {
        id: routerExit
    }

    SettingsWriteBack {}

    FluEvent {
        name: "checkUpdateFinish"
        onTriggered: finishTarget.finished()
    }

    QtObject {
        id: finishTarget

        signal finished()
    }

    SignalSpy {
        id: finishSpy

        target: finishTarget
        signalName: "finished"
    }
}
