import QtQuick
import QtTest
import FluentUI
import NorvaleTest 1.0
import "data/Toasts.js" as Toasts
import "data/Warnings.js" as Warnings

// The window a relaunch after a crash opens. Renders it in both themes to crash-*.png
// beside the test.
TestCase {
    id: testCase

    property var window: null

    name: "CrashWindow"
    when: windowShown

    function initTestCase() {
        FluTheme.animationEnabled = false
        FluRouter.routes = { "/crash": "qrc:/qml/window/CrashWindow.qml" }
    }

    function init() {
        testCase.failOnWarning(Warnings.failing)
        testCase.window = FluRouter.navigate("/crash", { crashFilePath: files.path("crash_20261213_010203.dmp") })
        testCase.verify(testCase.window !== null)
        testCase.tryVerify(() => testCase.window.visible)
        // The first click into a window that is not active yet gets lost.
        testCase.window.requestActivate()
        testCase.tryVerify(() => testCase.window.active)
    }

    // Closing the window ends the program, which takes every routed window away.
    function cleanup() {
        FluRouter.windows("/crash").forEach(window => window.close())
        testCase.tryCompare(FluRouter.windows("/crash"), "length", 0)
        routerExit.forget()
    }

    function part(name) {
        return testCase.findChild(testCase.window.contentItem, name)
    }

    function test_looks() {
        const window = testCase.window
        testCase.compare(window.title, "Friendly Reminder")
        testCase.compare([window.width, window.height], [300, 400])
        testCase.verify(window.fixSize)
        testCase.verify(!window.showMinimize)
        testCase.verify(window.stayTop)
        testCase.compare(window.crashFilePath, files.path("crash_20261213_010203.dmp"))
        testCase.compare(testCase.part("reportButton").text, "Report Logs")
        testCase.compare(testCase.part("restartButton").text, "Restart Program")
    }

    function test_reportLogsOfAVanishedDumpSaysSo() {
        testCase.mouseClick(testCase.part("reportButton"))
        testCase.compare(Toasts.lastIn(testCase.window), "The crash report no longer exists: " + files.path("crash_20261213_010203.dmp"))
        testCase.verify(!FluRouter.exiting)
    }

    function test_ending_data() {
        return [
            { tag: "restart", act: () => testCase.mouseClick(testCase.part("restartButton")), code: 931 },
            { tag: "any other close ends the program", act: () => testCase.window.close(), code: 0 }
        ]
    }

    function test_ending(data) {
        data.act()
        testCase.verify(FluRouter.exiting)
        testCase.compare(FluRouter.exitCode, data.code)
    }

    function test_screenshots_data() {
        return [
            { tag: "light", mode: FluThemeType.Light },
            { tag: "dark", mode: FluThemeType.Dark }
        ]
    }

    function test_screenshots(data) {
        FluTheme.darkMode = data.mode
        testCase.wait(100)
        let saved = false
        testCase.window.contentItem.grabToImage(result => saved = result.saveToFile("crash-" + data.tag + ".png"))
        testCase.tryVerify(() => saved, 10000)
        FluTheme.darkMode = FluThemeType.Light
    }

    TestFiles {
        id: files
    }

    RouterExit {
        id: routerExit
    }
}
