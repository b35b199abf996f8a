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

    // The rows and counts of a paged answer, or null when the backend refused the
    // request or its answer is not JSON (both logged): the page then keeps its table.
    function readPage(result) {
        let answer
        try {
            answer = JSON.parse(result)
        } catch (error) {
            console.error("数据解析失败: " + error.message)
            return null
        }
        if (!answer || Number(answer.code) !== 200) {
            console.error("数据获取失败: " + (answer ? answer.info : result))
            return null
        }
        const data = answer.data || {}
        return { rows: data.rows || [], records: data.records || 0, total: data.total || 0 }
    }
}
