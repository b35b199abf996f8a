import QtQuick
import QtTest
import FluentUI
import Norvale 1.0
import NorvaleTest 1.0
import "qrc:/qml/global"
import "data/Toasts.js" as Toasts
import "data/Frames.js" as Frames
import "data/Warnings.js" as Warnings

// A user's day with the whole program: the root document with its real routes, windows
// and native types, against the simulated platform (backend, recorder farm and voice
// service in this process). The user clicks, types and double-clicks; where a control
// cannot be driven so, the comment says what is called instead. The steps build on each
// other and run in the order of their names; pictures of key moments go to journey-*.png.
TestCase {
    id: testCase

    property var app: null
    // The main window the exit dialog ended, gone once its run has ended.
    property var endedWindow: null
    property var before: ({})
    // The recorders whose sub streams are small: N001 (8 channels), N003 (6), N009 (2).
    readonly property var liveRecorders: ["N001", "N003", "N009"]

    name: "Journeys"
    when: windowShown

    function initTestCase() {
        testCase.before = { apiBaseUrl: GlobalModel.apiBaseUrl, voiceServiceIP: GlobalModel.voiceServiceIP,
                            voiceServicePort: GlobalModel.voiceServicePort, userToken: GlobalModel.userToken,
                            orgId: GlobalModel.orgId, orgName: GlobalModel.orgName, orglayer: GlobalModel.orglayer,
                            displayMode: GlobalModel.displayMode, language: TranslateHelper.current,
                            split: PlayerSetting.getVideoSplitCount(8), darkMode: SettingsHelper.getDarkMode() }
        // What the settings file names on a machine pointed at the simulated platform.
        GlobalModel.apiBaseUrl = sim.url
        GlobalModel.voiceServiceIP = "127.0.0.1"
        GlobalModel.voiceServicePort = voice.port
        // A first start: nothing remembered, the light theme, eight panes.
        SettingsHelper.saveLoginAccount("")
        SettingsHelper.saveLoginPassword("")
        SettingsHelper.saveRememberPassword(true)
        SettingsHelper.saveDarkMode(FluThemeType.Light)
        PlayerSetting.saveVideoSplitCount(8)
        SettingsHelper.saveValue(LastView.settingsKeyView, "")
        const served = farm.start()
        for (const id of testCase.liveRecorders.concat(["OC01"]))
            testCase.verify(served.indexOf(id) >= 0, id + " is served")
        testCase.launch()
    }

    function cleanupTestCase() {
        for (const route of Object.keys(FluRouter.routes))
            FluRouter.windows(route).forEach(window => window.close())
        if (testCase.app)
            testCase.app.destroy()
        routerExit.forget()
        Network.setInterceptor(undefined)
        for (const key of ["apiBaseUrl", "voiceServiceIP", "voiceServicePort", "userToken", "orgId", "orgName", "orglayer",
                           "displayMode"])
            GlobalModel[key] = testCase.before[key]
        TranslateHelper.current = testCase.before.language
        PlayerSetting.saveVideoSplitCount(testCase.before.split)
        SettingsHelper.saveDarkMode(testCase.before.darkMode)
        FluTheme.darkMode = FluThemeType.Light
    }

    function init() {
        testCase.failOnWarning(Warnings.failing)
    }

    // The program as it starts: splash, then the login window.
    function launch() {
        const component = Qt.createComponent("qrc:/qml/App.qml")
        testCase.compare(component.status, Component.Ready, component.errorString())
        testCase.app = component.createObject(testCase)
        // Transitions would only make the states below settle later.
        FluTheme.animationEnabled = false
        testCase.tryVerify(() => FluRouter.windows("/login").length === 1 && FluRouter.windows("/splash").length === 0, 10000,
                           "login window after the splash")
        return testCase.activated(FluRouter.windows("/login")[0])
    }

    // Keys go to the window that has the focus.
    function activated(window) {
        testCase.tryVerify(() => window.visible, 5000)
        window.requestActivate()
        testCase.tryVerify(() => window.active, 5000, "window active: " + window.title)
        return window
    }

    function mainWindow() {
        return FluRouter.windows("/")[0]
    }

    function view() {
        return testCase.findChild(testCase.mainWindow().contentItem, "navigationView")
    }

    // Objects held in `data`, which also holds the dialogs that are no child items.
    function owned(from, name) {
        if (!from)
            return null
        if (from.objectName === name)
            return from
        const held = from.data === undefined ? [] : from.data
        for (let i = 0; i < held.length; ++i) {
            const found = testCase.owned(held[i], name)
            if (found !== null)
                return found
        }
        return null
    }

    function typeInto(box, text) {
        testCase.activated(box.Window.window)
        testCase.mouseClick(box)
        testCase.tryVerify(() => box.activeFocus, 5000)
        testCase.keyClick(Qt.Key_A, Qt.ControlModifier)
        for (const character of text)
            testCase.keyClick(character)
        testCase.compare(box.text, text)
    }

    // A click the page does not take yet (its loading cover still going) is given
    // again, as a user would.
    function chooseIn(combo, index) {
        for (let attempt = 0; attempt < 5 && !combo.popup.visible; ++attempt) {
            testCase.mouseClick(combo)
            for (let waited = 0; waited < 1000 && !combo.popup.visible; waited += 50)
                testCase.wait(50)
        }
        testCase.tryCompare(combo.popup, "opened", true)
        const entry = combo.popup.contentItem.itemAtIndex(index)
        testCase.verify(entry !== null, "entry " + index)
        testCase.mouseClick(entry)
        testCase.tryCompare(combo.popup, "visible", false)
        testCase.compare(combo.currentIndex, index)
    }

    function clickDialogButton(dialog, button) {
        testCase.tryCompare(dialog, "opened", true)
        testCase.mouseClick(testCase.findChild(dialog.contentItem, button))
    }

    function navigationItem(url) {
        for (const items of [ItemsOriginal, ItemsFooter]) {
            for (let i = 0; i < items.children.length; ++i) {
                if (items.children[i].kind === "paneItem" && String(items.children[i].url) === url)
                    return items.children[i]
            }
        }
        return null
    }

    // A click on the navigation pane's entry; the page once it is there.
    function open(document) {
        const item = testCase.navigationItem("qrc:/qml/page/" + document + ".qml")
        testCase.mouseClick(testCase.findChild(testCase.view(), item.key))
        testCase.tryVerify(() => testCase.view().currentItem === item && testCase.view().currentPage !== null, 10000, document)
        return testCase.view().currentPage
    }

    function openList(document) {
        const page = testCase.open(document)
        testCase.tryVerify(() => !page.query.busy && page.table.rowCount > 0, 10000, document + " rows")
        return page
    }

    function rowOf(table, index) {
        const rows = testCase.findChild(table, "tableRows")
        rows.positionViewAtIndex(index, ListView.Contain)
        const row = rows.itemAtIndex(index)
        testCase.verify(row !== null, "row " + index)
        return row
    }

    function clickRow(table, index) {
        testCase.mouseClick(testCase.rowOf(table, index), 20, 10)
    }

    function doubleClickRow(table, index) {
        testCase.mouseDoubleClickSequence(testCase.rowOf(table, index), 20, 10)
    }

    function keysOf(table) {
        return Array.from({ length: table.rowCount }, (_, i) => table.getRow(i)._key).sort().join(",")
    }

    function selectionAction(page, index) {
        const row = testCase.findChild(page, "selectionActions")
        return Array.from(row.children).filter(child => child.objectName === "selectionAction")[index]
    }

    function clickSearch(page) {
        const button = testCase.findChild(page, "searchButton")
        testCase.waitForItemPolished(button.parent)
        testCase.mouseClick(button)
        testCase.tryVerify(() => !page.query.busy, 10000, "search answered")
    }

    // Keyword typed into the page's search frame and Enter pressed.
    function searchFor(page, keyword) {
        testCase.typeInto(testCase.findChild(page, "keywordBox"), keyword)
        testCase.keyClick(Qt.Key_Return)
        testCase.tryVerify(() => !page.query.busy && page.query.filters.keywords === keyword, 10000, "search for " + keyword)
    }

    function closeByAppBar(window, route) {
        testCase.mouseClick(testCase.findChild(window.appBar, "appBarCloseButton"))
        testCase.tryCompare(FluRouter.windows(route), "length", 0)
    }

    function waitForPictures(panes) {
        testCase.tryVerify(() => panes.every(pane => pane.isPlaying && pane.statusText === ""), 90000,
                           "panes still connecting: " + panes.map(pane => pane.statusText).join(" | "))
        // The first pictures are decoded after the overlay has gone.
        const counts = panes.map(() => 0)
        const counters = panes.map((pane, i) => () => ++counts[i])
        panes.forEach((pane, i) => pane.player.videoSink.videoFrameChanged.connect(counters[i]))
        testCase.tryVerify(() => counts.every(count => count > 1), 20000, "pictures taken: " + counts.join(" "))
        panes.forEach((pane, i) => pane.player.videoSink.videoFrameChanged.disconnect(counters[i]))
    }

    function save(item, file) {
        let saved = false
        item.grabToImage(result => saved = result.saveToFile(file))
        testCase.tryVerify(() => saved, 10000, file)
        return file
    }

    // The video of every pane in a grab of `item`: none black, no two alike.
    function verifyPictures(file, item, panes) {
        const signatures = panes.map((pane, i) => {
            const at = pane.mapToItem(item, 0, 0)
            const found = probe.describe(file, Qt.rect(at.x + 4, at.y + 4, pane.width - 8, pane.height - 8))
            testCase.verify(found.darkShare < 0.2, "pane " + i + " is black: " + found.darkShare)
            return found.signature
        })
        testCase.compare(new Set(signatures).size, panes.length)
    }

    function liveViewers() {
        return testCase.liveRecorders.reduce((sum, id) => sum + farm.liveViewers(id), 0)
    }

    // The pane's tool bar shows on a click into it, for a few seconds.
    function clickPaneTool(pane, name) {
        testCase.mouseClick(pane, pane.width / 2, pane.height / 3)
        testCase.tryVerify(() => pane.toolBarShown, 5000)
        const button = testCase.findChild(pane, name)
        testCase.mouseClick(button)
    }

    function test_01_logIn() {
        const login = FluRouter.windows("/login")[0]
        testCase.typeInto(testCase.findChild(login.contentItem, "accountBox"), "admin")
        testCase.typeInto(testCase.findChild(login.contentItem, "passwordBox"), "123456")
        testCase.save(login.contentItem, "journey-login.png")
        testCase.mouseClick(testCase.findChild(login.contentItem, "loginButton"))
        testCase.tryVerify(() => FluRouter.windows("/").length === 1 && FluRouter.windows("/login").length === 0, 10000,
                           "main window after the login")
        testCase.verify(GlobalModel.userToken !== "")
        testCase.compare(GlobalModel.orgName, sim.login("admin").organizeName)
        testCase.activated(testCase.mainWindow())
    }

    // The home page's module cards open their screens.
    function test_02_homePage() {
        const window = testCase.mainWindow()
        testCase.compare(window.title, "首页")
        const home = testCase.view().currentPage
        testCase.compare(home.objectName, "homePage")
        testCase.tryVerify(() => testCase.findChild(home, "homeTile") !== null)
        testCase.save(window.contentItem, "journey-home-light.png")
        const grid = testCase.findChild(testCase.findChild(home, "entSection"), "moduleGrid")
        const cameraCard = Array.from({ length: grid.count }, (_, i) => grid.itemAtIndex(i)).find(card => card.item.title === "企业摄像头")
        testCase.mouseClick(cameraCard)
        testCase.tryVerify(() => testCase.view().currentPage && testCase.view().currentPage.title === "企业摄像头", 10000)
        // The loading overlay holds every click until the list is there.
        testCase.tryVerify(() => testCase.view().currentPage.table.rowCount > 0 && !testCase.view().currentPage.query.busy, 10000)
        testCase.mouseClick(testCase.view().buttonBack)
        testCase.tryVerify(() => testCase.view().currentPage && testCase.view().currentPage.objectName === "homePage", 10000)
    }

    // Every screen of the pane opens and fills in. ("关于我们" opens the browser, which
    // the test machine has not.)
    function test_03_everyNavigationItem_data() {
        return [
            { tag: "live", document: "T_Live", list: true },
            { tag: "playback", document: "T_PlayBack", list: true },
            { tag: "enterprise tour", document: "T_VideoLooping", list: false },
            { tag: "sound boxes", document: "T_SoundBox", list: true },
            { tag: "video servers", document: "T_Device", list: true },
            { tag: "cameras", document: "T_Camera", list: true },
            { tag: "supervision cameras", document: "T_OrgCamera", list: true },
            { tag: "supervision tour", document: "T_OrgCameraLooping", list: false },
            { tag: "settings", document: "T_Settings", list: false },
            { tag: "home", document: "T_Home", list: false }
        ]
    }

    function test_03_everyNavigationItem(data) {
        const page = data.list ? testCase.openList(data.document) : testCase.open(data.document)
        testCase.verify(page.visible)
        testCase.compare(testCase.mainWindow().visible, true)
    }

    // Filters, paging and the selection's windows on the list pages.
    function test_04_listPages() {
        let page = testCase.openList("T_Device")
        testCase.compare(page.table.rowCount, 10)
        testCase.chooseIn(testCase.findChild(page.searchFrame, "brandBox"), 2)
        testCase.clickSearch(page)
        testCase.compare(testCase.keysOf(page.table), "N002,N004,N006,N008")
        testCase.searchFor(page, "127.0.0.12")
        testCase.compare(testCase.keysOf(page.table), "N002")
        testCase.mouseClick(testCase.findChild(page.searchFrame, "clearButton"))
        testCase.compare(testCase.findChild(page.searchFrame, "brandBox").currentIndex, 0)
        testCase.clickSearch(page)
        testCase.compare(page.table.rowCount, 10)

        // The first server's channels in their own window.
        testCase.clickRow(page.table, 0)
        testCase.compare(page.table.currentIndex(), 0)
        testCase.mouseClick(testCase.selectionAction(page, 0))
        testCase.tryCompare(FluRouter.windows("/ChannelListWindow"), "length", 1)
        const channels = FluRouter.windows("/ChannelListWindow")[0]
        testCase.tryCompare(channels.browser.table, "rowCount", 8, 10000)
        testCase.compare(channels.title, "通道信息 - 浏阳市庆泰花炮厂:庆泰1号录像机")
        testCase.save(channels.contentItem, "journey-channel-list.png")
        testCase.closeByAppBar(channels, "/ChannelListWindow")

        // 47 cameras, 30 a page; then only those offline.
        page = testCase.openList("T_Camera")
        const pager = page.pager
        testCase.compare([page.table.rowCount, pager.itemCount], [30, 47])
        testCase.mouseClick(testCase.findChild(pager, "nextButton"))
        testCase.tryVerify(() => page.table.rowCount === 17 && pager.pageCurrent === 2, 10000)
        testCase.compare(page.table.startRowIndex, 31)
        testCase.mouseClick(testCase.findChild(pager, "previousButton"))
        testCase.tryVerify(() => page.table.rowCount === 30 && pager.pageCurrent === 1, 10000)
        testCase.chooseIn(testCase.findChild(page.searchFrame, "statusBox"), 2)
        testCase.clickSearch(page)
        testCase.verify(page.table.rowCount > 0 && page.table.rowCount < 47, "offline cameras: " + page.table.rowCount)
        for (let i = 0; i < page.table.rowCount; ++i)
            testCase.compare(page.table.getRow(i).onLine.__customOptions.onLine, 0, page.table.getRow(i)._key)
    }

    // Sixteen panes filled as a user does: a page of channels, then channel by channel.
    function test_05_livePage() {
        const page = testCase.openList("T_Live")
        const wall = page.wall
        testCase.mouseClick(testCase.findChild(wall, "countButton16"))
        testCase.compare(wall.maxPlayer, 16)
        testCase.compare(PlayerSetting.getVideoSplitCount(8), 16)

        testCase.searchFor(page, "127.0.0.11")
        testCase.compare(page.query.rows.length, 8)
        testCase.mouseClick(testCase.findChild(wall, "playPageButton"))
        testCase.mouseClick(wall.pane(8))
        testCase.compare(wall.nSelGrid, 8)
        let next = 8
        for (const keyword of ["127.0.0.13", "127.0.0.19"]) {
            testCase.searchFor(page, keyword)
            for (let i = 0; i < page.query.rows.length; ++i) {
                testCase.doubleClickRow(page.table, i)
                testCase.compare(wall.pane(next)._cameraid, page.query.rows[i].cameraId)
                ++next
            }
        }
        testCase.compare(next, 16)
        const panes = Array.from({ length: 16 }, (_, i) => wall.pane(i))
        testCase.waitForPictures(panes)
        testCase.tryVerify(() => testCase.liveViewers() === 16, 20000, "viewers " + testCase.liveViewers())

        // Light and dark, as the title bar's button switches them.
        const window = testCase.mainWindow()
        const darkButton = testCase.findChild(window.appBar, "appBarDarkButton")
        for (const theme of ["light", "dark"]) {
            if (theme === "dark") {
                testCase.mouseClick(darkButton)
                testCase.tryVerify(() => FluTheme.dark)
            }
            Frames.drawn(testCase, window.contentItem)
            const file = testCase.save(window.contentItem, "journey-live-16-" + theme + ".png")
            testCase.verifyPictures(file, window.contentItem, panes)
        }
        testCase.mouseClick(darkButton)
        testCase.tryVerify(() => !FluTheme.dark)
        // The bars a click showed leave the pictures by themselves.
        testCase.tryVerify(() => panes.every(pane => !pane.toolBarShown), 20000, "pane bars still shown")

        // At the window's smallest the sixteen panes still show.
        const size = [window.width, window.height]
        window.width = window.minimumWidth
        window.height = window.minimumHeight
        testCase.tryVerify(() => wall.pane(15).width < 150, 5000, "panes follow the window")
        // The channel panel says there is more below, and scrolls to the PTZ panel.
        const side = testCase.findChild(page, "channelPanel")
        testCase.tryVerify(() => side.contentHeight > side.height, 5000, "the PTZ panel lies below the window's edge")
        testCase.compare(testCase.findChild(side, "sidePanelScrollBar").contentItem.opacity, 1)
        Frames.drawn(testCase, window.contentItem)
        testCase.verifyPictures(testCase.save(window.contentItem, "journey-live-16-minimum.png"), window.contentItem, panes)
        testCase.mouseWheel(side, side.width / 2, side.height / 2, 0, -120 * 10)
        testCase.tryVerify(() => page.ptzPanel.mapToItem(side, 0, 0).y + page.ptzPanel.height <= side.height + 1, 5000,
                           "PTZ panel in sight")
        testCase.save(window.contentItem, "journey-live-16-minimum-ptz.png")
        window.width = size[0]
        window.height = size[1]
        testCase.tryVerify(() => wall.pane(15).width > 150, 5000, "panes follow the window")
    }

    // A held direction of the PTZ panel moves the selected pane's camera until let go.
    function test_06_ptz() {
        const page = testCase.view().currentPage
        const pane = page.wall.pane(0)
        testCase.mouseClick(pane)
        testCase.compare(page.wall.nSelGrid, 0)
        testCase.compare(page.ptzPanel.target, pane)
        const before = farm.ptzCommands("N001").length
        const left = testCase.findChild(page.ptzPanel, "ptz_2")
        testCase.mousePress(left)
        testCase.tryVerify(() => farm.ptzCommands("N001").length === before + 1, 10000, "start")
        testCase.mouseRelease(left)
        testCase.tryVerify(() => farm.ptzCommands("N001").length === before + 2, 10000, "stop")
        testCase.compare(farm.ptzCommands("N001").slice(before).map(command => [command.command, command.channel, command.stop]),
                         [[23, pane._channel, false], [23, pane._channel, true]])
    }

    function test_07_streamSwitch() {
        const pane = testCase.view().currentPage.wall.pane(0)
        // Until the other stream's first picture the pane has none to save.
        const width = () => {
            const path = pane.player.takeScreenshotWithPath("journey-stream.png")
            return path ? probe.describe(path).width : 0
        }
        testCase.compare(width(), 352)
        testCase.clickPaneTool(pane, "streamButton")
        testCase.tryCompare(pane, "isMainStream", true)
        testCase.tryVerify(() => width() === 1920, 30000, "main stream pictures")
        testCase.clickPaneTool(pane, "streamButton")
        testCase.tryCompare(pane, "isMainStream", false)
        testCase.tryVerify(() => width() === 352, 30000, "sub stream pictures")
        testCase.compare(farm.liveViewers("N001"), 8)
    }

    function test_08_screenshot() {
        const window = testCase.mainWindow()
        const pane = testCase.view().currentPage.wall.pane(9)
        testCase.clickPaneTool(pane, "screenshotButton")
        testCase.tryVerify(() => Toasts.lastIn(window).startsWith("截图已保存: "), 5000)
        const path = Toasts.lastIn(window).substring("截图已保存: ".length)
        const shot = probe.describe(path)
        testCase.compare([shot.width, shot.height], [352, 288])
        testCase.verify(shot.darkShare < 0.2, "screenshot is black: " + shot.darkShare)
    }

    // One pane over the whole wall and back by Escape; the wall without the channel panel.
    function test_09_fullScreen() {
        const page = testCase.view().currentPage
        const wall = page.wall
        const pane = wall.pane(5)
        const grid = testCase.findChild(wall, "paneGrid")
        testCase.clickPaneTool(pane, "fullScreenButton")
        testCase.tryCompare(wall, "singleFullscreenIndex", 5)
        testCase.verify(pane.isFullScreen)
        testCase.compare([pane.width, pane.height], [grid.width - 2, grid.height - 2])
        testCase.verify(!wall.pane(0).visible)
        // Windows of other tests share the display and may have taken the keyboard.
        testCase.activated(testCase.mainWindow())
        testCase.keyClick(Qt.Key_Escape)
        testCase.tryCompare(wall, "singleFullscreenIndex", -1)
        testCase.verify(wall.pane(0).visible)

        const panelWidth = grid.width
        testCase.mouseClick(testCase.findChild(wall, "wallFullScreenButton"))
        testCase.verify(!wall.leftPanelVisible)
        testCase.tryVerify(() => grid.width > panelWidth)
        testCase.save(testCase.mainWindow().contentItem, "journey-live-wall-full.png")
        testCase.mouseClick(testCase.findChild(wall, "wallFullScreenButton"))
        testCase.verify(wall.leftPanelVisible)

        testCase.mouseClick(testCase.findChild(wall, "stopAllButton"))
        testCase.tryVerify(() => testCase.liveViewers() === 0, 20000, "streams left open")
    }

    // Yesterday on one pane: a minute chosen on the timeline, then the speeds and pause.
    function test_10_playbackOfYesterday() {
        const page = testCase.openList("T_PlayBack")
        testCase.compare(page.selectedDate, PlaybackDay.yesterday())
        testCase.searchFor(page, "127.0.0.11")
        testCase.doubleClickRow(page.table, 0)
        const pane = page.wall.pane(0)
        testCase.compare(pane._cameraid, page.query.rows[0].cameraId)
        testCase.compare(pane.selectedDate, PlaybackDay.yesterday())
        testCase.waitForPictures([pane])
        testCase.tryVerify(() => farm.playbackViewers("N001") === 1, 10000, "one replay")

        testCase.mouseClick(testCase.findChild(page.wall, "timeControlsButton"))
        testCase.verify(page.timeline.visible)
        const slider = page.timeline.slider
        testCase.tryVerify(() => slider.availableWidth > 0, 5000, "timeline laid out")
        testCase.mouseClick(slider, slider.leftPadding + slider.availableWidth * 600 / 1440, slider.height / 2)
        testCase.tryVerify(() => page.timeSliderValue > 570 && page.timeSliderValue < 630, 5000, "timeline at " + page.timeSliderValue)
        testCase.compare(pane.selectedStartTime, page.selectedStartTime)
        testCase.verify(/^(09|10):/.test(pane.selectedStartTime), pane.selectedStartTime)
        testCase.waitForPictures([pane])
        testCase.compare(farm.playbackViewers("N001"), 1)

        for (const step of [{ button: "slowButton", entry: "speed=-1" }, { button: "normalButton", entry: "speed=0" },
                            { button: "fastButton", entry: "speed=1" }, { button: "pauseButton", entry: "pause" },
                            { button: "pauseButton", entry: "resume" }]) {
            const sent = farm.playbackControls("N001").length
            testCase.clickPaneTool(pane, step.button)
            testCase.tryVerify(() => farm.playbackControls("N001").length > sent, 10000, step.entry)
            testCase.compare(farm.playbackControls("N001")[sent], step.entry)
        }
        testCase.compare(pane.playbackSpeed, 2)
        const file = testCase.save(testCase.mainWindow().contentItem, "journey-playback-light.png")
        const at = pane.mapToItem(testCase.mainWindow().contentItem, 0, 0)
        testCase.verify(probe.describe(file, Qt.rect(at.x + 4, at.y + 4, pane.width - 8, pane.height - 60)).darkShare < 0.2)
    }

    // Three screens of four cameras one after the other, the tour going round.
    function test_11_tour() {
        const page = testCase.open("T_VideoLooping")
        testCase.tryVerify(() => farm.playbackViewers("N001") === 0, 20000, "replay left open")
        testCase.mouseClick(testCase.findChild(page.wall, "countButton4"))
        testCase.compare(page.maxPlayer, 4)
        testCase.typeInto(testCase.findChild(page.searchFrame, "keywordBox"), "127.0.0.11")
        testCase.mouseClick(testCase.findChild(page.searchFrame, "searchButton"))
        const panes = Array.from({ length: 4 }, (_, i) => page.wall.pane(i))
        const screens = []
        for (const screen of [1, 2, 1]) {
            if (screens.length > 0)
                testCase.mouseClick(testCase.findChild(page.wall, "switchScreenButton"))
            testCase.tryVerify(() => page.currentPage === screen && !page.isLoading, 10000, "screen " + screen)
            testCase.compare([page.totalChannels, page.totalPages], [8, 2])
            testCase.waitForPictures(panes)
            screens.push(panes.map(pane => pane._cameraid).join(" "))
            testCase.verify(panes.every(pane => pane._nvrid === "N001"), screens[screens.length - 1])
        }
        testCase.verify(screens[0] !== screens[1], "the second screen shows other cameras")
        testCase.compare(screens[2], screens[0])
        testCase.save(testCase.mainWindow().contentItem, "journey-tour.png")
        testCase.mouseClick(testCase.findChild(page.wall, "loopButton"))
        testCase.verify(!page.isLooping)
    }

    // A supervision camera live and replayed from the list's selection.
    function test_12_supervision() {
        const page = testCase.openList("T_OrgCamera")
        const index = Array.from({ length: page.table.rowCount }, (_, i) => page.table.getRow(i)._key).indexOf("OC01")
        testCase.verify(index >= 0)
        testCase.clickRow(page.table, index)
        testCase.compare(page.table.currentIndex(), index)
        const name = page.table.getRow(index).channelName
        for (const step of [{ action: 0, route: "/PlayOrgCameraWindow", title: "实时视频 - ", viewers: () => farm.liveViewers("OC01") },
                            { action: 1, route: "/PlayOrgBackWindow", title: "视频回放 - ", viewers: () => farm.playbackViewers("OC01") }]) {
            testCase.mouseClick(testCase.selectionAction(page, step.action))
            testCase.tryCompare(FluRouter.windows(step.route), "length", 1)
            const window = FluRouter.windows(step.route)[0]
            testCase.compare(window.title, step.title + name)
            testCase.waitForPictures([window.pane])
            testCase.tryVerify(() => step.viewers() === 1, 10000)
            const file = testCase.save(window.contentItem, "journey-supervision-" + step.action + ".png")
            const pane = window.pane
            testCase.verify(probe.describe(file, Qt.rect(pane.width / 4, pane.height / 4, pane.width / 2, pane.height / 2)).darkShare < 0.2)
            testCase.closeByAppBar(window, step.route)
            testCase.tryVerify(() => step.viewers() === 0, 20000, "stream left open")
        }
    }

    // A message recorded from the test microphone reaches the voice service.
    function test_13_broadcast() {
        const page = testCase.openList("T_SoundBox")
        testCase.clickRow(page.table, 0)
        const box = page.table.getRow(0)._record
        testCase.mouseClick(testCase.selectionAction(page, 0))
        testCase.tryCompare(FluRouter.windows("/SendSound"), "length", 1)
        const window = FluRouter.windows("/SendSound")[0]
        testCase.tryVerify(() => window.visible)
        const part = name => testCase.findChild(window.contentItem, name)
        const sine = window.recorder.microphoneList.findIndex(name => /sine/i.test(name))
        testCase.verify(sine >= 0, "no sine microphone in " + JSON.stringify(window.recorder.microphoneList))
        testCase.chooseIn(part("microphoneBox"), sine)
        testCase.compare(window.recorder.selectedMicrophoneIndex, sine)
        const before = voice.messages().length
        testCase.mouseClick(part("recordButton"))
        testCase.verify(window.recorder.isRecording)
        testCase.tryVerify(() => window.recorder.recordingTime >= 1, 5000)
        testCase.mouseClick(part("recordButton"))
        testCase.tryVerify(() => window.hasRecording, 5000)
        testCase.mouseClick(part("sendButton"))
        testCase.tryVerify(() => Toasts.lastIn(window) === "发送成功", 10000)
        testCase.tryCompare(voice.messages(), "length", before + 1)
        const message = voice.messages()[before]
        testCase.compare([message.codes, message.enterpriseId], [box.ip, box.enterpriseId])
        testCase.verify(message.soundBytes > 8000, "sound bytes " + message.soundBytes)
        testCase.closeByAppBar(window, "/SendSound")
    }

    // Theme and language; the restart the language asks for, taken: the program starts
    // anew, with the account and password remembered.
    function test_14_settings() {
        const page = testCase.open("T_Settings")
        const window = testCase.mainWindow()
        const choose = (row, index) => testCase.mouseClick(testCase.findChild(testCase.findChild(page, row), "choice" + index))
        choose("darkModeChoice", 2)
        testCase.compare(FluTheme.darkMode, FluThemeType.Dark)
        testCase.compare(SettingsHelper.getDarkMode(), FluThemeType.Dark)
        Frames.drawn(testCase, window.contentItem)
        testCase.save(window.contentItem, "journey-settings-dark.png")
        choose("darkModeChoice", 1)
        testCase.compare(FluTheme.darkMode, FluThemeType.Light)

        // The one language offered counts as another while a different one is stored.
        TranslateHelper.current = "en_US"
        const dialog = Array.from(page.content).find(item => item.objectName === "restartDialog")
        choose("languageChoice", 0)
        testCase.compare(SettingsHelper.getLanguage(), "zh_CN")
        testCase.clickDialogButton(dialog, "negativeButton")
        testCase.tryCompare(dialog, "visible", false)
        testCase.verify(!FluRouter.exiting)
        TranslateHelper.current = "en_US"
        choose("languageChoice", 0)
        testCase.clickDialogButton(dialog, "positiveButton")
        testCase.compare([FluRouter.exiting, FluRouter.exitCode], [true, 931])
        testCase.compare(FluRouter.windows("/").length, 0)

        // What the program's start does on that code, without ending this process, once
        // the old main window, which ends its run as it goes, is gone.
        testCase.tryVerify(() => window.title === undefined, 10000, "the old main window is destroyed")
        testCase.app.destroy()
        routerExit.forget()
        const login = testCase.launch()
        testCase.compare(testCase.findChild(login.contentItem, "accountBox").text, "admin")
        testCase.compare(testCase.findChild(login.contentItem, "passwordBox").text, "123456")
        testCase.mouseClick(testCase.findChild(login.contentItem, "loginButton"))
        testCase.tryVerify(() => FluRouter.windows("/").length === 1 && FluRouter.windows("/login").length === 0, 10000)
        testCase.compare(TranslateHelper.current, "zh_CN")
        testCase.compare(FluTheme.darkMode, FluThemeType.Light)
    }

    // The colour of the plain band low in a pane's picture: each channel has its own.
    function colourOf(pane) {
        return probe.describe(pane.player.takeScreenshotWithPath("journey-colour.png")).lowColour
    }

    function sameColour(first, second) {
        const parts = text => [1, 3, 5].map(at => parseInt(text.substr(at, 2), 16))
        return parts(first).every((value, i) => Math.abs(value - parts(second)[i]) <= 24)
    }

    // Pressed on `from` at `at`, moved in steps onto the middle of `onto`, let go there.
    function dragOnto(from, at, onto) {
        const end = onto.mapToItem(from, onto.width / 2, onto.height / 2)
        testCase.mousePress(from, at.x, at.y)
        for (let step = 1; step <= 8; ++step)
            testCase.mouseMove(from, at.x + (end.x - at.x) * step / 8, at.y + (end.y - at.y) * step / 8, -1, Qt.LeftButton)
        testCase.mouseRelease(from, end.x, end.y)
    }

    // Channels dragged from the list and double-clicked into four panes, then panes dragged
    // onto each other: each camera's own picture ends up where it was dropped. Leaving the
    // page keeps that view for the next start.
    function test_15_panesByDragAndDrop() {
        const page = testCase.openList("T_Live")
        const wall = page.wall
        testCase.mouseClick(testCase.findChild(wall, "countButton4"))
        testCase.searchFor(page, "127.0.0.11")
        const ids = [0, 1, 2].map(i => page.query.rows[i].cameraId)
        testCase.dragOnto(testCase.rowOf(page.table, 0), Qt.point(40, 15), wall.pane(1))
        testCase.mouseClick(wall.pane(3))
        testCase.doubleClickRow(page.table, 1)
        testCase.dragOnto(testCase.rowOf(page.table, 2), Qt.point(40, 15), wall.pane(0))
        testCase.compare([0, 1, 2, 3].map(i => wall.pane(i)._cameraid), [ids[2], ids[0], "", ids[1]])
        const before = [0, 1, 3].map(i => wall.pane(i))
        testCase.waitForPictures(before)
        const colours = {}
        for (const index of [0, 1, 3])
            colours[wall.pane(index)._cameraid] = testCase.colourOf(wall.pane(index))

        testCase.dragOnto(wall.pane(1), Qt.point(wall.pane(1).width / 2, wall.pane(1).height / 2), wall.pane(2))
        testCase.dragOnto(wall.pane(0), Qt.point(wall.pane(0).width / 2, wall.pane(0).height / 2), wall.pane(3))
        testCase.compare([0, 1, 2, 3].map(i => wall.pane(i)._cameraid), [ids[1], "", ids[0], ids[2]])
        const after = [0, 2, 3].map(i => wall.pane(i))
        testCase.waitForPictures(after)
        testCase.tryVerify(() => farm.liveViewers("N001") === 3, 20000, "viewers " + farm.liveViewers("N001"))
        for (const pane of after)
            testCase.verify(testCase.sameColour(testCase.colourOf(pane), colours[pane._cameraid]), pane.objectName + " shows another camera")
        testCase.save(testCase.mainWindow().contentItem, "journey-live-dropped.png")

        testCase.open("T_Home")
        testCase.tryVerify(() => testCase.liveViewers() === 0, 20000, "streams left open")
        testCase.compare(LastView.saved(PaneLayout.counts), { count: 4, cameras: [ids[1], "", ids[0], ids[2]] })
    }

    // The title bar's close asks first: cancelled, the program stays; confirmed, it ends.
    function test_16_exitDialog() {
        const window = testCase.activated(testCase.mainWindow())
        const dialog = testCase.owned(window.contentItem, "exitDialog")
        testCase.mouseClick(testCase.findChild(window.appBar, "appBarCloseButton"))
        testCase.compare([dialog.title, dialog.message], ["退出", "您确定要退出程序吗？"])
        testCase.tryCompare(dialog, "opened", true)
        testCase.tryCompare(dialog, "opacity", 1)
        testCase.save(window.contentItem, "journey-exit-dialog.png")
        testCase.clickDialogButton(dialog, "negativeButton")
        testCase.tryCompare(dialog, "visible", false)
        testCase.verify(window.visible)
        testCase.verify(!FluRouter.exiting)
        testCase.mouseClick(testCase.findChild(window.appBar, "appBarCloseButton"))
        testCase.clickDialogButton(dialog, "positiveButton")
        testCase.endedWindow = window
        testCase.compare([FluRouter.exiting, FluRouter.exitCode], [true, 0])
        for (const route of Object.keys(FluRouter.routes))
            testCase.compare(FluRouter.windows(route).length, 0, route)
        testCase.compare(testCase.liveViewers() + farm.playbackViewers("N001"), 0)
    }

    // The program started anew: the live page plays the panes of the last run again, the
    // same cameras in the same panes, and nothing else.
    function test_17_lastViewAfterRestart() {
        const view = LastView.saved(PaneLayout.counts)
        testCase.tryVerify(() => !testCase.endedWindow || testCase.endedWindow.title === undefined, 10000,
                           "the old main window is destroyed")
        testCase.app.destroy()
        routerExit.forget()
        const login = testCase.launch()
        testCase.mouseClick(testCase.findChild(login.contentItem, "loginButton"))
        testCase.tryVerify(() => FluRouter.windows("/").length === 1 && FluRouter.windows("/login").length === 0, 10000)
        testCase.activated(testCase.mainWindow())
        const page = testCase.open("T_Live")
        const wall = page.wall
        testCase.compare(wall.maxPlayer, 4)
        testCase.tryVerify(() => [0, 1, 2, 3].every(i => wall.pane(i)._cameraid === view.cameras[i]), 10000,
                           [0, 1, 2, 3].map(i => wall.pane(i)._cameraid).join(" "))
        const panes = [0, 2, 3].map(i => wall.pane(i))
        testCase.waitForPictures(panes)
        testCase.compare(wall.pane(1).statusText, "")
        testCase.tryVerify(() => farm.liveViewers("N001") === 3, 20000, "viewers " + farm.liveViewers("N001"))
        testCase.save(testCase.mainWindow().contentItem, "journey-live-restored.png")
        testCase.mouseClick(testCase.findChild(wall, "stopAllButton"))
        testCase.tryVerify(() => testCase.liveViewers() === 0, 20000, "streams left open")
    }

    SimBackend {
        id: sim
    }

    SimRecorderFarm {
        id: farm

        backend: sim
    }

    SimVoice {
        id: voice
    }

    ImageProbe {
        id: probe
    }

    RouterExit {
        id: routerExit
    }
}
