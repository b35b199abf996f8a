pragma Singleton

import QtQuick

// The pane count of the multi-pane screens, kept between runs.
QtObject {
    id: playerSetting

    readonly property string settingsKeyVideoSplit: "videoSplitCount"

    function getVideoSplitCount(defaultValue) {
        return SettingsHelper.getValue(playerSetting.settingsKeyVideoSplit,
                                       defaultValue === undefined ? 8 : defaultValue)
    }

    function saveVideoSplitCount(count) {
        SettingsHelper.saveValue(playerSetting.settingsKeyVideoSplit, count)
    }

    // The settings file gives the count back as text after a restart, and another
    // screen (or a hand edit) may have stored a count that this screen does not offer.
    function acceptedPaneCount(value, validCounts, defaultCount) {
        const text = String(value).trim()
        const count = /^\d+$/.test(text) ? Number(text) : NaN
        return validCounts.indexOf(count) >= 0 ? count : defaultCount
    }
}
