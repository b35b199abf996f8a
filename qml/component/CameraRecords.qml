import QtQuick
import "../global"

// The server and camera records a one-camera window shows, asked for by id. A new id
// forgets the record it had; `complete` comes once both records belong to the ids.
Item {
    id: control

    property string nvrId: ""
    property string cameraId: ""
    property var server: null
    property var camera: null
    property alias serverRefusalText: serverQuery.refusalText
    property alias serverFailureText: serverQuery.failureText
    property alias cameraRefusalText: cameraQuery.refusalText
    property alias cameraFailureText: cameraQuery.failureText

    signal complete(var server, var camera)

    // `args` as the windows receive them: { nvrId, cameraId }.
    function ask(args) {
        internal.ask(args.nvrId, "nvrId", "server", serverQuery, GlobalModel.getDeviceEntity)
        internal.ask(args.cameraId, "cameraId", "camera", cameraQuery, GlobalModel.getChannelEntity)
    }

    visible: false

    QtObject {
        id: internal

        function ask(id, idProperty, recordProperty, query, url) {
            if (id === undefined || String(id) === control[idProperty])
                return
            control[idProperty] = String(id)
            control[recordProperty] = null
            query.send(BackendApi.entityUrl(url, control[idProperty]), {}, {})
        }

        function completeWhenBoth() {
            if (!control.server || !control.camera || String(control.server.nvrId) !== control.nvrId
                    || String(control.camera.cameraId) !== control.cameraId)
                return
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
