import QtQuick
import "../global"

// The list request of a page: paging keys and the page's filters, the loading overlay
// while it runs, a failed request as an error toast and a log line, a refused one as a
// log line with the table kept (or cleared, where the page asks for that).
LatestRequest {
    id: control

    property string url: ""
    property string sidx: ""
    property string sord: ""
    // Keys and values sent with every page; an empty value means "all".
    property var filters: ({})
    property bool clearOnRefusal: false
    property var rows: []
    property int records: 0
    // Pages the backend counts for this size of page.
    property int total: 0
    property int page: 0
    property int rowsPerPage: 30
    // A request made ahead of need leaves failures to the one the user waits for.
    property bool quiet: false
    // The keys the newest answer was asked with, as text.
    property string answeredKeys: ""

    // The newest answer arrived: `rows`, `records`, `total`, `page` and `rowsPerPage` hold it.
    signal loaded()

    function load(page, rowsPerPage) {
        const keys = control.keysOf(page, rowsPerPage)
        control.send(control.url, keys, { page: page, rowsPerPage: rowsPerPage, keys: JSON.stringify(keys) })
    }

    function keysOf(page, rowsPerPage) {
        return Object.assign(BackendApi.pageKeys(page, rowsPerPage, control.sidx, control.sord), control.filters)
    }

    showsProgress: true
    // A refusal is the backend's word and only logged; an answer that is no JSON object
    // means the data cannot be had at all, which the user is told.
    onAnswered: (result, context) => {
        const answer = BackendApi.readPage(result)
        if (answer !== null)
            internal.fill(answer.rows, answer.records, answer.total, context)
        else if (control.clearOnRefusal)
            internal.fill([], 0, 0, context)
        if (answer === null && BackendApi.isMalformed(result) && !control.quiet)
            control.showError(qsTr("数据格式错误，无法显示"))
    }
    onFailed: (status, errorString, result) => {
        if (control.quiet) {
            console.info("数据请求失败:", status, errorString)
            return
        }
        console.error("数据请求失败:", status, errorString, result)
        control.showError(BackendApi.failureText(status, errorString))
    }

    QtObject {
        id: internal

        function fill(rows, records, total, context) {
            control.page = context.page
            control.rowsPerPage = context.rowsPerPage
            control.answeredKeys = context.keys
            control.records = records
            control.total = total
            control.rows = rows
            control.loaded()
        }
    }
}
