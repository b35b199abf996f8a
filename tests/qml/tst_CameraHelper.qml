import QtQuick
import QtTest
import "qrc:/qml/global"
import "data/Warnings.js" as Warnings

TestCase {
    id: testCase

    // Every status row is judged at this moment.
    readonly property date now: new Date(2024, 4, 1, 12, 15, 0)

    name: "CameraHelper"

    function init() {
        testCase.failOnWarning(Warnings.failing)
    }

    function test_getOnlineStatus_data() {
        return [
            { tag: "900 s old, no heartTime: online", lastHeart: "2024-05-01 12:00:00", heartTime: undefined, expected: 1 },
            { tag: "901 s old, no heartTime: offline", lastHeart: "2024-05-01 11:59:59", heartTime: undefined, expected: 0 },
            { tag: "heartTime 0 counts as 300 s: 900 s online", lastHeart: "2024-05-01 12:00:00", heartTime: 0, expected: 1 },
            { tag: "heartTime 0 counts as 300 s: 901 s offline", lastHeart: "2024-05-01 11:59:59", heartTime: 0, expected: 0 },
            { tag: "heartTime 60: 180 s online", lastHeart: "2024-05-01 12:12:00", heartTime: 60, expected: 1 },
            { tag: "heartTime 60: 181 s offline", lastHeart: "2024-05-01 12:11:59", heartTime: 60, expected: 0 },
            { tag: "heartTime 600: 1800 s online", lastHeart: "2024-05-01 11:45:00", heartTime: 600, expected: 1 },
            { tag: "heartTime as text", lastHeart: "2024-05-01 12:11:59", heartTime: "60", expected: 0 },
            { tag: "heartbeat ahead of the clock", lastHeart: "2024-05-01 12:20:00", heartTime: 300, expected: 1 },
            { tag: "empty", lastHeart: "", heartTime: 300, expected: 0 },
            { tag: "missing", lastHeart: null, heartTime: 300, expected: 0 },
            { tag: "unparsable", lastHeart: "gestern", heartTime: 300, expected: 0 },
            { tag: "impossible date", lastHeart: "2024-02-30 12:00:00", heartTime: 300, expected: 0 }
        ]
    }

    function test_getOnlineStatus(data) {
        testCase.compare(CameraHelper.getOnlineStatus(data.lastHeart, data.heartTime, testCase.now), data.expected)
    }

    function test_getOnlineStatusAgainstTheClock_data() {
        return [
            { tag: "10 s ago", age: 10, expected: 1 },
            { tag: "an hour ago", age: 3600, expected: 0 }
        ]
    }

    function test_getOnlineStatusAgainstTheClock(data) {
        const lastHeart = Qt.formatDateTime(new Date(Date.now() - data.age * 1000), "yyyy-MM-dd HH:mm:ss")
        testCase.compare(CameraHelper.getOnlineStatus(lastHeart, 0), data.expected)
    }

    function test_formatDateTime_data() {
        return [
            { tag: "backend form", text: "2024-05-01 08:05:09", expected: "2024-05-01 08:05:09" },
            { tag: "unpadded parts", text: "2024-5-1 8:5:9", expected: "2024-05-01 08:05:09" },
            { tag: "T separator", text: "2024-12-31T23:59:58", expected: "2024-12-31 23:59:58" },
            { tag: "no seconds", text: "2024-05-01 08:05", expected: "2024-05-01 08:05:00" },
            { tag: "UTC shown in local time", text: "2024-05-01T00:05:09Z",
              expected: Qt.formatDateTime(new Date(Date.UTC(2024, 4, 1, 0, 5, 9)), "yyyy-MM-dd HH:mm:ss") },
            { tag: "empty", text: "", expected: "" },
            { tag: "missing", text: undefined, expected: "" },
            { tag: "unparsable", text: "gestern", expected: "" },
            { tag: "month 13", text: "2024-13-01 00:00:00", expected: "" }
        ]
    }

    function test_formatDateTime(data) {
        testCase.compare(CameraHelper.formatDateTime(data.text), data.expected)
    }

    function test_maskRtspPassword_data() {
        return [
            { tag: "user, password, host, port and path",
              address: "rtsp://admin:Secret123@192.168.1.64:554/Streaming/Channels/101",
              expected: "rtsp://admin:****@192.168.1.64:554/Streaming/Channels/101" },
            { tag: "password holding an @ is hidden whole",
              address: "rtsp://admin:p@ss@10.0.0.5:554/cam/realmonitor?channel=1&subtype=0",
              expected: "rtsp://admin:****@10.0.0.5:554/cam/realmonitor?channel=1&subtype=0" },
            { tag: "upper-case scheme", address: "RTSP://admin:pw@10.0.0.5/h264",
              expected: "RTSP://admin:****@10.0.0.5/h264" },
            { tag: "secure stream", address: "rtsps://admin:Secret123@10.0.0.5:322/Streaming/Channels/101",
              expected: "rtsps://admin:****@10.0.0.5:322/Streaming/Channels/101" },
            { tag: "upper-case secure scheme", address: "RTSPS://admin:pw@10.0.0.5/h264",
              expected: "RTSPS://admin:****@10.0.0.5/h264" },
            { tag: "leading spaces", address: "  rtsp://admin:Secret123@10.0.0.5:554/h264",
              expected: "  rtsp://admin:****@10.0.0.5:554/h264" },
            { tag: "leading tab, secure", address: "\trtsps://admin:p@ss@10.0.0.5/h264",
              expected: "\trtsps://admin:****@10.0.0.5/h264" },
            { tag: "no credentials", address: "rtsp://10.0.0.5:554/h264", expected: "rtsp://10.0.0.5:554/h264" },
            { tag: "secure, no credentials", address: " rtsps://10.0.0.5/h264", expected: " rtsps://10.0.0.5/h264" },
            { tag: "user without password", address: "rtsp://admin@10.0.0.5/h264", expected: "rtsp://admin@10.0.0.5/h264" },
            { tag: "other scheme", address: "http://admin:pw@10.0.0.5/", expected: "http://admin:pw@10.0.0.5/" },
            { tag: "plain text", address: "kein Stream", expected: "kein Stream" },
            { tag: "empty", address: "", expected: "" },
            { tag: "missing", address: undefined, expected: "" }
        ]
    }

    function test_maskRtspPassword(data) {
        testCase.compare(CameraHelper.maskRtspPassword(data.address), data.expected)
    }

    function test_nvrVendor_data() {
        return [
            { tag: "Hikvision", nvrType: 1, text: "海康", color: "#2196F3" },
            { tag: "Hikvision as text", nvrType: "1", text: "海康", color: "#2196F3" },
            { tag: "Dahua", nvrType: 2, text: "大华", color: "#FF9800" },
            { tag: "other code", nvrType: 7, text: "7", color: "#000000" },
            { tag: "missing", nvrType: undefined, text: "", color: "#000000" }
        ]
    }

    function test_nvrVendor(data) {
        const vendor = CameraHelper.nvrVendor(data.nvrType)
        testCase.compare(vendor.text, data.text)
        testCase.compare(vendor.color, data.color)
    }
}
