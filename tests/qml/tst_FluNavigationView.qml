import QtQuick
import QtTest
import QtQuick.Templates as T
import FluentUI
import "data/Warnings.js" as Warnings

TestCase {
    id: testCase

    property var destroyedPages: []
    property int browserTaps: 0

    name: "FluNavigationView"
    visible: true
    width: 1200
    height: 700
    when: windowShown

    FluEvent {
        name: "testPageDestroyed"
        onTriggered: data => testCase.destroyedPages.push(data.title)
    }

    Component {
        id: paneMenu

        FluMenu {
            objectName: "paneMenu"
            width: 186

            FluMenuItem {
                text: "打开窗口"
            }
        }
    }

    FluObject {
        id: items

        FluPaneItem {
            id: home

            title: "首页"
            icon: FluentIcons.Home
            url: Qt.resolvedUrl("data/TestPage.qml")
            menuDelegate: paneMenu
            onTap: view.push(url)
        }
        FluPaneItemSeparator {}
        FluPaneItem {
            id: live

            title: "实时视频"
            icon: FluentIcons.ViewDashboard
            url: Qt.resolvedUrl("data/OtherPage.qml")
            onTap: view.push(url)
        }
    }

    FluObject {
        id: footer

        FluPaneItemSeparator {}
        FluPaneItem {
            id: settings

            title: "系统设置"
            icon: FluentIcons.Settings
            url: Qt.resolvedUrl("data/TestPage.qml")
            onTap: view.push(url)
        }
        FluPaneItem {
            id: about

            title: "关于我们"
            icon: FluentIcons.Contact
            onTap: testCase.browserTaps++
        }
    }

    FluNavigationView {
        id: view

        width: testCase.width
        height: testCase.height
        items: items
        footerItems: footer
        cellWidth: 120
        title: "视频监控"
    }

    function initTestCase() {
        FluTheme.animationEnabled = false
    }

    function init() {
        testCase.failOnWarning(Warnings.failing)
        testCase.destroyedPages = []
        testCase.browserTaps = 0
        view.displayMode = FluNavigationViewType.Open
        view.width = testCase.width
        view.height = testCase.height
    }

    // However short the window, every entry can still be reached.
    function test_shortPaneScrollsToItsLastEntry_data() {
        return [
            { tag: "open", mode: FluNavigationViewType.Open },
            { tag: "compact", mode: FluNavigationViewType.Compact }
        ]
    }

    function test_shortPaneScrollsToItsLastEntry(data) {
        view.displayMode = data.mode
        view.height = 40 + 101 + 8 + 50
        const list = findChild(view, "paneItems")
        const last = findChild(view, live.key)
        tryVerify(() => list.contentHeight > list.height)
        verify(last.mapToItem(list, 0, last.height).y > list.height)
        compare(findChild(view, "paneScrollBar").policy, T.ScrollBar.AlwaysOn)
        mouseWheel(list, 20, 20, 0, -600)
        tryVerify(() => last.mapToItem(list, 0, last.height).y <= list.height)
        verify(last.mapToItem(list, 0, 0).y >= 0)
    }

    function test_displayModes_data() {
        return [
            { tag: "open", mode: FluNavigationViewType.Open, width: 1200, effective: FluNavigationViewType.Open, pane: 168 },
            { tag: "compact", mode: FluNavigationViewType.Compact, width: 1200, effective: FluNavigationViewType.Compact, pane: 48 },
            { tag: "minimal", mode: FluNavigationViewType.Minimal, width: 1200, effective: FluNavigationViewType.Minimal, pane: 0 },
            { tag: "auto, wide", mode: FluNavigationViewType.Auto, width: 1200, effective: FluNavigationViewType.Open, pane: 168 },
            { tag: "auto, middle", mode: FluNavigationViewType.Auto, width: 800, effective: FluNavigationViewType.Compact, pane: 48 },
            { tag: "auto, narrow", mode: FluNavigationViewType.Auto, width: 500, effective: FluNavigationViewType.Minimal, pane: 0 }
        ]
    }

    function test_displayModes(data) {
        view.width = data.width
        view.displayMode = data.mode
        compare(view.effectiveDisplayMode, data.effective)
        compare(view.paneWidth, data.pane)
        compare(view.buttonMenu.visible, data.effective !== FluNavigationViewType.Open)
    }

    function test_menuButtonOpensThePaneOverTheContent() {
        view.displayMode = FluNavigationViewType.Compact
        verify(!view.paneOpen)
        mouseClick(view.buttonMenu)
        verify(view.paneOpen)
        compare(view.paneWidth, 168)
        view.startPageByItem(live)
        verify(!view.paneOpen)
    }

    function test_noStackDestroysThePreviousPage() {
        view.startPageByItem(home)
        compare(view.currentPage.title, "页面")
        wait(0)
        testCase.destroyedPages = []
        view.startPageByItem(live)
        compare(view.currentPage.title, "其他页面")
        tryCompare(testCase.destroyedPages, "length", 1)
        compare(testCase.destroyedPages[0], "页面")
    }

    function test_startPageByItemSelectsAndShows() {
        view.startPageByItem(live)
        compare(view.currentItem, live)
        compare(view.currentPage.title, "其他页面")
    }

    function test_indexesSkipSeparatorsAndContinueIntoTheFooter_data() {
        return [
            { tag: "first item", index: 0, item: "首页" },
            { tag: "after a separator", index: 1, item: "实时视频" },
            { tag: "footer item", index: 2, item: "系统设置" }
        ]
    }

    function test_indexesSkipSeparatorsAndContinueIntoTheFooter(data) {
        view.setCurrentIndex(data.index)
        compare(view.currentItem.title, data.item)
        compare(view.getCurrentIndex(), data.index)
    }

    // Items of the same title are told apart by their tool tips; a folded pane names them.
    function test_entryToolTips_data() {
        return [
            { tag: "own tool tip, pane open", mode: FluNavigationViewType.Open, item: "live", shown: "实时播放企业监控视频." },
            { tag: "own tool tip, pane folded", mode: FluNavigationViewType.Compact, item: "live",
              shown: "实时播放企业监控视频." },
            { tag: "no tool tip, pane folded", mode: FluNavigationViewType.Compact, item: "home", shown: "首页" }
        ]
    }

    function test_entryToolTips(data) {
        view.displayMode = data.mode
        live.toolTip = "实时播放企业监控视频."
        const cell = findChild(view, (data.item === "live" ? live : home).key)
        mouseMove(cell, cell.width / 2, cell.height / 2)
        const tip = findChild(cell, "entryToolTip")
        tryVerify(() => tip.visible)
        compare(tip.text, data.shown)
        mouseMove(view, view.width - 10, view.height - 10)
        tryVerify(() => !tip.visible)
        live.toolTip = ""
    }

    function test_noToolTipOnAnOpenPaneWithoutOne() {
        const cell = findChild(view, home.key)
        mouseMove(cell, cell.width / 2, cell.height / 2)
        verify(!findChild(cell, "entryToolTip").visible)
        mouseMove(view, view.width - 10, view.height - 10)
    }

    function test_itemThatShowsNoPageIsNotSelected() {
        view.startPageByItem(live)
        view.startPageByItem(about)
        compare(testCase.browserTaps, 1)
        compare(view.currentItem, live)
        compare(view.currentPage.title, "其他页面")
    }

    function test_clickAndRightClickOnEntries() {
        view.startPageByItem(live)
        const cell = findChild(view, home.key)
        mouseClick(cell)
        compare(view.currentItem, home)
        mouseClick(cell, cell.width / 2, cell.height / 2, Qt.RightButton)
        const menu = findChild(view, "paneMenu")
        verify(menu)
        tryCompare(menu, "opened", true)
        compare(menu.contextItem, home)
        compare(menu.width, 186)
        menu.close()
    }

    function test_renamedTitleShowsAtOnce() {
        const cell = findChild(view, live.key)
        live.title = "实时预览"
        const texts = []
        const walk = item => {
            if (item.text !== undefined)
                texts.push(item.text)
            for (let i = 0; i < item.children.length; ++i)
                walk(item.children[i])
        }
        walk(cell)
        verify(texts.indexOf("实时预览") >= 0)
        live.title = "实时视频"
    }

    function test_backReturnsToThePreviousItem() {
        view.startPageByItem(home)
        view.startPageByItem(live)
        verify(view.buttonBack.enabled)
        mouseClick(view.buttonBack)
        compare(view.currentItem, home)
        compare(view.currentPage.title, "页面")
    }

    function test_kindTellsEntriesApart() {
        compare(Array.prototype.map.call(items.children, entry => entry.kind), ["paneItem", "separator", "paneItem"])
        verify(home.key !== live.key)
    }
}
