import QtQuick
import "../global"

// The request behind a chooser's list: failures are only logged, under the chooser's
// own text, and leave the list empty.
LatestRequest {
    id: control

    property string url: ""
    // Names the list in the log, e.g. "获取省份数据失败:".
    property string failureText: ""
    property var list: []

    // The list empties as its request starts.
    function load(keys) {
        control.list = []
        control.send(control.url, keys || {}, null)
    }

    function clear() {
        control.list = []
    }

    onAnswered: result => {
        const list = BackendApi.readList(result, control.failureText + " ")
        control.list = list === null ? [] : list
    }
    onFailed: (status, errorString) => {
        console.error(control.failureText, status, errorString)
        control.list = []
    }
}
