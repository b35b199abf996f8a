import QtQuick
import QtTest
import FluentUI
import Norvale 1.0
import NorvaleTest 1.0
import "qrc:/qml/global"
import "data/Toasts.js" as Toasts
import "data/Warnings.js" as Warnings

// The home page inside the real main window, which opens on it. Renders it in both themes
// to home-*.png beside the test, at full size and at the window's minimum size.
TestCase {
    id: testCase

    property var window: null
    property var modelBefore: ({})

    name: "Home"
    when: windowShown

    function initTestCase() {
        testCase.failOnWarning(Warnings.failing)
        testCase.modelBefore = { apiBaseUrl: GlobalModel.apiBaseUrl, userToken: GlobalModel.userToken }
        GlobalModel.apiBaseUrl = server.url("")
        GlobalModel.userToken = "tok-home"
        FluTheme.animationEnabled = false
        // Not routed: nothing a test does to the router may take the window away.
        const component = Qt.createComponent("qrc:/qml/window/MainWindow.qml")
        testCase.compare(component.status, Component.Ready, component.errorString())
        testCase.window = component.createObject(null)
        testCase.window.showNormal()
        // The first click into a window that is not active yet gets lost.
        testCase.window.requestActivate()
        testCase.tryVerify(() => testCase.window.active)
        testCase.tryVerify(() => testCase.home() !== null)
    }

    function cleanupTestCase() {
        for (const key in testCase.modelBefore)
            GlobalModel[key] = testCase.modelBefore[key]
    }

    function init() {
        testCase.failOnWarning(Warnings.failing)
        testCase.view().setCurrentIndex(0)
        testCase.tryVerify(() => testCase.home() !== null)
    }

    function view() {
        return testCase.findChild(testCase.window.contentItem, "navigationView")
    }

    function home() {
        const page = testCase.view().currentPage
        return page !== null && page.objectName === "homePage" ? page : null
    }

    function cards(section) {
        const grid = testCase.findChild(testCase.home(), section).grid
        testCase.tryVerify(() => grid.count > 0 && grid.itemAtIndex(grid.count - 1) !== null)
        // Clicks go where the page's layout has put the cards.
        testCase.waitForItemPolished(grid.parent.parent)
        const found = []
        for (let i = 0; i < grid.count; ++i)
            found.push(grid.itemAtIndex(i))
        return found
    }

    function save(file) {
        let saved = false
        testCase.wait(100)
        testCase.window.contentItem.grabToImage(result => saved = result.saveToFile(file))
        testCase.tryVerify(() => saved, 10000, file)
    }

    function test_moduleGrids_data() {
        return [
            { tag: "enterprise video", section: "entSection",
              titles: ["实时视频", "视频回放", "视频轮询", "视频服务器", "企业摄像头", "企业音箱"],
              pages: ["T_Live", "T_PlayBack", "T_VideoLooping", "T_Device", "T_Camera", "T_SoundBox"] },
            { tag: "supervision video", section: "orgSection", titles: ["监管视频", "视频轮询"],
              pages: ["T_OrgCamera", "T_OrgCameraLooping"] }
        ]
    }

    function test_moduleGrids(data) {
        const found = testCase.cards(data.section)
        testCase.compare(found.map(card => card.item.title), data.titles)
        testCase.compare(found.map(card => String(card.item.url)),
                         data.pages.map(page => "qrc:/qml/page/" + page + ".qml"))
        for (const card of found) {
            testCase.compare([card.width, card.height, card.radius], [300, 100, 8])
            testCase.verify(card.item.extra.desc !== "")
        }
    }

    function test_cardClickSelectsItsScreen_data() {
        const rows = []
        for (const section of ["entSection", "orgSection"]) {
            const count = section === "entSection" ? 6 : 2
            for (let i = 0; i < count; ++i)
                rows.push({ tag: section + " " + i, section: section, index: i })
        }
        return rows
    }

    function test_cardClickSelectsItsScreen(data) {
        const card = testCase.cards(data.section)[data.index]
        const item = card.item
        testCase.mouseClick(card)
        testCase.compare(testCase.view().currentItem, item)
        testCase.tryVerify(() => testCase.view().currentPage !== null && testCase.home() === null)
    }

    function test_linkTiles() {
        const list = testCase.findChild(testCase.home(), "tileList")
        testCase.compare(list.count, 5)
        const tiles = list.model
        testCase.compare(tiles.map(tile => tile.title),
                         [GlobalModel.companyName, "监管端系统", "企业端系统", "监管端系统APP", "企业端系统APP"])
        testCase.compare(tiles.map(tile => tile.desc),
                         [GlobalModel.companySlogan, "Kelmora-监管WEB端", "Kelmora-企业WEB端", "Kelmora-监管APP端",
                          "Kelmora-企业APP端"])
        testCase.compare(tiles.map(tile => tile.url),
                         [GlobalModel.companyUrl, GlobalModel.supervisionWebUrl, GlobalModel.enterpriseWebUrl,
                          GlobalModel.supervisionAppUrl, GlobalModel.enterpriseAppUrl])
    }

    // The test machine has no browser: the click must say so rather than do nothing.
    function test_linkWithoutBrowserSaysSo() {
        const list = testCase.findChild(testCase.home(), "tileList")
        testCase.ignoreWarning(/./)
        testCase.mouseClick(list.itemAtIndex(1))
        testCase.compare(Toasts.lastIn(testCase.window), "无法打开链接，请检查是否安装了浏览器: " + GlobalModel.supervisionWebUrl)
    }

    function test_wheelMovesTheTilesSideways() {
        testCase.window.width = 900
        const list = testCase.findChild(testCase.home(), "tileList")
        testCase.tryVerify(() => list.contentWidth > list.width)
        const before = list.contentX
        testCase.mouseWheel(list, 100, 100, 0, -240)
        testCase.verify(list.contentX > before)
        testCase.mouseWheel(list, 100, 100, 0, 2400)
        testCase.compare(list.contentX, -list.leftMargin)
        testCase.window.width = 1920
    }

    function test_screenshots_data() {
        return [
            { tag: "light", mode: FluThemeType.Light, width: 1920, height: 1050 },
            { tag: "dark", mode: FluThemeType.Dark, width: 1920, height: 1050 },
            { tag: "light-min", mode: FluThemeType.Light, width: 800, height: 600 },
            { tag: "dark-min", mode: FluThemeType.Dark, width: 800, height: 600 }
        ]
    }

    function test_screenshots(data) {
        testCase.tryCompare(testCase.findChild(testCase.window.contentItem, "infoBar").children, "length", 0, 10000)
        testCase.mouseMove(testCase.window.contentItem, 1, testCase.window.height - 1)
        FluTheme.darkMode = data.mode
        testCase.window.width = data.width
        testCase.window.height = data.height
        testCase.tryCompare(testCase.window, "width", data.width)
        testCase.save("home-" + data.tag + ".png")
        FluTheme.darkMode = FluThemeType.Light
    }

    LoopbackServer {
        id: server

        answer: JSON.stringify({ code: 200, data: { version: AppInfo.version, body: "" } })
    }
}
