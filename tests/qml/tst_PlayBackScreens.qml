import QtQuick
import QtTest
import FluentUI
import NorvaleTest 1.0
import "qrc:/qml/global"
import "data"
import "data/Toasts.js" as Toasts
import "data/Frames.js" as Frames
import "data/Warnings.js" as Warnings

// The replay window and page without recorders: which camera, day and minute each pane
// is given, and what the user is told when a record does not come. The records made up
// here have no vendor type, so the panes reach no recorder.
TestCase {
    id: testCase

    property var host: null
    property var modelBefore: ({})
    readonly property var good: ({
        "/device/entity/N001": { code: 200, data: { nvrId: "N001", enterpriseName: "测试企业", nvrType: 0, ip: "127.0.0.1", port: 1 } },
        "/channel/entity/N001C01": { code: 200, data: { cameraId: "N001C01", nvrId: "N001", channel: 1, channelName: "1号大门" } }
    })

    name: "PlayBackScreens"
    when: windowShown

    function initTestCase() {
        testCase.modelBefore = { apiBaseUrl: GlobalModel.apiBaseUrl, userToken: GlobalModel.userToken, orgId: GlobalModel.orgId,
                                 orgName: GlobalModel.orgName, orglayer: GlobalModel.orglayer }
        const user = sim.login("admin")
        GlobalModel.userToken = user.token
        GlobalModel.orgId = user.organizeId
        GlobalModel.orgName = user.organizeName
        GlobalModel.orglayer = user.layer
        FluTheme.animationEnabled = false
        FluRouter.routes = { "/PlayBackWindow": "qrc:/qml/window/play/PlayBackWindow.qml" }
    }

    function cleanupTestCase() {
        for (const key in testCase.modelBefore)
            GlobalModel[key] = testCase.modelBefore[key]
    }

    function init() {
        testCase.failOnWarning(Warnings.failing)
        GlobalModel.apiBaseUrl = sim.url
    }

    function cleanup() {
        for (const window of FluRouter.windows("/PlayBackWindow"))
            window.close()
        if (testCase.host)
            testCase.host.destroy()
        testCase.host = null
    }

    function serve(path, reply) {
        for (const known in testCase.good)
            server.route(known, { body: testCase.good[known] })
        if (path)
            server.route(path, reply)
        GlobalModel.apiBaseUrl = server.url("")
    }

    function openWindow() {
        return FluRouter.navigate("/PlayBackWindow", { title: "视频回放 - 1号大门", args: { nvrId: "N001", cameraId: "N001C01" } })
    }

    function test_windowReplaysTheCameraToday() {
        testCase.serve()
        testCase.ignoreWarning(/Unsupported device type: 0/)
        const window = testCase.openWindow()
        const pane = window.pane
        testCase.tryCompare(pane, "_cameraid", "N001C01", 10000)
        testCase.compare(window.title, "视频回放 - 1号大门")
        testCase.compare([pane._channelName, pane._nvrid, pane._port, pane._channel], ["测试企业 - 1号大门", "N001", 1, 1])
        testCase.compare(window.selectedDate, PlaybackDay.dateText(new Date()))
        testCase.compare(window.selectedStartTime, "00:00:00")
        testCase.verify(pane.isToday)
        testCase.verify(!pane.showTitleBar)
        testCase.compare([window.minimumWidth, window.minimumHeight], [500, 312])
        // The smallest window still shows its timeline whole.
        window.showNormal()
        window.width = window.minimumWidth
        window.height = window.minimumHeight
        window.pane.showToolBar(true)
        for (const dark of [false, true]) {
            FluTheme.darkMode = dark ? FluThemeType.Dark : FluThemeType.Light
            Frames.drawn(testCase, window.contentItem)
            testCase.save(window.contentItem, "playback-window-" + (dark ? "dark" : "light") + "-minimum.png")
        }
        FluTheme.darkMode = FluThemeType.Light
        // Closing the window ends the replay.
        window.close()
        testCase.compare(FluRouter.windows("/PlayBackWindow").length, 0)
    }

    // A record that does not come leaves the window without video, and says why.
    function test_windowTellsWhyThereIsNoVideo_data() {
        return [
            { tag: "server refused", path: "/device/entity/N001", reply: { body: { code: 404, info: "视频服务器不存在: N001" } },
              log: "数据视频服务器失败: 视频服务器不存在: N001", toast: "视频服务器不存在: N001" },
            { tag: "server unreachable", path: "/device/entity/N001", reply: { status: 500, body: "boom" },
              log: /^获取视频服务器数据失败:/, toast: null },
            { tag: "channel refused", path: "/channel/entity/N001C01", reply: { body: { code: 404, info: "摄像头不存在: N001C01" } },
              log: "数据通道失败: 摄像头不存在: N001C01", toast: "摄像头不存在: N001C01" },
            { tag: "channel unreachable", path: "/channel/entity/N001C01", reply: { status: 500, body: "boom" },
              log: /^获取通道数据失败:/, toast: null }
        ]
    }

    function test_windowTellsWhyThereIsNoVideo(data) {
        testCase.serve(data.path, data.reply)
        criticalMessages.expect(data.log)
        const window = testCase.openWindow()
        testCase.tryVerify(() => server.requests().some(request => request.path === data.path), 10000)
        testCase.tryVerify(() => Toasts.lastIn(window) !== "", 10000, "no toast")
        if (data.toast !== null)
            testCase.compare(Toasts.lastIn(window), data.toast)
        testCase.compare(window.pane._cameraid, "")
        testCase.verify(!window.pane.isPlaybackStarted)
    }

    function openPage() {
        testCase.host = hostComponent.createObject(null, { url: "qrc:/qml/page/T_PlayBack.qml", width: 1600, height: 900 })
        testCase.host.show()
        testCase.tryVerify(() => testCase.host.page && testCase.host.page.table.rowCount > 0, 10000, "channel rows")
        return testCase.host.page
    }

    // Channels of no vendor: a pane takes them but reaches no recorder.
    function madeUpChannel(number) {
        return { cameraId: "X" + number, nvrId: "XN", channel: number, channelName: "通道" + number, enterpriseName: "测试企业" }
    }

    function fill(page, count) {
        for (let i = 1; i <= count; ++i) {
            testCase.ignoreWarning(/Unsupported device type: 0/)
            page.wall.playChannel(testCase.madeUpChannel(i))
        }
    }

    function panes(page) {
        return Array.from({ length: page.wall.maxPlayer }, (_, i) => page.wall.pane(i))
    }

    function test_pageOpensOnYesterday() {
        const page = testCase.openPage()
        const yesterday = PlaybackDay.yesterday()
        testCase.compare(page.title, "视频回放")
        testCase.compare([page.selectedDate, page.selectedStartTime, page.wall.maxPlayer], [yesterday, "00:00:00", 4])
        testCase.verify(!page.timeline.visible)
        testCase.verify(testCase.panes(page).every(pane => pane.selectedDate === yesterday && pane.sliderMax === 1440))
        testCase.mouseClick(testCase.findChild(page.wall, "timeControlsButton"))
        testCase.verify(page.timeline.visible)
        testCase.verify(!testCase.findChild(page.wall, "playPageButton").visible)
        testCase.verify(!testCase.findChild(page.wall, "settingsButton").visible)
        testCase.verify(!testCase.findChild(page.wall, "countButton6"))
    }

    // A camera from the list replays the day and minute the page shows, not today.
    function test_channelStartsOnThePagesDayAndMinute_data() {
        return [
            { tag: "the page's day", move: page => {}, start: "00:00:00", minutes: 0 },
            { tag: "a minute on the common timeline", move: page => page.updateTimeSliderValue(725), start: "12:05:00", minutes: 725 },
            { tag: "another day", move: page => page.chooseDate(PlaybackDay.dateText(new Date(2026, 0, 5))), start: "00:00:00",
              minutes: 0, date: "2026-01-05" }
        ]
    }

    function test_channelStartsOnThePagesDayAndMinute(data) {
        const page = testCase.openPage()
        data.move(page)
        testCase.fill(page, 1)
        const pane = page.wall.pane(0)
        testCase.compare(pane._cameraid, "X1")
        testCase.compare(pane.selectedDate, data.date || PlaybackDay.yesterday())
        testCase.compare(pane.selectedStartTime, data.start)
        testCase.compare(pane.timeSliderValue, data.minutes)
        testCase.compare(page.wall.nSelGrid, 1)
    }

    function test_fourPanesToOneStopsTheRest() {
        const page = testCase.openPage()
        testCase.fill(page, 4)
        testCase.verify(testCase.panes(page).every((pane, i) => pane._cameraid === "X" + (i + 1)))
        testCase.mouseClick(testCase.findChild(page.wall, "countButton1"))
        testCase.compare(page.wall.maxPlayer, 1)
        testCase.compare(page.wall.pane(0)._cameraid, "X1")
        for (let i = 1; i < 4; ++i) {
            testCase.compare(page.wall.pane(i)._cameraid, "", "pane " + i)
            testCase.verify(!page.wall.pane(i).isPlaybackStarted)
        }
    }

    // What the common timeline does reaches every pane.
    function test_commonTimelineReachesEveryPane_data() {
        return [
            { tag: "date", act: page => page.timeline.dateAccepted("2026-01-05"), date: "2026-01-05", minutes: 0, start: "00:00:00" },
            { tag: "drag", act: page => page.timeline.moved(600), minutes: 600, start: "10:00:00" },
            { tag: "release", act: page => page.timeline.released(601), minutes: 601, start: "10:01:00" }
        ]
    }

    function test_commonTimelineReachesEveryPane(data) {
        const page = testCase.openPage()
        testCase.fill(page, 4)
        // Each pane with a camera replays again, except while the handle is dragged.
        for (let i = 0; i < (data.tag === "drag" ? 0 : 4); ++i)
            testCase.ignoreWarning(/Unsupported device type: 0/)
        data.act(page)
        testCase.compare(page.selectedStartTime, data.start)
        for (const pane of testCase.panes(page)) {
            testCase.compare(pane.selectedDate, data.date || PlaybackDay.yesterday(), pane.objectName)
            testCase.compare(pane.timeSliderValue, data.minutes, pane.objectName)
            testCase.compare(pane.selectedStartTime, data.start, pane.objectName)
            testCase.compare(pane._cameraid !== "", true, pane.objectName)
        }
    }

    function save(item, file) {
        let saved = false
        item.grabToImage(result => saved = result.saveToFile(file))
        testCase.tryVerify(() => saved, 10000, file)
    }

    // The page with its common timeline and the calendar open over it, at full size and
    // at the smallest the main window allows.
    function test_screenshots_data() {
        return [
            { tag: "light-1920x1080", dark: false, width: 1920, height: 1080, count: 4 },
            { tag: "dark-1920x1080", dark: true, width: 1920, height: 1080, count: 4 },
            { tag: "light-800x600", dark: false, width: 800, height: 600, count: 1 },
            { tag: "dark-800x600", dark: true, width: 800, height: 600, count: 1 }
        ]
    }

    function test_screenshots(data) {
        FluTheme.darkMode = data.dark ? FluThemeType.Dark : FluThemeType.Light
        const page = testCase.openPage()
        testCase.host.width = data.width
        testCase.host.height = data.height
        page.wall.setPaneCount(data.count)
        page.timeControlsVisible = true
        page.updateTimeSliderValue(615)
        Frames.drawn(testCase, testCase.host.contentItem)
        testCase.save(testCase.host.contentItem, "playback-page-" + data.tag + ".png")
        const calendar = page.timeline.calendar
        testCase.mouseClick(calendar)
        testCase.tryCompare(calendar.popup, "opened", true)
        Frames.drawn(testCase, testCase.host.contentItem)
        testCase.save(testCase.host.contentItem, "playback-calendar-" + data.tag + ".png")
        calendar.popup.close()
        FluTheme.darkMode = FluThemeType.Light
    }

    Component {
        id: hostComponent

        PageHost {}
    }

    SimBackend {
        id: sim
    }

    LoopbackServer {
        id: server
    }

    CriticalMessages {
        id: criticalMessages
    }
}
