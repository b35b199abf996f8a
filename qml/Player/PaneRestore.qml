import QtQuick
import "../component"
import "../global"

// Brings one camera of the last view back into its pane: the camera is looked up again,
// and plays only while it still exists and is online; otherwise the pane stays free and
// says why. A pane the user filled meanwhile is left as it is. Goes once answered.
LatestRequest {
    id: control

    property var pane: null
    property string cameraId: ""
    property var argumentsOf: row => []
    property var startIn: (pane, args) => pane.play(...args)

    Component.onCompleted: control.send(BackendApi.entityUrl(GlobalModel.getChannelEntity, control.cameraId), {}, {})
    onAnswered: result => internal.finish(internal.outcome(result))
    onFailed: (status, errorString, result) => {
        console.info("恢复画面失败:", control.cameraId, status, errorString)
        internal.finish({ note: qsTr("未能恢复: %1").arg(BackendApi.failureText(status, errorString)) })
    }

    QtObject {
        id: internal

        // { record } to play, or { note } to show instead.
        function outcome(result) {
            let answer
            try {
                answer = JSON.parse(result)
            } catch (error) {
                return { note: qsTr("未能恢复: 数据格式错误") }
            }
            if (!answer || Number(answer.code) === 404)
                return { note: qsTr("摄像头已不存在") }
            if (Number(answer.code) !== 200 || !answer.data)
                return { note: qsTr("未能恢复: %1").arg(answer.info || qsTr("数据获取失败")) }
            if (CameraHelper.getOnlineStatus(answer.data.lastHeart, answer.data.heartTime) !== 1)
                return { note: qsTr("%1 离线").arg(answer.data.channelName || control.cameraId) }
            return { record: answer.data }
        }

        function finish(outcome) {
            const pane = control.pane
            if (pane && pane._cameraid === "") {
                if (outcome.record)
                    control.startIn(pane, control.argumentsOf(outcome.record))
                else
                    pane.showNote(outcome.note)
            }
            control.destroy()
        }
    }
}
