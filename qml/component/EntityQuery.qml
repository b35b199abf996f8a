import QtQuick
import "../global"

// One record (or list) that a window asks for by id: the newest answer's `data` arrives
// as `record`; a refusal or a failed request is logged and shown as an error toast, and
// the window goes on without it.
LatestRequest {
    id: control

    property string refusalText: "数据获取失败: "
    property string failureText: "数据获取失败:"

    signal record(var data)

    onAnswered: result => {
        const data = BackendApi.readData(result, control.refusalText)
        if (data !== null)
            control.record(data)
        else
            control.showError(internal.reason(result))
    }
    onFailed: (status, errorString, result) => {
        console.error(control.failureText, status, errorString)
        control.showError(BackendApi.failureText(status, errorString))
    }

    QtObject {
        id: internal

        function reason(result) {
            try {
                const answer = JSON.parse(result)
                return answer && answer.info ? String(answer.info) : qsTr("数据获取失败")
            } catch (error) {
                return qsTr("数据格式错误，无法显示")
            }
        }
    }
}
