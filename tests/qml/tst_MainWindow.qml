import QtQuick
import QtTest
import FluentUI
import Norvale 1.0
import NorvaleTest 1.0
import "qrc:/qml/global"
import "data/Toasts.js" as Toasts
import "data/Warnings.js" as Warnings

// The main window ends the program when it goes, so it is opened once and kept.
TestCase {
    id: testCase

    property var window: null
    property var modelBefore: ({})

    name: "MainWindow"
    when: windowShown

    function initTestCase() {
        testCase.modelBefore = { apiBaseUrl: GlobalModel.apiBaseUrl, userToken: GlobalModel.userToken }
        GlobalModel.apiBaseUrl = server.url("")
        GlobalModel.userToken = "tok-5"
        server.answer = JSON.stringify({ code: 200, data: { version: AppInfo.version, body: "" } })
        FluRouter.routes = {
            "/": "qrc:/qml/window/MainWindow.qml",
            "/pageWindow": "qrc:/qml/window/PageWindow.qml"
        }
        testCase.window = FluRouter.navigate("/")
        testCase.verify(testCase.window !== null)
        finishSpy.wait(10000)
    }

    function cleanupTestCase() {
        for (const key in testCase.modelBefore)
            GlobalModel[key] = testCase.modelBefore[key]
    }

    function init() {
        testCase.failOnWarning(Warnings.failing)
        finishSpy.clear()
    }

    // Also finds the dialogs, which are no child items of the window's content.
    function part(name, from) {
        const item = from === undefined ? testCase.window.contentItem : from
        if (item.objectName === name)
            return item
        const owned = item.data === undefined ? [] : item.data
        for (let i = 0; i < owned.length; ++i) {
            const found = testCase.part(name, owned[i])
            if (found !== null)
                return found
        }
        return null
    }

    function test_startsOnHome() {
        const view = testCase.part("navigationView")
        testCase.compare(testCase.window.title, "首页")
        testCase.compare(ItemsOriginal.navigationView, view)
        testCase.compare(ItemsFooter.navigationView, view)
        testCase.compare(view.getCurrentIndex(), 0)
        testCase.compare(view.currentItem.title, "首页")
        // The silent check at start found the same version: nothing to say.
        testCase.verify(!testCase.part("updateDialog").visible)
        testCase.compare(Toasts.lastIn(testCase.window), "")
    }

    function test_trayIcon() {
        const tray = testCase.part("trayIcon")
        testCase.verify(tray.visible)
        testCase.verify(tray.shown)
        testCase.compare(String(tray.icon), "qrc:/res/image/logo.png")
        testCase.compare(tray.toolTip, "Kelmora")
        testCase.compare(tray.menuTexts, ["退出"])
    }

    // The navigation view's header shows logo and name; the bar must not draw them again.
    function test_appBarLeavesTheHeaderToTheView() {
        testCase.compare(testCase.window.appBar.title, "")
        testCase.compare(String(testCase.window.appBar.icon), "")
        testCase.verify(testCase.part("navigationView").imageLogo.visible)
    }

    // The test machine has no browser: the click must say so rather than do nothing.
    function test_aboutUsWithoutBrowserSaysSo() {
        let about = null
        for (let i = 0; i < ItemsFooter.children.length; ++i) {
            if (ItemsFooter.children[i].title === "关于我们")
                about = ItemsFooter.children[i]
        }
        const view = testCase.part("navigationView")
        const shown = view.currentItem
        testCase.ignoreWarning(/./)
        ItemsFooter.startPageByItem(about)
        testCase.compare(Toasts.lastIn(testCase.window), "无法打开链接，请检查是否安装了浏览器: " + ItemsFooter.aboutUrl)
        testCase.compare(view.currentItem, shown)
        testCase.tryCompare(testCase.part("infoBar").children, "length", 0, 10000)
    }

    function test_updateCheck_data() {
        return [
            { tag: "loud, same version", loud: true, answer: { code: 200, data: { version: AppInfo.version, body: "" } },
              dialog: false, toast: "当前版本已是最新" },
            { tag: "silent, same version", loud: false, answer: { code: 200, data: { version: AppInfo.version, body: "" } },
              dialog: false, toast: "" },
            { tag: "older version on the server is offered too", loud: false,
              answer: { code: 200, data: { version: "0.9.0", body: "修复问题" } }, dialog: true, toast: "" },
            { tag: "notes with markup stay text", loud: false,
              answer: { code: 200, data: { version: "1.1.0", body: "<img src=\"http://127.0.0.1:9/p.png\"><b>修复</b>" } },
              dialog: true, toast: "" },
            { tag: "refused answer is ignored", loud: true, answer: { code: 500, info: "错误" }, dialog: false, toast: "" },
            { tag: "loud, network down", loud: true, unreachable: true, dialog: false, toast: "网络不正常" },
            { tag: "silent, network down", loud: false, unreachable: true, dialog: false, toast: "" }
        ]
    }

    function test_updateCheck(data) {
        const dialog = testCase.part("updateDialog")
        const before = server.requests().length
        if (data.answer)
            server.answer = JSON.stringify(data.answer)
        if (data.unreachable)
            GlobalModel.apiBaseUrl = "http://127.0.0.1:9"
        if (data.loud)
            FluEventBus.post("checkUpdate", {})
        else
            testCase.window.checkUpdate(false)
        finishSpy.wait(20000)
        GlobalModel.apiBaseUrl = server.url("")

        testCase.compare(dialog.visible, data.dialog)
        testCase.compare(Toasts.lastIn(testCase.window), data.toast)
        if (data.dialog) {
            testCase.compare(dialog.message, "系统目前最新版本" + data.answer.data.version + " -- 当前应用版本" + AppInfo.version
                             + " \n现在去下载新版本？\n\n更新内容: \n" + data.answer.data.body)
            testCase.compare(testCase.findChild(dialog.contentItem, "messageText").textFormat, Text.PlainText)
            dialog.close()
            testCase.tryCompare(dialog, "visible", false)
        }
        if (!data.unreachable) {
            const request = server.requests()[before]
            testCase.compare(request.method, "GET")
            testCase.compare(request.path, "/update")
            testCase.compare(request.headers["token"], "tok-5")
        }
        testCase.tryCompare(testCase.part("infoBar").children, "length", 0, 5000)
    }

    function test_paneMenuOpensThePageInAWindow() {
        const item = ItemsOriginal.get_ent_moduleData()[0]
        const menu = ItemsOriginal.paneItemMenu.createObject(testCase.window.contentItem, { contextItem: item })
        testCase.compare(menu.width, 186)
        testCase.compare(menu.count, 1)
        testCase.compare(menu.itemAt(0).text, "打开窗口")
        menu.itemAt(0).clicked()
        menu.destroy()
        const opened = FluRouter.windows("/pageWindow")
        testCase.compare(opened.length, 1)
        testCase.compare(opened[0].title, "实时视频")
        const loader = testCase.findChild(opened[0].contentItem, "pageLoader")
        testCase.compare(String(loader.url), "qrc:/qml/page/T_Live.qml")
        testCase.tryVerify(() => loader.item !== null)
        opened[0].close()
        testCase.tryCompare(FluRouter.windows("/pageWindow"), "length", 0)
    }

    function test_exitDialogCancelKeepsTheWindow() {
        const dialog = testCase.part("exitDialog")
        testCase.window.appBar.closeClickListener()
        testCase.tryCompare(dialog, "visible", true)
        testCase.compare([dialog.title, dialog.message], ["退出", "您确定要退出程序吗？"])
        testCase.mouseClick(testCase.findChild(dialog.contentItem, "negativeButton"))
        testCase.tryCompare(dialog, "visible", false)
        testCase.verify(testCase.window.visible)
        testCase.compare(FluRouter.windows("/").length, 1)
    }

    function test_minimiseKeepsOnlyTheTray() {
        const dialog = testCase.part("exitDialog")
        testCase.window.appBar.closeClickListener()
        testCase.tryCompare(dialog, "visible", true)
        testCase.mouseClick(testCase.findChild(dialog.contentItem, "neutralButton"))
        testCase.tryCompare(testCase.window, "visible", false)
        testCase.compare(FluRouter.windows("/").length, 1)
        testCase.wait(200)
        testCase.compare(FluRouter.windows("/").length, 1)
        testCase.window.show()
        testCase.tryCompare(testCase.window, "visible", true)
    }

    LoopbackServer {
        id: server
    }

    FluEvent {
        name: "checkUpdateFinish"
        onTriggered: finishSpyTarget.finished()
    }

    QtObject {
        id: finishSpyTarget

        signal finished()
    }

    SignalSpy {
        id: finishSpy

        target: finishSpyTarget
        signalName: "finished"
    }
}
