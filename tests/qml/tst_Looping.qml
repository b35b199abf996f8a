import QtQuick
import QtTest
import FluentUI
import NorvaleTest 1.0
import "qrc:/qml/global"
import "data"
import "data/Toasts.js" as Toasts
import "data/Frames.js" as Frames
import "data/Warnings.js" as Warnings

// The two camera tours against a loopback backend that holds each screen's request until
// the test answers it with the page asked for. The cameras made up here have no vendor
// type, so their panes reach no recorder; the tour timer is ticked by hand.
TestCase {
    id: testCase

    property var host: null
    property var modelBefore: ({})
    property var splitBefore
    // Tour requests the loopback server had before the page opened.
    property int requestsBefore: 0
    readonly property var tours: ({
        enterprise: { url: "qrc:/qml/page/T_VideoLooping.qml", path: "/loopchannel/page",
                      order: "EnterpriseId,NvrId,Channel,ChannelName", panes: count => count },
        supervision: { url: "qrc:/qml/page/T_OrgCameraLooping.qml", path: "/orgcamera/page", order: "CreateDate",
                       panes: count => 16 }
    })

    name: "Looping"
    when: windowShown

    function initTestCase() {
        testCase.modelBefore = { apiBaseUrl: GlobalModel.apiBaseUrl, orgId: GlobalModel.orgId }
        testCase.splitBefore = PlayerSetting.getVideoSplitCount(8)
        GlobalModel.orgId = "360000"
        FluTheme.animationEnabled = false
        FluRouter.routes = { "/PlayBackWindow": Qt.resolvedUrl("data/RoutedWindow.qml") }
    }

    function cleanupTestCase() {
        for (const key in testCase.modelBefore)
            GlobalModel[key] = testCase.modelBefore[key]
        PlayerSetting.saveVideoSplitCount(testCase.splitBefore)
        FluTheme.darkMode = FluThemeType.Light
    }

    function init() {
        testCase.failOnWarning(Warnings.failing)
        PlayerSetting.saveVideoSplitCount(8)
        server.clearRoutes()
        server.answer = JSON.stringify({ code: 200, data: [] })
        GlobalModel.apiBaseUrl = server.url("")
    }

    function cleanup() {
        for (const window of FluRouter.windows("/PlayBackWindow"))
            window.close()
        if (testCase.host)
            testCase.host.destroy()
        testCase.host = null
        server.clearRoutes()
        server.release()
    }

    function openTour(tour, width, height) {
        server.route(tour.path, { body: { code: 200, data: { rows: [], records: 0, total: 0 } }, hold: true })
        testCase.requestsBefore = testCase.tourRequests(tour).length
        testCase.host = hostComponent.createObject(null, { url: tour.url, width: width || 1600, height: height || 900 })
        testCase.host.show()
        testCase.tryVerify(() => testCase.host.page !== null, 10000, "tour page")
        Frames.drawn(testCase, testCase.host.contentItem)
        return testCase.host.page
    }

    function cameras(count) {
        return Array.from({ length: count }, (_, i) => ({ cameraId: "C" + (i + 1), nvrId: "N1", channel: i + 1,
                                                          channelName: "通道" + (i + 1), enterpriseName: "测试企业" }))
    }

    function tourRequests(tour) {
        return server.requests().filter(request => request.path === tour.path)
    }

    // Answers the tour's waiting request with the page of `all` it asks for.
    function answer(tour, all) {
        testCase.tryVerify(() => server.heldCount() > 0, 5000, "a tour request waits")
        const asked = testCase.tourRequests(tour).pop().query
        const page = Number(asked["page.page"])
        const size = Number(asked["page.rows"])
        server.route(tour.path, { body: { code: 200, data: { rows: all.slice((page - 1) * size, page * size), records: all.length,
                                                             total: Math.ceil(all.length / size) } }, hold: true })
        server.release()
        testCase.tryVerify(() => !testCase.host.page.isLoading, 5000, "the answer arrived")
        return asked
    }

    function shown(page) {
        return Array.from({ length: page.maxPlayer }, (_, i) => page.wall.pane(i)._cameraid)
    }

    function save(file) {
        let saved = false
        testCase.host.contentItem.grabToImage(result => saved = result.saveToFile(file))
        testCase.tryVerify(() => saved, 10000, file)
    }

    function part(name) {
        return testCase.findChild(testCase.host.page, name)
    }

    function start(page) {
        testCase.mouseClick(testCase.findChild(page.searchFrame, "searchButton"))
        testCase.verify(page.isLooping)
    }

    function test_toursGoThroughTheirScreens_data() {
        return [
            { tag: "enterprise", tour: "enterprise" },
            { tag: "supervision", tour: "supervision" }
        ]
    }

    function test_toursGoThroughTheirScreens(data) {
        const tour = testCase.tours[data.tour]
        const page = testCase.openTour(tour)
        const all = testCase.cameras(20)
        testCase.compare(page.maxPlayer, 8)
        testCase.compare(page.wall.paneCount, tour.panes(8))
        testCase.compare(testCase.tourRequests(tour).length, testCase.requestsBefore, "nothing plays before the tour starts")
        testCase.start(page)
        testCase.answer(tour, all)
        testCase.compare(testCase.shown(page), ["C1", "C2", "C3", "C4", "C5", "C6", "C7", "C8"])
        testCase.compare([page.totalChannels, page.totalPages], [20, 3])
        page.loopTimer.triggered()
        testCase.answer(tour, all)
        testCase.compare(testCase.shown(page), ["C9", "C10", "C11", "C12", "C13", "C14", "C15", "C16"])
        page.loopTimer.triggered()
        testCase.answer(tour, all)
        testCase.compare(testCase.shown(page), ["C17", "C18", "C19", "C20", "C13", "C14", "C15", "C16"])
        page.loopTimer.triggered()
        const asked = testCase.answer(tour, all)
        testCase.compare(asked["page.page"], "1")
        testCase.compare(testCase.shown(page), ["C1", "C2", "C3", "C4", "C5", "C6", "C7", "C8"])
        testCase.verify(page.isLooping)
        testCase.verify(page.loopTimer.running)
    }

    function test_requestKeys_data() {
        return [
            { tag: "enterprise in its order", tour: "enterprise", mode: 0,
              keys: ["orgId", "entId", "category", "onLine", "keywords"], absent: ["nvrType"] },
            { tag: "enterprise at random", tour: "enterprise", mode: 1,
              keys: ["orgId", "entId", "category", "onLine", "keywords"], absent: ["nvrType"] },
            { tag: "supervision in its order", tour: "supervision", mode: 0, keys: ["orgId", "onLine", "keywords"],
              absent: ["entId", "category", "nvrType"] },
            { tag: "supervision at random", tour: "supervision", mode: 1, keys: ["orgId", "onLine", "keywords"],
              absent: ["entId", "category", "nvrType"] }
        ]
    }

    // The keyword box filters the cameras toured, and random mode leaves the order to the backend.
    function test_requestKeys(data) {
        const tour = testCase.tours[data.tour]
        const page = testCase.openTour(tour)
        page.loopMode = data.mode
        const keywordBox = testCase.findChild(page.searchFrame, "keywordBox")
        keywordBox.text = " 大门 "
        testCase.start(page)
        const asked = testCase.answer(tour, testCase.cameras(20))
        for (const key of data.keys)
            testCase.verify(asked[key] !== undefined, key + " is sent")
        for (const key of data.absent)
            testCase.verify(asked[key] === undefined, key + " is not sent")
        testCase.compare([asked.keywords, asked.onLine, asked.orgId], ["大门", "1", "360000"])
        testCase.compare([asked["page.sidx"], asked["page.sord"], asked["page.rows"]],
                         [data.mode === 1 ? "rand()" : tour.order, "", "8"])
    }

    // The supervision tour starts in random order, the enterprise tour in its own, and the
    // settings dialog opens on the order in use.
    function test_firstOrder_data() {
        return [
            { tag: "enterprise", tour: "enterprise", mode: 0, sidx: "EnterpriseId,NvrId,Channel,ChannelName", choice: "按企业顺序" },
            { tag: "supervision", tour: "supervision", mode: 1, sidx: "rand()", choice: "随机播放" }
        ]
    }

    function test_firstOrder(data) {
        const tour = testCase.tours[data.tour]
        const page = testCase.openTour(tour)
        testCase.compare(page.loopMode, data.mode)
        testCase.start(page)
        testCase.compare(testCase.answer(tour, testCase.cameras(20))["page.sidx"], data.sidx)
        testCase.mouseClick(testCase.part("loopSettingsButton"))
        const dialog = page.settingsDialog
        testCase.tryVerify(() => dialog.opened)
        const modes = testCase.findChild(dialog.contentItem, "loopModeChoice")
        testCase.compare(modes.buttons[modes.currentIndex].text, data.choice)
        testCase.mouseClick(testCase.findChild(dialog.contentItem, "negativeButton"))
        testCase.tryVerify(() => !dialog.visible)
    }

    function test_fewCamerasStopTheTourOnTheirScreen() {
        const tour = testCase.tours.enterprise
        const page = testCase.openTour(tour)
        testCase.start(page)
        testCase.answer(tour, testCase.cameras(5))
        testCase.compare(testCase.shown(page), ["C1", "C2", "C3", "C4", "C5", "", "", ""])
        testCase.verify(!page.isLooping)
        testCase.verify(!page.loopTimer.running)
        testCase.compare(testCase.findChild(page.searchFrame, "searchButton").text, "开始")
    }

    // Neither a second press nor a tick sends a second screen while one is on its way, and
    // the screen that comes gets its whole interval.
    function test_oneScreenOnItsWayAtATime() {
        const tour = testCase.tours.enterprise
        const page = testCase.openTour(tour)
        const all = testCase.cameras(30)
        testCase.start(page)
        testCase.answer(tour, all)
        const before = testCase.tourRequests(tour).length
        const switchButton = testCase.part("switchScreenButton")
        testCase.mouseClick(switchButton)
        testCase.verify(page.isLoading)
        testCase.verify(!switchButton.enabled)
        testCase.mouseClick(switchButton)
        page.loopTimer.triggered()
        testCase.verify(!testCase.part("loopButton").enabled)
        testCase.verify(!testCase.findChild(page.searchFrame, "searchButton").enabled)
        testCase.tryVerify(() => testCase.tourRequests(tour).length === before + 1)
        testCase.answer(tour, all)
        testCase.compare(testCase.tourRequests(tour).length, before + 1, "one request for the presses and the tick")
        testCase.compare(testCase.shown(page), ["C9", "C10", "C11", "C12", "C13", "C14", "C15", "C16"])
        testCase.compare(page.currentPage, 2)
        testCase.verify(switchButton.enabled)
        testCase.verify(page.loopTimer.running)
    }

    // Shortly before its tick the tour asks for the next screen; the tick then shows that
    // answer at once. An answer that failed, or that no longer fits the tour's filters, is
    // asked for anew at the tick, and a failure ahead of time bothers nobody.
    function test_nextScreenAskedAheadOfItsTick_data() {
        return [
            { tag: "answered ahead", reply: null, keyword: "", asksAtTick: false },
            { tag: "failed ahead", reply: { status: 500, body: "boom" }, keyword: "", asksAtTick: true },
            { tag: "not JSON ahead", reply: { body: "<html>502 Bad Gateway</html>" }, keyword: "", asksAtTick: true },
            { tag: "keyword changed meanwhile", reply: null, keyword: "大门", asksAtTick: true }
        ]
    }

    function test_nextScreenAskedAheadOfItsTick(data) {
        const tour = testCase.tours.enterprise
        const page = testCase.openTour(tour)
        const all = testCase.cameras(20)
        testCase.start(page)
        testCase.answer(tour, all)
        testCase.verify(page.lookAheadTimer.running)
        testCase.compare(page.lookAheadTimer.interval, 25000)
        if (data.reply)
            server.route(tour.path, data.reply)
        page.lookAheadTimer.triggered()
        if (!data.reply)
            testCase.compare(testCase.answer(tour, all)["page.page"], "2")
        testCase.tryVerify(() => !page.lookAhead.busy, 5000, "the early answer arrived")
        testCase.verify(!page.isLoading)
        testCase.compare(testCase.shown(page), ["C1", "C2", "C3", "C4", "C5", "C6", "C7", "C8"], "no change before the tick")
        testCase.compare(Toasts.lastIn(testCase.host), "")
        testCase.findChild(page.searchFrame, "keywordBox").text = data.keyword
        server.route(tour.path, { body: { code: 200, data: { rows: [], records: 0, total: 0 } }, hold: true })
        const before = testCase.tourRequests(tour).length
        page.loopTimer.triggered()
        if (data.asksAtTick)
            testCase.answer(tour, all)
        testCase.compare(testCase.tourRequests(tour).length, before + (data.asksAtTick ? 1 : 0))
        testCase.compare(testCase.shown(page), ["C9", "C10", "C11", "C12", "C13", "C14", "C15", "C16"])
        testCase.compare(page.currentPage, 2)
        testCase.verify(page.loopTimer.running && page.lookAheadTimer.running)
    }

    function test_newIntervalRestartsOnTheCurrentScreen() {
        const tour = testCase.tours.supervision
        const page = testCase.openTour(tour)
        const all = testCase.cameras(20)
        testCase.start(page)
        testCase.answer(tour, all)
        page.loopTimer.triggered()
        testCase.answer(tour, all)
        testCase.mouseClick(testCase.part("loopSettingsButton"))
        const dialog = page.settingsDialog
        testCase.tryVerify(() => dialog.opened)
        testCase.compare(testCase.findChild(dialog.contentItem, "loopIntervalBox").value, 30)
        testCase.findChild(dialog.contentItem, "loopIntervalBox").value = 60
        testCase.findChild(dialog.contentItem, "loopIntervalBox").valueModified()
        testCase.mouseClick(testCase.findChild(dialog.contentItem, "positiveButton"))
        const asked = testCase.answer(tour, all)
        testCase.compare(asked["page.page"], "2")
        testCase.compare([page.loopInterval, page.loopTimer.interval], [60, 60000])
        testCase.verify(page.isLooping && page.loopTimer.running)
    }

    function test_cancelledSettingsAreForgotten() {
        const page = testCase.openTour(testCase.tours.enterprise)
        const dialog = page.settingsDialog
        testCase.mouseClick(testCase.part("loopSettingsButton"))
        testCase.tryVerify(() => dialog.opened)
        const modes = testCase.findChild(dialog.contentItem, "loopModeChoice")
        testCase.compare(modes.buttons[0].text, "按企业顺序")
        testCase.mouseClick(modes.buttons[1])
        testCase.mouseClick(testCase.findChild(dialog.contentItem, "loopStreamChoice").buttons[0])
        testCase.mouseClick(testCase.findChild(dialog.contentItem, "negativeButton"))
        testCase.tryVerify(() => !dialog.visible)
        testCase.compare([page.loopMode, page.isMainStream], [0, false])
        testCase.mouseClick(testCase.part("loopSettingsButton"))
        testCase.tryVerify(() => dialog.opened)
        testCase.compare(modes.currentIndex, 0)
        testCase.compare(testCase.findChild(dialog.contentItem, "loopStreamChoice").currentIndex, 1)
        testCase.mouseClick(testCase.findChild(dialog.contentItem, "negativeButton"))
    }

    function test_paneCountWhileTouring_data() {
        return [
            { tag: "enterprise makes its panes anew", tour: "enterprise", kept: [] },
            { tag: "supervision hides the panes above the count", tour: "supervision", kept: ["C1", "C2", "C3", "C4"] }
        ]
    }

    function test_paneCountWhileTouring(data) {
        const tour = testCase.tours[data.tour]
        const page = testCase.openTour(tour)
        const all = testCase.cameras(20)
        testCase.start(page)
        testCase.answer(tour, all)
        page.loopTimer.triggered()
        testCase.answer(tour, all)
        const before = testCase.tourRequests(tour).length
        testCase.mouseClick(testCase.findChild(page.wall, "countButton4"))
        testCase.compare([page.maxPlayer, page.pageSize], [4, 4])
        testCase.compare(PlayerSetting.getVideoSplitCount(0), 4)
        testCase.compare(page.wall.paneCount, tour.panes(4))
        testCase.tryVerify(() => testCase.tourRequests(tour).length === before + 1)
        const asked = testCase.answer(tour, all)
        testCase.compare([asked["page.page"], asked["page.rows"]], ["2", "4"])
        testCase.compare(testCase.shown(page), ["C5", "C6", "C7", "C8"])
        for (let i = 4; i < page.wall.paneCount; ++i)
            testCase.compare(page.wall.pane(i)._cameraid, "", "pane " + i + " is closed")
    }

    function test_stopAllEndsTheTour() {
        const tour = testCase.tours.enterprise
        const page = testCase.openTour(tour)
        testCase.start(page)
        testCase.answer(tour, testCase.cameras(20))
        testCase.mouseClick(testCase.findChild(page.wall, "stopAllButton"))
        testCase.verify(!page.isLooping)
        testCase.verify(!page.loopTimer.running)
        testCase.compare(testCase.shown(page), ["", "", "", "", "", "", "", ""])
    }

    function test_overlayOnlyForTheFirstScreenAfterStart() {
        const tour = testCase.tours.enterprise
        const page = testCase.openTour(tour)
        const overlay = () => testCase.findChild(testCase.host.contentItem, "loadingOverlay")
        const all = testCase.cameras(20)
        testCase.start(page)
        testCase.tryVerify(() => server.heldCount() > 0)
        testCase.verify(overlay() && overlay().visible, "the overlay stands for the first screen")
        testCase.answer(tour, all)
        testCase.tryVerify(() => !overlay() || !overlay().visible)
        page.loopTimer.triggered()
        testCase.tryVerify(() => server.heldCount() > 0)
        testCase.verify(!overlay() || !overlay().visible, "later screens come without it")
        testCase.answer(tour, all)
        testCase.mouseClick(testCase.part("loopButton"))
        testCase.verify(!page.isLooping)
        testCase.mouseClick(testCase.part("loopButton"))
        testCase.tryVerify(() => server.heldCount() > 0)
        testCase.verify(!overlay() || !overlay().visible, "the bar's start button shows none")
        testCase.answer(tour, all)
    }

    function test_playbackFromTheTours_data() {
        return [
            { tag: "enterprise", tour: "enterprise", offered: true },
            { tag: "supervision", tour: "supervision", offered: false }
        ]
    }

    function test_playbackFromTheTours(data) {
        const tour = testCase.tours[data.tour]
        const page = testCase.openTour(tour)
        testCase.start(page)
        testCase.answer(tour, testCase.cameras(20))
        const pane = page.wall.pane(0)
        testCase.compare(pane.showPlaybackButton, data.offered)
        if (!data.offered)
            return
        pane.playbackRequested()
        const window = FluRouter.windows("/PlayBackWindow")[0]
        testCase.verify(window)
        testCase.compare(window.received[0].title, "视频回放 - 测试企业-通道1")
        testCase.compare(window.received[0].args, { nvrId: "N1", cameraId: "C1" })
    }

    function test_screenshots_data() {
        return [
            { tag: "enterprise light", tour: "enterprise", dark: false, count: 8, width: 1920, height: 1080 },
            { tag: "supervision dark", tour: "supervision", dark: true, count: 16, width: 1920, height: 1080 },
            { tag: "enterprise dark small", tour: "enterprise", dark: true, count: 8, width: 1000, height: 640 },
            { tag: "supervision light small", tour: "supervision", dark: false, count: 16, width: 1000, height: 640 }
        ]
    }

    function test_screenshots(data) {
        FluTheme.darkMode = data.dark ? FluThemeType.Dark : FluThemeType.Light
        PlayerSetting.saveVideoSplitCount(data.count)
        const tour = testCase.tours[data.tour]
        const page = testCase.openTour(tour, data.width, data.height)
        testCase.start(page)
        testCase.answer(tour, testCase.cameras(40))
        Frames.drawn(testCase, testCase.host.contentItem)
        const name = "looping-" + data.tag.replace(/ /g, "-")
        testCase.save(name + ".png")
        if (data.tag !== "enterprise light")
            return
        testCase.mouseClick(testCase.part("loopSettingsButton"))
        testCase.tryVerify(() => page.settingsDialog.opened)
        Frames.drawn(testCase, testCase.host.contentItem)
        testCase.save("looping-settings.png")
        testCase.mouseClick(testCase.findChild(page.settingsDialog.contentItem, "negativeButton"))
    }

    LoopbackServer {
        id: server
    }

    Component {
        id: hostComponent

        PageHost {}
    }
}
