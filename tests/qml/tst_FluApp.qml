import QtQuick
import QtTest
import FluentUI
import "data/Warnings.js" as Warnings

TestCase {
    id: testCase

    name: "FluApp"

    function init() {
        testCase.failOnWarning(Warnings.failing)
    }

    function test_initTakesTheLocale_data() {
        return [
            { tag: "a name", locale: "en_US", expected: "en_US" },
            { tag: "a locale object", locale: Qt.locale("zh_CN"), expected: "zh_CN" }
        ]
    }

    function test_initTakesTheLocale(data) {
        FluApp.init(testCase, data.locale)
        compare(FluApp.locale, data.expected)
        compare(FluApp.launcher, testCase)
    }

    function test_windowIcon() {
        FluApp.windowIcon = "qrc:/res/image/logo.png"
        compare(FluApp.windowIcon, "qrc:/res/image/logo.png")
    }
}
