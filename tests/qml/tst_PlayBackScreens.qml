import QtQuick
import QtTest
import FluentUI
import NorvaleTest 1.0
import "qrc:/qml/global"
import "data"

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
        testCase.failOnWarning(/.*/)
        GlobalModel.apiBaseUrl = sim.url
    }

    function cleanup() {
        for (const window of FluRouter.windows("/PlayBackWindow"))
            window.close()
        if (testCase.host)
            testCase.host.destroy()
        testCase.host = null
    }

    function lastToast(window) {
        const bar = testCase.findChild(window.contentItem, "infoBar")
        return bar && bar.children.length > 0 ? bar.children[bar.children.length - 1].text : ""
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
        testCase.tryVerify(() => testCase.lastToast(window) !== "", 10000, "no toast")
        if (data.toast !== null)
            testCase.compare(testCase.lastToast(window), data.toast)
        testCase.compare(window.pane._cameraid, "")
        testCase.verify(!window.pane.isPlaybackStarted)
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
