import QtQuick
import "../global"

// The server and camera records a one-camera window shows, asked for by id. A new id
// forgets the record it had; `complete` comes once both records belong to the ids. A
// camera that is its own server (`ownServer`) needs only its camera record, which then
// stands for both.
Item {
    id: control

    property string nvrId: ""
    property string cameraId: ""
    property var server: null
    property var camera: null
    property string cameraUrl: GlobalModel.getChannelEntity
    property bool ownServer: false
    property alias serverRefusalText: serverQuery.refusalText
    property alias serverFailureText: serverQuery.failureText
    property alias cameraRefusalText: cameraQuery.refusalText
    property alias cameraFailureText: cameraQuery.failureText

    signal complete(var server, var camera)

    // `args` as the windows receive them: { nvrId, cameraId }.
    function ask(args) {
        if (!control.ownServer)
            internal.ask(args.nvrId, "nvrId", "server", serverQuery, GlobalModel.getDeviceEntity)
        internal.ask(args.cameraId, "cameraId", "camera", cameraQuery, control.cameraUrl)
    }

    visible: false

    QtObject {
        id: internal

        function ask(id, idProperty, recordProperty, query, url) {
            // A blank id names no record: asking for it would fetch some other answer.
            if (id === undefined || id === null || String(id).trim() === "" || String(id) === control[idProperty])
                return
            control[idProperty] = String(id)
            control[recordProperty] = null
            query.send(BackendApi.entityUrl(url, control[idProperty]), {}, {})
        }

        function completeWhenBoth() {
            if (!control.camera || String(control.camera.cameraId) !== control.cameraId)
                return
            if (control.ownServer) {
                control.complete(control.camera, control.camera)
                return
            }
            if (control.server && String(control.server.nvrId) === control.nvrId)
                control.complete(control.server, control.camera)
        }
    }

    EntityQuery {
        id: serverQuery

        onRecord: data => {
            control.server = data
            internal.completeWhenBoth()
        }
    }

    EntityQuery {
        id: cameraQuery

        onRecord: data => {
            control.camera = data
            internal.completeWhenBoth()
        }
    }
}
