pragma Singleton

import QtQuick

// How a backend record becomes the arguments of a pane's start call, for every screen
// that starts one. Each screen has its own title form and its own fallbacks for fields
// the record lacks; `server` and `camera` are the same row where one record holds both.
QtObject {
    id: playerArguments

    // Per screen: title form ("-", " - " or the channel name alone), where the server
    // id comes from, fallbacks (undefined: the record's value as it is), default stream.
    readonly property var screens: ({
        livePage:        { title: "-",   serverId: "nvrOrEmpty",  cameraId: "key",      type: 0,  port: 0,    channel: undefined, mainStream: false },
        playBackPage:    { title: "-",   serverId: "nvrOrEmpty",  cameraId: "key",      type: 0,  port: 8000, channel: undefined, mainStream: false },
        deviceWindow:    { title: "-",   serverId: "nvrOrEmpty",  cameraId: "camera",   type: 0,  port: 0,    channel: undefined, mainStream: false },
        cameraWindow:    { title: " - ", serverId: "nvr",         cameraId: "camera",   type: -1, port: 0,    channel: 0,         mainStream: true },
        playBackWindow:  { title: " - ", serverId: "nvr",         cameraId: "camera",   type: 0,  port: 8000, channel: 1,         mainStream: false },
        enterpriseTour:  { title: "-",   serverId: "nvrOrEmpty",  cameraId: "orEmpty",  type: 0,  port: 8000, channel: 0,         mainStream: false },
        supervisionTour: { title: "",    serverId: "camera",      cameraId: "camera",   type: 0,  port: 8000, channel: 0,         mainStream: false },
        supervisionLive: { title: "",    serverId: "camera",      cameraId: "camera",   type: -1, port: 0,    channel: undefined, mainStream: true },
        supervisionBack: { title: "",    serverId: "camera",      cameraId: "camera",   type: -1, port: 8000, channel: undefined, mainStream: false }
    })

    // [title, server id, camera id, type, address, port, user, password, channel, main stream,
    // main and sub RTSP address]; `mainStream` undefined takes the screen's default.
    function live(screen, server, camera, mainStream) {
        const rule = playerArguments.screens[screen]
        const cameraRecord = camera || server || {}
        const serverRecord = server || cameraRecord
        return [
            internal.title(rule, serverRecord, cameraRecord),
            internal.serverId(rule, serverRecord, cameraRecord),
            internal.cameraId(rule, cameraRecord),
            internal.or(serverRecord.nvrType, rule.type),
            internal.text(serverRecord.ip),
            internal.or(serverRecord.port, rule.port),
            internal.text(serverRecord.username),
            internal.text(serverRecord.password),
            internal.or(cameraRecord.channel, rule.channel),
            mainStream === undefined ? rule.mainStream : Boolean(mainStream),
            internal.text(cameraRecord.mainStream),
            internal.text(cameraRecord.subStream)
        ]
    }

    // What a replay pane's playBack takes before its day and minute: the live arguments
    // without the RTSP addresses, which only live panes play.
    function replay(screen, server, camera, mainStream) {
        return playerArguments.live(screen, server, camera, mainStream).slice(0, 10)
    }

    // The playback form: the live arguments without the stream choice, then the range.
    function playBack(screen, server, camera, startTime, endTime) {
        return playerArguments.live(screen, server, camera).slice(0, 9).concat([startTime, endTime])
    }

    // The recorder that `live` arguments log in to, as WorkDevice.warmUp takes it:
    // server id, type, address, port, user, password.
    function recorderOf(liveArguments) {
        return [liveArguments[1]].concat(liveArguments.slice(3, 8))
    }

    readonly property QtObject internal: QtObject {
        id: internal

        function present(value) {
            return value !== undefined && value !== null && value !== ""
        }

        function or(value, fallback) {
            return internal.present(value) ? value : fallback
        }

        function text(value) {
            return internal.present(value) ? String(value) : ""
        }

        // A missing enterprise leaves just the channel name, not a dangling separator.
        function title(rule, server, camera) {
            const name = internal.text(camera.channelName)
            const enterprise = internal.text(internal.or(camera.enterpriseName, server.enterpriseName))
            if (rule.title === "" || enterprise === "")
                return name
            return enterprise + rule.title + name
        }

        function serverId(rule, server, camera) {
            switch (rule.serverId) {
            case "camera": return internal.text(camera.cameraId)
            case "nvr": return server.nvrId
            default: return internal.text(server.nvrId)
            }
        }

        function cameraId(rule, camera) {
            switch (rule.cameraId) {
            case "key": return internal.or(camera._key, camera.cameraId)
            case "orEmpty": return internal.text(camera.cameraId)
            default: return camera.cameraId
            }
        }
    }
}
