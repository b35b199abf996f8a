import QtQuick
import QtTest
import "qrc:/qml/global"
import "data/Warnings.js" as Warnings

// Only the first use of GlobalModel in a program reads the settings file: nothing here
// may touch it before the test has written the keys.
TestCase {
    id: testCase

    readonly property var keys: ["apiBaseUrl", "voiceServiceIP", "voiceServicePort"]

    name: "GlobalModelSettings"

    function init() {
        testCase.failOnWarning(Warnings.failing)
    }

    function cleanup() {
        testCase.keys.forEach(key => SettingsHelper.saveValue(key, undefined))
    }

    function test_settingsNameThePlatform() {
        SettingsHelper.saveValue("apiBaseUrl", "http://127.0.0.1:18080")
        SettingsHelper.saveValue("voiceServiceIP", "127.0.0.1")
        // As the file gives it back after a restart.
        SettingsHelper.saveValue("voiceServicePort", "65010")
        testCase.compare(GlobalModel.apiBaseUrl, "http://127.0.0.1:18080")
        testCase.compare(GlobalModel.loginApi, "http://127.0.0.1:18080/login")
        testCase.compare(GlobalModel.voiceServiceIP, "127.0.0.1")
        testCase.compare(GlobalModel.voiceServicePort, 65010)
    }
}
