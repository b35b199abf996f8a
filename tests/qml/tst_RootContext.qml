import QtQuick
import QtTest
import "data/Warnings.js" as Warnings

TestCase {
    id: testCase

    name: "RootContext"

    SignalSpy {
        id: languageSpy

        target: TranslateHelper
        signalName: "currentChanged"
    }

    function init() {
        testCase.failOnWarning(Warnings.failing)
        languageSpy.clear()
    }

    function test_translateHelperSignalsRealChanges() {
        compare(TranslateHelper.languages, ["zh_CN"])
        const before = TranslateHelper.current
        TranslateHelper.current = before
        compare(languageSpy.count, 0)
        TranslateHelper.current = before === "en_US" ? "zh_CN" : "en_US"
        compare(languageSpy.count, 1)
        TranslateHelper.current = before
        compare(languageSpy.count, 2)
    }

    function test_settingsGenericValues_data() {
        return [
            { tag: "missing key, no default", key: "noSuchKey", def: undefined, expected: undefined },
            { tag: "missing key with default", key: "noSuchKey", def: 8, expected: 8 }
        ]
    }

    function test_settingsGenericValues(data) {
        const value = data.def === undefined ? SettingsHelper.getValue(data.key)
                                              : SettingsHelper.getValue(data.key, data.def)
        compare(value, data.expected)
    }

    function test_appInfoVersion() {
        compare(AppInfo.version, "1.0.0.2026")
        verify(typeof AppInfo.testCrash === "function")
    }
}
