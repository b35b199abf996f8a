import QtQuick
import QtTest
import FluentUI
import "qrc:/qml/global"
import "data/Warnings.js" as Warnings

TestCase {
    id: testCase

    property string baseBefore

    name: "GlobalModel"

    function init() {
        testCase.failOnWarning(Warnings.failing)
        testCase.baseBefore = GlobalModel.apiBaseUrl
    }

    function cleanup() {
        GlobalModel.apiBaseUrl = testCase.baseBefore
    }

    function test_endpointFollowsBase_data() {
        return [
            { tag: "updateApi", path: "/update" },
            { tag: "loginApi", path: "/login" },
            { tag: "getProvincelist", path: "/organize/list/province" },
            { tag: "getChildlist", path: "/organize/list/child" },
            { tag: "getEnterpriselist", path: "/enterprise/list" },
            { tag: "getDevicePage", path: "/device/page" },
            { tag: "getDeviceChannelPage", path: "/device/channel/page" },
            { tag: "getDeviceChannellist", path: "/device/channel/list" },
            { tag: "getDeviceEntity", path: "/device/entity" },
            { tag: "getChannelEntity", path: "/channel/entity" },
            { tag: "getChannelPage", path: "/channel/page" },
            { tag: "getloopChannelPage", path: "/loopchannel/page" },
            { tag: "getOrgCameraPage", path: "/orgcamera/page" },
            { tag: "getOrgCameraEntity", path: "/orgcamera/entity" },
            { tag: "getSoundPage", path: "/sound/page" },
            { tag: "getSoundEntity", path: "/sound/entity" },
            { tag: "getSoundCamera", path: "/sound/camera" }
        ]
    }

    function test_endpointFollowsBase(data) {
        testCase.compare(GlobalModel[data.tag], testCase.baseBefore + data.path)
        GlobalModel.apiBaseUrl = "http://127.0.0.1:18080"
        testCase.compare(GlobalModel[data.tag], "http://127.0.0.1:18080" + data.path)
    }

    function test_displayModeStartsAutomatic() {
        testCase.compare(GlobalModel.displayMode, FluNavigationViewType.Auto)
    }
}
