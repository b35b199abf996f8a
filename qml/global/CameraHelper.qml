pragma Singleton

import QtQuick
import Norvale 1.0

// How the pages show a device: online or not from its last heartbeat, the backend's
// date texts, the vendor, stream addresses without their passwords, and whether it replays.
QtObject {
    id: cameraHelper

    readonly property int defaultHeartTime: 300
    readonly property int heartTimeoutMultiplier: 3
    // Why a camera played by its RTSP address offers no replay.
    readonly property string noReplayReason: qsTr("此摄像机的品牌不支持通过本程序回放")

    // The backend writes local times "yyyy-MM-dd HH:mm:ss"; other forms that Date
    // understands (ISO with a zone, for one) are taken as well. Null when unparsable.
    function parseDate(text) {
        const value = text === undefined || text === null ? "" : String(text).trim()
        if (value === "")
            return null
        const parts = /^(\d{4})-(\d{1,2})-(\d{1,2})[ T](\d{1,2}):(\d{1,2})(?::(\d{1,2}))?$/.exec(value)
        if (!parts) {
            const date = new Date(value)
            return isNaN(date.getTime()) ? null : date
        }
        const fields = parts.slice(1).map(part => Number(part || 0))
        const date = new Date(fields[0], fields[1] - 1, fields[2], fields[3], fields[4], fields[5])
        // Date rolls "2024-02-30" over into March instead of refusing it.
        const exact = date.getFullYear() === fields[0] && date.getMonth() === fields[1] - 1
                && date.getDate() === fields[2] && date.getHours() === fields[3]
                && date.getMinutes() === fields[4] && date.getSeconds() === fields[5]
        return exact ? date : null
    }

    // 1 online, 0 offline. `now` lets a table judge all its rows against one moment.
    function getOnlineStatus(lastHeart, heartTime, now) {
        const heart = cameraHelper.parseDate(lastHeart)
        if (!heart)
            return 0
        const period = Number(heartTime) > 0 ? Number(heartTime) : cameraHelper.defaultHeartTime
        const elapsed = ((now === undefined ? new Date() : now).getTime() - heart.getTime()) / 1000
        return elapsed <= period * cameraHelper.heartTimeoutMultiplier ? 1 : 0
    }

    function formatDateTime(text) {
        const date = cameraHelper.parseDate(text)
        if (!date)
            return ""
        const two = value => String(value).padStart(2, "0")
        return date.getFullYear() + "-" + two(date.getMonth() + 1) + "-" + two(date.getDate()) + " "
                + two(date.getHours()) + ":" + two(date.getMinutes()) + ":" + two(date.getSeconds())
    }

    // Text and colour of a recorder's vendor, from its type code (a number or its text).
    function nvrVendor(nvrType) {
        const code = nvrType === undefined || nvrType === null ? "" : String(nvrType)
        if (code === "1")
            return { text: "海康", color: "#2196F3" }
        if (code === "2")
            return { text: "大华", color: "#FF9800" }
        return { text: code, color: "#000000" }
    }

    // Empty when a camera record's row may offer replay; the panes play it by the same rule.
    function replayUnavailableReason(record) {
        return LiveChannelChoice.recordOffersReplay(record.nvrType, record.mainStream || "", record.subStream || "")
               ? "" : cameraHelper.noReplayReason
    }

    // The password runs to the last "@": one that holds an "@" itself is hidden whole.
    function maskRtspPassword(address) {
        const text = address === undefined || address === null ? "" : String(address)
        // Secure streams and addresses pasted with leading blanks hold passwords too.
        const parts = /^(\s*rtsps?:\/\/[^:\/@]+:)(.+)(@[^@]*)$/i.exec(text)
        return parts ? parts[1] + "****" + parts[3] : text
    }
}
