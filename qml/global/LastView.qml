pragma Singleton

import QtQuick

// The live page's panes between runs: how many there are and which camera plays in which,
// and whether the page plays them again when it opens ("启动时恢复上次画面", on unless
// the user turned it off).
QtObject {
    id: lastView

    readonly property string settingsKeyView: "lastLiveView"
    readonly property string settingsKeyRestore: "restoreLastView"

    // The settings file gives a saved flag back as text after a restart.
    function restoreEnabled() {
        return String(SettingsHelper.getValue(lastView.settingsKeyRestore, true)) !== "false"
    }

    function setRestoreEnabled(enabled) {
        SettingsHelper.saveValue(lastView.settingsKeyRestore, enabled)
    }

    // `cameraIds`: the camera id of each pane in use, "" for a free one.
    function save(count, cameraIds) {
        SettingsHelper.saveValue(lastView.settingsKeyView, JSON.stringify({ count: count, cameras: cameraIds }))
    }

    // { count, cameras } as saved, or null when nothing usable is: a hand-edited or
    // damaged entry, or a count the page does not offer, must not keep the page from opening.
    function saved(validCounts) {
        let view
        try {
            view = JSON.parse(String(SettingsHelper.getValue(lastView.settingsKeyView, "")))
        } catch (error) {
            return null
        }
        if (!view || !Array.isArray(view.cameras) || validCounts.indexOf(Number(view.count)) < 0)
            return null
        const count = Number(view.count)
        return { count: count, cameras: view.cameras.slice(0, count).map(id => typeof id === "string" ? id : "") }
    }
}
