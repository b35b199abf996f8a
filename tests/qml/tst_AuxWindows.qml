import QtQuick
import QtTest
import FluentUI
import NorvaleTest 1.0
import "data/Toasts.js" as Toasts
import "data/Warnings.js" as Warnings

// The windows reached only by their routes, and the small documents that live inside
// windows: page window, launch-mode demonstrations, hot loader, hotkey, project
// initializr, code expander and image button.
TestCase {
    id: testCase

    property var host: null

    name: "AuxWindows"
    when: windowShown

    function initTestCase() {
        FluTheme.animationEnabled = false
        FluRouter.routes = {
            "/pageWindow": "qrc:/qml/window/PageWindow.qml",
            "/standardWindow": "qrc:/qml/window/StandardWindow.qml",
            "/singleTaskWindow": "qrc:/qml/window/SingleTaskWindow.qml",
            "/singleInstanceWindow": "qrc:/qml/window/SingleInstanceWindow.qml",
            "/hotload": "qrc:/qml/window/HotloadWindow.qml",
            "/hotkey": "qrc:/qml/window/HotkeyWindow.qml"
        }
        const component = Qt.createComponent(Qt.resolvedUrl("data/AuxHost.qml"))
        testCase.compare(component.status, Component.Ready, component.errorString())
        testCase.host = component.createObject(null)
        testCase.host.show()
        // The first click into a window that is not active yet gets lost.
        testCase.host.requestActivate()
        testCase.tryVerify(() => testCase.host.active)
    }

    function init() {
        testCase.failOnWarning(Warnings.failing)
    }

    function cleanup() {
        for (const route of Object.keys(FluRouter.routes))
            FluRouter.windows(route).forEach(window => window.close())
        testCase.tryVerify(() => Object.keys(FluRouter.routes).every(route => FluRouter.windows(route).length === 0))
        testCase.host.initializr.close()
    }

    function test_pageWindow() {
        const window = FluRouter.navigate("/pageWindow", { title: "系统设置", url: "qrc:/qml/page/T_Settings.qml" })
        testCase.compare(window.title, "系统设置")
        testCase.compare([window.width, window.height, window.minimumWidth, window.minimumHeight], [800, 600, 520, 200])
        testCase.compare(window.launchMode, FluWindowType.SingleInstance)
        const loader = testCase.findChild(window.contentItem, "pageLoader")
        testCase.compare(loader.animationEnabled, false)
        testCase.tryVerify(() => loader.item !== null)
        testCase.compare(loader.item.title, "设置")
        testCase.compare(loader.item.animationEnabled, false)
    }

    function test_launchModes_data() {
        return [
            { tag: "standard opens one more window", route: "/standardWindow", title: "Standard",
              mode: FluWindowType.Standard, windows: 2, same: false },
            { tag: "single task brings the open one forward", route: "/singleTaskWindow", title: "SingleTask",
              mode: FluWindowType.SingleTask, windows: 1, same: true },
            { tag: "single instance replaces the open one", route: "/singleInstanceWindow", title: "SingleInstance",
              mode: FluWindowType.SingleInstance, windows: 1, same: false }
        ]
    }

    function test_launchModes(data) {
        const first = FluRouter.navigate(data.route)
        testCase.compare([first.title, first.launchMode, first.width, first.height, first.fixSize],
                         [data.title, data.mode, 500, 600, true])
        const second = FluRouter.navigate(data.route)
        testCase.compare(first === second, data.same)
        testCase.tryCompare(FluRouter.windows(data.route), "length", data.windows)
        testCase.verify(second.visible)
    }

    function test_singleInstanceForgetsWhatWasTyped() {
        const first = FluRouter.navigate("/singleInstanceWindow")
        testCase.findChild(first.contentItem, "textBox").text = "typed"
        const second = FluRouter.navigate("/singleInstanceWindow")
        testCase.compare(testCase.findChild(second.contentItem, "textBox").text, "")
    }

    function test_hotkey() {
        const window = FluRouter.navigate("/hotkey", { sequence: "Ctrl+Shift+K" })
        testCase.compare(window.title, "Hotkey")
        testCase.compare([window.width, window.height, window.fixSize], [250, 250, true])
        testCase.compare(testCase.findChild(window.contentItem, "sequenceText").text, "Ctrl+Shift+K")
        const again = FluRouter.navigate("/hotkey", { sequence: "Alt+1" })
        testCase.compare(FluRouter.windows("/hotkey").length, 1)
        testCase.compare(testCase.findChild(again.contentItem, "sequenceText").text, "Alt+1")
    }

    function test_hotloadTakesOnlyQml_data() {
        return [
            { tag: "dragged URL of a document", urls: ["file:///work/a.qml"], text: "", file: "file:///work/a.qml", taken: true },
            { tag: "dragged URL of another file", urls: ["file:///work/a.txt"], text: "", file: "file:///work/a.txt", taken: false },
            { tag: "plain text, Windows path", urls: [], text: "D:/work/a.qml", file: "file:///D:/work/a.qml", taken: true },
            { tag: "plain text, absolute path", urls: [], text: "/work/a.qml", file: "file:///work/a.qml", taken: true },
            { tag: "plain text of another file", urls: [], text: "/work/a.qml.bak", file: "file:///work/a.qml.bak", taken: false },
            { tag: "dragged web address", urls: ["http://127.0.0.1:9/a.qml"], text: "", file: "http://127.0.0.1:9/a.qml", taken: false },
            { tag: "dragged secure web address", urls: ["https://example.com/a.qml"], text: "", file: "https://example.com/a.qml", taken: false },
            { tag: "file on another host", urls: ["file://server/share/a.qml"], text: "", file: "file://server/share/a.qml", taken: false },
            { tag: "resource", urls: ["qrc:/qml/App.qml"], text: "", file: "qrc:/qml/App.qml", taken: false },
            { tag: "nothing", urls: [], text: "", file: "", taken: false }
        ]
    }

    function test_hotloadTakesOnlyQml(data) {
        const window = FluRouter.navigate("/hotload")
        const file = window.fileOfDrag(data.urls, data.text)
        testCase.compare(file, data.file)
        testCase.compare(window.accepts(file), data.taken)
    }

    function test_hotloadReloadsOnChange() {
        const window = FluRouter.navigate("/hotload")
        testCase.compare([window.title, window.width, window.height, window.minimumWidth, window.minimumHeight],
                         ["Hot Loader", 800, 600, 520, 200])
        testCase.compare(window.launchMode, FluWindowType.SingleTask)
        const container = testCase.findChild(window.contentItem, "container")
        testCase.verify(testCase.findChild(window.contentItem, "hint").visible)
        testCase.verify(!window.open(files.url("page.txt")))
        testCase.verify(testCase.findChild(window.contentItem, "hint").visible)

        testCase.verify(files.write("page.qml", "import QtQuick\nRectangle { objectName: \"shown\"; color: \"red\" }\n"))
        testCase.verify(window.open(files.url("page.qml")))
        testCase.verify(!testCase.findChild(window.contentItem, "hint").visible)
        testCase.compare(testCase.findChild(container, "shown").color, Qt.color("red"))

        testCase.verify(files.write("page.qml", "import QtQuick\nRectangle { objectName: \"shown\"; color: \"blue\" }\n"))
        testCase.tryVerify(() => testCase.findChild(container, "shown") !== null
                           && Qt.colorEqual(testCase.findChild(container, "shown").color, "blue"), 10000)

        testCase.verify(files.write("page.qml", "import QtQuick\nRectangle { color: }\n"))
        const error = testCase.findChild(window.contentItem, "errorText")
        testCase.tryVerify(() => error.visible, 10000)
        testCase.verify(error.text.indexOf("page.qml") >= 0)
        testCase.compare(error.color, Qt.color("red"))
        testCase.compare(testCase.findChild(container, "shown"), null)
    }

    function test_initializr_data() {
        return [
            { tag: "no name", name: "", folder: () => files.folder, toast: "The name cannot be empty", open: true },
            { tag: "no folder", name: "Demo", folder: () => "", toast: "The creation path cannot be empty", open: true },
            { tag: "missing folder", name: "Demo", folder: () => files.path("missing"), toast: "The path does not exist",
              open: true },
            { tag: "created", name: "Demo", folder: () => files.folder,
              toast: () => "Project created in " + files.path("Demo"), open: false },
            { tag: "exists already", name: "Demo", folder: () => files.folder, toast: "Demo folder already exists",
              open: true }
        ]
    }

    function test_initializr(data) {
        const dialog = testCase.host.initializr
        testCase.compare([dialog.title, dialog.width, dialog.height], ["FluentUI Initializr", 600, 400])
        dialog.open()
        testCase.tryCompare(dialog, "opened", true)
        dialog.name = data.name
        dialog.folder = data.folder()
        testCase.mouseClick(testCase.findChild(dialog.contentItem, "positiveButton"))
        const toast = typeof data.toast === "function" ? data.toast() : data.toast
        testCase.tryVerify(() => Toasts.lastIn(testCase.host) === toast, 10000, toast)
        testCase.tryCompare(dialog, "visible", data.open)
        if (!data.open)
            testCase.verify(files.exists("Demo/src/main.cpp"))
    }

    function test_codeExpanderCopiesThePlainText() {
        const expander = testCase.host.codeExpander
        testCase.compare(expander.headerText, "Source")
        const code = testCase.findChild(expander, "codeText")
        testCase.verify(code.text.indexOf("FluTheme</span>") >= 0)
        testCase.verify(code.text.indexOf("FluTools</span>") >= 0)
        testCase.compare(code.getText(0, code.length).replace(/[\u2028\u2029]/g, "\n"), expander.code)
        testCase.mouseClick(testCase.findChild(expander, "copyButton"))
        testCase.compare(Toasts.lastIn(testCase.host), "The Copy is Successful")
        clipboardReader.text = ""
        clipboardReader.paste()
        testCase.compare(clipboardReader.text, expander.code)
    }

    function test_imageButtonBrightensUnderThePointer() {
        const button = testCase.host.imageButton
        const picture = button.children[0]
        testCase.compare(picture.opacity, 0.8)
        testCase.mouseMove(button, 20, 20)
        testCase.tryCompare(picture, "opacity", 1)
        testCase.mouseMove(button, 60, 60)
        testCase.tryCompare(picture, "opacity", 0.8)
    }

    TestFiles {
        id: files
    }

    TextEdit {
        id: clipboardReader

        visible: false
    }
}
