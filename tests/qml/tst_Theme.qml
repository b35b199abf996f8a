import QtQuick
import QtTest
import FluentUI
import "data/Warnings.js" as Warnings

// The theme page in a page window, as "打开窗口" would show it. Renders it in both themes
// to theme-*.png beside the test.
TestCase {
    id: testCase

    property var window: null
    property var before: ({})

    name: "Theme"
    when: windowShown

    function initTestCase() {
        testCase.before = { accent: FluTheme.accentColor, darkMode: FluTheme.darkMode, nativeText: FluTheme.nativeText,
                            blur: FluTheme.blurBehindWindowEnabled }
        FluTheme.animationEnabled = false
        FluRouter.routes = { "/pageWindow": "qrc:/qml/window/PageWindow.qml" }
        testCase.window = FluRouter.navigate("/pageWindow", { title: "Theme", url: "qrc:/qml/page/T_Theme.qml" })
        testCase.tryVerify(() => testCase.page() !== null)
        // The first click into a window that is not active yet gets lost.
        testCase.window.requestActivate()
        testCase.tryVerify(() => testCase.window.active)
    }

    function cleanupTestCase() {
        FluTheme.accentColor = testCase.before.accent
        FluTheme.darkMode = testCase.before.darkMode
        FluTheme.nativeText = testCase.before.nativeText
        FluTheme.blurBehindWindowEnabled = testCase.before.blur
        FluTheme.animationEnabled = false
        testCase.window.close()
    }

    function init() {
        testCase.failOnWarning(Warnings.failing)
    }

    function page() {
        const loader = testCase.findChild(testCase.window.contentItem, "pageLoader")
        return loader ? loader.item : null
    }

    function test_title() {
        testCase.compare(testCase.page().title, "Theme")
    }

    function test_accentSwatches_data() {
        return [
            { tag: "yellow", index: 0, accent: () => FluColors.Yellow },
            { tag: "orange", index: 1, accent: () => FluColors.Orange },
            { tag: "red", index: 2, accent: () => FluColors.Red },
            { tag: "magenta", index: 3, accent: () => FluColors.Magenta },
            { tag: "purple", index: 4, accent: () => FluColors.Purple },
            { tag: "blue", index: 5, accent: () => FluColors.Blue },
            { tag: "teal", index: 6, accent: () => FluColors.Teal },
            { tag: "green", index: 7, accent: () => FluColors.Green }
        ]
    }

    function test_accentSwatches(data) {
        const swatch = testCase.findChild(testCase.page(), "accent" + data.index)
        testCase.compare([swatch.width, swatch.height], [42, 42])
        // As a pointer would: onto the swatch, click, and away again.
        testCase.mouseMove(swatch)
        testCase.mouseClick(swatch)
        testCase.mouseMove(testCase.page(), 2, 2)
        testCase.verify(Qt.colorEqual(FluTheme.accentColor.normal, data.accent().normal))
        testCase.compare(swatch.border.width, 0)
        // Only the chosen swatch carries the tick.
        for (let i = 0; i < 8; ++i)
            testCase.compare(testCase.findChild(testCase.page(), "accent" + i).children[0].visible, i === data.index)
    }

    function test_switches_data() {
        return [
            { tag: "dark mode", name: "darkSwitch", read: () => FluTheme.dark },
            { tag: "native text", name: "nativeTextSwitch", read: () => FluTheme.nativeText },
            { tag: "animation", name: "animationSwitch", read: () => FluTheme.animationEnabled },
            { tag: "blur behind the window", name: "blurSwitch", read: () => FluTheme.blurBehindWindowEnabled }
        ]
    }

    function test_switches(data) {
        const toggle = testCase.findChild(testCase.page(), data.name)
        const was = data.read()
        testCase.mouseClick(toggle)
        testCase.compare(data.read(), !was)
        testCase.compare(toggle.checked, !was)
        testCase.mouseClick(toggle)
        testCase.compare(data.read(), was)
    }

    function test_screenshots_data() {
        return [
            { tag: "light", mode: FluThemeType.Light },
            { tag: "dark", mode: FluThemeType.Dark }
        ]
    }

    function test_screenshots(data) {
        FluTheme.accentColor = FluColors.Blue
        FluTheme.darkMode = data.mode
        testCase.findChild(testCase.page(), "themeCode").expanded = true
        // Away from the swatches, so none shows the pointer's ring.
        testCase.mouseMove(testCase.window.contentItem, testCase.window.width - 5, testCase.window.height - 5)
        testCase.wait(100)
        let saved = false
        testCase.window.contentItem.grabToImage(result => saved = result.saveToFile("theme-" + data.tag + ".png"))
        testCase.tryVerify(() => saved, 10000)
    }
}
