pragma Singleton

import QtQuick

// How the pages talk to the platform's backend: one way to send a request and one way
// to read a paged answer, so every page behaves alike.
QtObject {
    // `verb` is "get" (keys go into the query) or "postJson" (keys go into the JSON
    // body). Every request but the login carries the user's token; `target`, when
    // given, is the object whose life the answer is tied to.
    function request(verb, url, keys, callable, target) {
        let params = verb === "postJson" ? Network.postJson(url) : Network.get(url)
        if (url !== GlobalModel.loginApi)
            params = params.addHeader("token", GlobalModel.userToken)
        for (const key in keys) {
            params = verb === "postJson" ? params.add(key, keys[key]) : params.addQuery(key, keys[key])
        }
        if (target)
            params = params.bind(target)
        params.go(callable)
    }

    // An entity endpoint names its record by one more path segment.
    function entityUrl(url, id) {
        return url + "/" + encodeURIComponent(id === undefined || id === null ? "" : String(id))
    }

    // The paging keys of a list request: `page` is 1-based, `sidx` names backend columns.
    function pageKeys(page, rowsPerPage, sidx, sord) {
        return { "page.rows": rowsPerPage, "page.page": page, "page.sidx": sidx || "", "page.sord": sord || "" }
    }

    // What the user is told of a request that failed: the HTTP status where the server
    // answered with one (the transport's own text repeats the whole address with its
    // query), else why no answer came. The log keeps the full text.
    function failureText(status, errorString) {
        if (status > 0)
            return qsTr("服务器出错 (HTTP %1)，请稍后重试").arg(status)
        return errorString ? qsTr("无法连接服务器: %1").arg(errorString) : qsTr("数据获取失败")
    }

    // An answer text that is no JSON object at all: something between us and the backend
    // answered, not the backend.
    function isMalformed(result) {
        try {
            const answer = JSON.parse(result)
            return !answer || typeof answer !== "object" || Array.isArray(answer)
        } catch (error) {
            return true
        }
    }

    // The `data` member of a successful answer, or null when the backend refused the
    // request or its answer is not JSON (both logged; a refusal after `refusalText`).
    function readData(result, refusalText) {
        let answer
        try {
            answer = JSON.parse(result)
        } catch (error) {
            console.error("数据解析失败: " + error.message)
            return null
        }
        if (!answer || typeof answer !== "object" || Array.isArray(answer) || Number(answer.code) !== 200) {
            console.error((refusalText || "数据获取失败: ") + (answer && answer.info !== undefined ? answer.info : result))
            return null
        }
        return answer.data === undefined || answer.data === null ? {} : answer.data
    }

    // The rows and counts of a paged answer, or null as for readData: the page then keeps
    // its table.
    function readPage(result) {
        const data = readData(result)
        if (data === null)
            return null
        return { rows: Array.isArray(data.rows) ? data.rows : [], records: Number(data.records) || 0,
                 total: Number(data.total) || 0 }
    }

    // The array of a list answer (some lists carry it as `data.rows`), or null as for readData.
    function readList(result, refusalText) {
        const data = readData(result, refusalText)
        if (data === null)
            return null
        return Array.isArray(data) ? data : Array.isArray(data.rows) ? data.rows : []
    }
}
