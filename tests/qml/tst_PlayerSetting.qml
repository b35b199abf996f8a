import QtQuick
import QtTest
import "qrc:/qml/global"
import "data/Warnings.js" as Warnings

TestCase {
    id: testCase

    readonly property var paneCounts: [1, 4, 6, 8, 9, 16]
    property var savedBefore

    name: "PlayerSetting"

    function initTestCase() {
        testCase.savedBefore = SettingsHelper.getValue(PlayerSetting.settingsKeyVideoSplit)
    }

    function cleanupTestCase() {
        SettingsHelper.saveValue(PlayerSetting.settingsKeyVideoSplit, testCase.savedBefore)
    }

    function init() {
        testCase.failOnWarning(Warnings.failing)
    }

    function test_acceptedPaneCount_data() {
        return [
            { tag: "9 as text", value: "9", expected: 9 },
            { tag: "9 as number", value: 9, expected: 9 },
            { tag: "16 with blanks", value: " 16 ", expected: 16 },
            { tag: "5 is no pane count", value: 5, expected: 8 },
            { tag: "fraction", value: "9.5", expected: 8 },
            { tag: "hexadecimal", value: "0x9", expected: 8 },
            { tag: "empty", value: "", expected: 8 },
            { tag: "missing", value: undefined, expected: 8 },
            { tag: "not a number", value: "neun", expected: 8 }
        ]
    }

    function test_acceptedPaneCount(data) {
        testCase.compare(PlayerSetting.acceptedPaneCount(data.value, testCase.paneCounts, 8), data.expected)
    }

    // The value comes back through the settings store as the screens read it.
    function test_savedPaneCount_data() {
        return [
            { tag: "9 saved as text", saved: "9", defaultCount: 8, expected: 9 },
            { tag: "6 saved as number", saved: 6, defaultCount: 8, expected: 6 },
            { tag: "5 saved: default kept", saved: 5, defaultCount: 4, expected: 4 }
        ]
    }

    function test_savedPaneCount(data) {
        PlayerSetting.saveVideoSplitCount(data.saved)
        const stored = PlayerSetting.getVideoSplitCount(data.defaultCount)
        testCase.compare(PlayerSetting.acceptedPaneCount(stored, testCase.paneCounts, data.defaultCount), data.expected)
    }

    function test_nothingSaved_data() {
        return [
            { tag: "no default given", defaultValue: undefined, expected: 8 },
            { tag: "default given", defaultValue: 4, expected: 4 }
        ]
    }

    function test_nothingSaved(data) {
        SettingsHelper.saveValue(PlayerSetting.settingsKeyVideoSplit, undefined)
        testCase.compare(PlayerSetting.getVideoSplitCount(data.defaultValue), data.expected)
    }
}
