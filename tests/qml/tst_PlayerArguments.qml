import QtQuick
import QtTest
import "qrc:/qml/global"
import "data/Warnings.js" as Warnings

// Every screen's way from a backend record to a pane's start call, with its fallbacks.
TestCase {
    id: testCase

    readonly property var server: ({ nvrId: "N1", enterpriseName: "庆泰", nvrType: 2, ip: "127.0.0.11", port: 37777,
                                     username: "system", password: "pw", name: "1号录像机" })
    readonly property var camera: ({ _key: "C7", cameraId: "C7", nvrId: "N1", enterpriseName: "庆泰", channelName: "大门",
                                     channel: 3, nvrType: 2, ip: "127.0.0.11", port: 37777, username: "system", password: "pw" })
    readonly property var bare: ({ cameraId: "C9", channelName: "仓库" })
    readonly property var supervision: ({ cameraId: "OC1", channelName: "指挥中心", organizeName: "湖南省", nvrType: 1,
                                          ip: "127.0.0.31", port: 8000, username: "admin", password: "pw", channel: 1,
                                          mainStream: "rtsp://admin:pw@127.0.0.31:8554/Streaming/Channels/101",
                                          subStream: "rtsp://admin:pw@127.0.0.31:8554/Streaming/Channels/102" })
    readonly property var thirdMake: ({ _key: "N010C01", cameraId: "N010C01", nvrId: "N010", enterpriseName: "远景",
                                        channelName: "东门", channel: 1, nvrType: 3, ip: "127.0.0.20", port: 8554,
                                        username: "admin", password: "Cam12345",
                                        mainStream: "rtsp://admin:Cam12345@127.0.0.20:8554/unicast/c1/s0/live",
                                        subStream: "rtsp://admin:Cam12345@127.0.0.20:8554/unicast/c1/s1/live" })

    name: "PlayerArguments"

    function init() {
        testCase.failOnWarning(Warnings.failing)
    }

    function test_live_data() {
        const full = ["庆泰-大门", "N1", "C7", 2, "127.0.0.11", 37777, "system", "pw", 3]
        return [
            { tag: "live page", screen: "livePage", server: testCase.camera, camera: testCase.camera, expected: full.concat([false, "", ""]) },
            { tag: "live page, main stream chosen", screen: "livePage", server: testCase.camera, camera: testCase.camera,
              mainStream: true, expected: full.concat([true, "", ""]) },
            { tag: "live page, bare record", screen: "livePage", server: testCase.bare, camera: testCase.bare,
              expected: ["仓库", "", "C9", 0, "", 0, "", "", undefined, false, "", ""] },
            { tag: "device window", screen: "deviceWindow", server: testCase.server, camera: testCase.camera,
              expected: full.concat([false, "", ""]) },
            { tag: "device window, bare", screen: "deviceWindow", server: {}, camera: testCase.bare,
              expected: ["仓库", "", "C9", 0, "", 0, "", "", undefined, false, "", ""] },
            { tag: "camera window", screen: "cameraWindow", server: testCase.server, camera: testCase.camera,
              expected: ["庆泰 - 大门", "N1", "C7", 2, "127.0.0.11", 37777, "system", "pw", 3, true, "", ""] },
            { tag: "camera window, bare", screen: "cameraWindow", server: {}, camera: testCase.bare,
              expected: ["仓库", undefined, "C9", -1, "", 0, "", "", 0, true, "", ""] },
            { tag: "enterprise tour", screen: "enterpriseTour", server: testCase.camera, camera: testCase.camera,
              expected: full.concat([false, "", ""]) },
            { tag: "enterprise tour, bare", screen: "enterpriseTour", server: { channelName: "仓库" }, camera: { channelName: "仓库" },
              expected: ["仓库", "", "", 0, "", 8000, "", "", 0, false, "", ""] },
            { tag: "supervision tour", screen: "supervisionTour", server: testCase.supervision, camera: testCase.supervision,
              expected: ["指挥中心", "OC1", "OC1", 1, "127.0.0.31", 8000, "admin", "pw", 1, false,
                         "rtsp://admin:pw@127.0.0.31:8554/Streaming/Channels/101", "rtsp://admin:pw@127.0.0.31:8554/Streaming/Channels/102"] },
            { tag: "supervision tour, bare", screen: "supervisionTour", server: testCase.bare, camera: testCase.bare,
              expected: ["仓库", "C9", "C9", 0, "", 8000, "", "", 0, false, "", ""] },
            { tag: "supervision live window", screen: "supervisionLive", server: testCase.supervision, camera: testCase.supervision,
              expected: ["指挥中心", "OC1", "OC1", 1, "127.0.0.31", 8000, "admin", "pw", 1, true,
                         "rtsp://admin:pw@127.0.0.31:8554/Streaming/Channels/101", "rtsp://admin:pw@127.0.0.31:8554/Streaming/Channels/102"] },
            { tag: "supervision live window, bare", screen: "supervisionLive", server: testCase.bare, camera: testCase.bare,
              expected: ["仓库", "C9", "C9", -1, "", 0, "", "", undefined, true, "", ""] },
            { tag: "live page, third make", screen: "livePage", server: testCase.thirdMake, camera: testCase.thirdMake,
              expected: ["远景-东门", "N010", "N010C01", 3, "127.0.0.20", 8554, "admin", "Cam12345", 1, false,
                         "rtsp://admin:Cam12345@127.0.0.20:8554/unicast/c1/s0/live",
                         "rtsp://admin:Cam12345@127.0.0.20:8554/unicast/c1/s1/live"] }
        ]
    }

    function test_live(data) {
        testCase.compare(PlayerArguments.live(data.screen, data.server, data.camera, data.mainStream), data.expected)
    }

    // A replay pane's day and minute follow these arguments: the RTSP addresses of a live
    // pane must not take their places.
    function test_replay_data() {
        return [
            { tag: "playback page", screen: "playBackPage", record: testCase.camera,
              expected: ["庆泰-大门", "N1", "C7", 2, "127.0.0.11", 37777, "system", "pw", 3, false] },
            { tag: "supervision playback window", screen: "supervisionBack", record: testCase.supervision,
              expected: ["指挥中心", "OC1", "OC1", 1, "127.0.0.31", 8000, "admin", "pw", 1, false] }
        ]
    }

    function test_replay(data) {
        testCase.compare(PlayerArguments.replay(data.screen, data.record, data.record), data.expected)
    }

    function test_playBack_data() {
        const range = ["2026-12-12 00:00:00", "2026-12-12 23:59:59"]
        return [
            { tag: "playback page", screen: "playBackPage", server: testCase.camera, camera: testCase.camera,
              expected: ["庆泰-大门", "N1", "C7", 2, "127.0.0.11", 37777, "system", "pw", 3].concat(range) },
            { tag: "playback page, bare", screen: "playBackPage", server: testCase.bare, camera: testCase.bare,
              expected: ["仓库", "", "C9", 0, "", 8000, "", "", undefined].concat(range) },
            { tag: "playback window", screen: "playBackWindow", server: testCase.server, camera: testCase.camera,
              expected: ["庆泰 - 大门", "N1", "C7", 2, "127.0.0.11", 37777, "system", "pw", 3].concat(range) },
            { tag: "playback window, bare", screen: "playBackWindow", server: {}, camera: testCase.bare,
              expected: ["仓库", undefined, "C9", 0, "", 8000, "", "", 1].concat(range) },
            { tag: "supervision playback window", screen: "supervisionBack", server: testCase.supervision, camera: testCase.supervision,
              expected: ["指挥中心", "OC1", "OC1", 1, "127.0.0.31", 8000, "admin", "pw", 1].concat(range) },
            { tag: "supervision playback window, bare", screen: "supervisionBack", server: testCase.bare, camera: testCase.bare,
              expected: ["仓库", "C9", "C9", -1, "", 8000, "", "", undefined].concat(range) }
        ]
    }

    function test_playBack(data) {
        testCase.compare(PlayerArguments.playBack(data.screen, data.server, data.camera, "2026-12-12 00:00:00", "2026-12-12 23:59:59"),
                         data.expected)
    }

    function test_serverFieldsComeFromTheServerRecord() {
        const moved = Object.assign({}, testCase.camera, { ip: "10.0.0.1", port: 1 })
        const args = PlayerArguments.live("cameraWindow", testCase.server, moved)
        testCase.compare([args[4], args[5]], ["127.0.0.11", 37777])
        testCase.compare(args[8], 3)
    }
}
