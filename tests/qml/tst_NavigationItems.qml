import QtQuick
import QtTest
import FluentUI
import NorvaleTest 1.0
import "qrc:/qml/global"
import "data/Warnings.js" as Warnings

TestCase {
    id: testCase

    property string baseBefore

    name: "NavigationItems"
    visible: true
    width: 1200
    height: 700
    when: windowShown

    // Pages ask the backend for their lists as they open: a loopback one with no data.
    function initTestCase() {
        testCase.baseBefore = GlobalModel.apiBaseUrl
        GlobalModel.apiBaseUrl = server.url("")
    }

    function cleanupTestCase() {
        GlobalModel.apiBaseUrl = testCase.baseBefore
    }

    function init() {
        testCase.failOnWarning(Warnings.failing)
        for (const items of [ItemsOriginal, ItemsFooter]) {
            items.navigationView = view
            items.paneItemMenu = paneMenu
        }
    }

    function cleanup() {
        for (const items of [ItemsOriginal, ItemsFooter]) {
            items.navigationView = null
            items.paneItemMenu = null
        }
    }

    function paneItems(holder) {
        const found = []
        for (let i = 0; i < holder.children.length; ++i) {
            if (holder.children[i].kind === "paneItem")
                found.push(holder.children[i])
        }
        return found
    }

    function outline(holder) {
        const found = []
        for (let i = 0; i < holder.children.length; ++i)
            found.push(holder.children[i].kind === "separator" ? "|" : holder.children[i].title)
        return found
    }

    function test_paneOrder() {
        testCase.compare(testCase.outline(ItemsOriginal),
                         ["首页", "|", "实时视频", "视频回放", "视频轮询", "企业音箱", "|", "视频服务器", "企业摄像头", "|",
                          "监管视频", "视频轮询"])
        testCase.compare(testCase.outline(ItemsFooter),
                         ["|", "系统设置", "关于我们"])
        for (const holder of [ItemsOriginal, ItemsFooter]) {
            for (let i = 0; i < holder.children.length; ++i) {
                if (holder.children[i].kind === "separator")
                    testCase.compare([holder.children[i].spacing, holder.children[i].size], [10, 1])
            }
        }
    }

    function test_moduleTiles_data() {
        return [
            { tag: "enterprise video, most used first", tiles: () => ItemsOriginal.get_ent_moduleData(),
              titles: ["实时视频", "视频回放", "视频轮询", "视频服务器", "企业摄像头", "企业音箱"],
              orders: [10, 8, 6, 4, 2, 1],
              images: ["AutomationProperties.png", "TimePicker.png", "Grid.png", "Flyout.png", "MediaPlayerElement.png", "Sound.png"] },
            { tag: "supervision video, in pane order", tiles: () => ItemsFooter.get_org_moduleData(),
              titles: ["监管视频", "视频轮询"], orders: [2, 1], images: ["AutomationProperties.png", "ItemsRepeater.png"] }
        ]
    }

    function test_moduleTiles(data) {
        const tiles = data.tiles()
        testCase.compare(tiles.map(item => item.title), data.titles)
        testCase.compare(tiles.map(item => item.extra.order), data.orders)
        testCase.compare(tiles.map(item => item.extra.image), data.images)
        testCase.verify(tiles.every(item => item.extra.desc !== ""))
    }

    // The two "视频轮询" entries read alike; their tool tips say which is which.
    function test_moduleItemsExplainThemselves() {
        const modules = ItemsOriginal.get_ent_moduleData().concat(ItemsOriginal.get_org_moduleData())
        testCase.verify(modules.every(item => item.toolTip === item.extra.desc))
        const tours = modules.filter(item => item.title === "视频轮询")
        testCase.compare(tours.length, 2)
        testCase.verify(tours[0].toolTip !== tours[1].toolTip)
    }

    function test_searchData() {
        const found = ItemsOriginal.getSearchData()
        testCase.compare(found.map(entry => entry.title),
                         ["首页", "实时视频", "视频回放", "视频轮询", "企业音箱", "视频服务器", "企业摄像头", "监管视频", "视频轮询",
                          "系统设置", "关于我们"])
        const keys = testCase.paneItems(ItemsOriginal).concat(testCase.paneItems(ItemsFooter)).map(item => item.key)
        testCase.compare(found.map(entry => entry.key), keys)
        ItemsOriginal.navigationView = null
        testCase.compare(ItemsOriginal.getSearchData(), undefined)
        testCase.compare(ItemsOriginal.get_ent_moduleData(), [])
    }

    function test_rename_data() {
        return [
            { tag: "new name", name: "直播", title: "直播" },
            { tag: "blank keeps the title", name: "   ", title: "实时视频" },
            { tag: "empty keeps the title", name: "", title: "实时视频" }
        ]
    }

    function test_rename(data) {
        const item = testCase.paneItems(ItemsOriginal)[1]
        ItemsOriginal.rename(item, data.name)
        testCase.compare(item.title, data.title)
        item.title = "实时视频"
    }

    // Every screen the pane can open is in the resources, built or not.
    function test_everyPageLoads_data() {
        return testCase.paneItems(ItemsOriginal).concat(testCase.paneItems(ItemsFooter))
            .filter(item => item.url.toString() !== "")
            .map(item => ({ tag: item.title + " " + item.url, item: item }))
    }

    function test_everyPageLoads(data) {
        ItemsOriginal.startPageByItem(data.item)
        testCase.compare(view.currentItem, data.item)
        testCase.verify(view.currentPage !== null)
        testCase.verify(data.item.menuDelegate === paneMenu)
    }

    Component {
        id: paneMenu

        FluMenu {
            FluMenuItem {
                text: "打开窗口"
            }
        }
    }

    FluNavigationView {
        id: view

        anchors.fill: parent
        items: ItemsOriginal
        footerItems: ItemsFooter
    }

    LoopbackServer {
        id: server

        answer: '{"code":200,"info":"成功","data":[]}'
    }
}
