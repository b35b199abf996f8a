import QtQuick
import QtTest
import Norvale 1.0
import NorvaleTest 1.0
import "qrc:/qml/global"
import "data/Warnings.js" as Warnings

TestCase {
    id: testCase

    property string baseBefore
    property string tokenBefore

    name: "BackendApi"

    function init() {
        testCase.failOnWarning(Warnings.failing)
        testCase.baseBefore = GlobalModel.apiBaseUrl
        testCase.tokenBefore = GlobalModel.userToken
        GlobalModel.apiBaseUrl = server.url("")
        GlobalModel.userToken = "tok-7"
        successSpy.clear()
        finishSpy.clear()
    }

    function cleanup() {
        GlobalModel.apiBaseUrl = testCase.baseBefore
        GlobalModel.userToken = testCase.tokenBefore
    }

    function test_request_data() {
        return [
            { tag: "paged list: token header and query keys", verb: "get", endpoint: "getDevicePage",
              keys: { "page.rows": 20, "page.page": 2, "page.sidx": "EnterpriseId", "page.sord": "", "orgId": "org-1" },
              method: "GET", path: "/device/page", token: "tok-7" },
            { tag: "list without keys", verb: "get", endpoint: "getProvincelist", keys: undefined,
              method: "GET", path: "/organize/list/province", token: "tok-7" },
            { tag: "login: body keys, no token", verb: "postJson", endpoint: "loginApi",
              keys: { "account": "demo", "password": "e10adc3949ba59abbe56e057f20f883e" },
              method: "POST", path: "/login", token: undefined }
        ]
    }

    function test_request(data) {
        const before = server.requests().length
        BackendApi.request(data.verb, GlobalModel[data.endpoint], data.keys, callable, testCase)
        finishSpy.wait(10000)
        testCase.compare(successSpy.count, 1)
        const requests = server.requests()
        testCase.compare(requests.length, before + 1)
        const request = requests[requests.length - 1]
        testCase.compare(request.method, data.method)
        testCase.compare(request.path, data.path)
        testCase.compare(request.headers["token"], data.token)
        const sent = {}
        for (const key in data.keys)
            sent[key] = data.verb === "get" ? String(data.keys[key]) : data.keys[key]
        if (data.verb === "get") {
            testCase.compare(request.query, sent)
        } else {
            testCase.compare(request.query, {})
            testCase.compare(JSON.parse(request.body), sent)
        }
    }

    function test_readPage_data() {
        return [
            { tag: "rows and counts", answer: '{"code":200,"info":"成功","data":{"rows":[{"nvrId":"N1"}],"records":41,"total":3}}',
              expected: { rows: [{ nvrId: "N1" }], records: 41, total: 3 } },
            { tag: "empty page", answer: '{"code":200,"info":"成功","data":{"rows":[],"records":0,"total":0}}',
              expected: { rows: [], records: 0, total: 0 } },
            { tag: "fields missing", answer: '{"code":200,"data":{}}', expected: { rows: [], records: 0, total: 0 } },
            { tag: "no data", answer: '{"code":200,"data":null}', expected: { rows: [], records: 0, total: 0 } },
            { tag: "refused", answer: '{"code":401,"info":"令牌无效或已过期，请重新登录","data":null}', expected: null,
              log: "数据获取失败: 令牌无效或已过期，请重新登录" },
            { tag: "not JSON", answer: "<html>502</html>", expected: null, log: /^数据解析失败: / }
        ]
    }

    function test_readPage(data) {
        if (data.log)
            criticalMessages.expect(data.log)
        testCase.compare(BackendApi.readPage(data.answer), data.expected)
    }

    function test_readList_data() {
        return [
            { tag: "array", answer: '{"code":200,"data":[{"orgId":"1"}]}', expected: [{ orgId: "1" }] },
            { tag: "rows of a list", answer: '{"code":200,"data":{"rows":[{"cameraId":"C1"}]}}', expected: [{ cameraId: "C1" }] },
            { tag: "no data", answer: '{"code":200}', expected: [] },
            { tag: "refused, with the caller's text", answer: '{"code":500,"info":"数据库错误"}', refusal: "获取城市数据失败: ",
              expected: null, log: "获取城市数据失败: 数据库错误" },
            { tag: "JSON but no object", answer: '[1,2]', expected: null, log: "数据获取失败: [1,2]" },
            { tag: "empty text", answer: "", expected: null, log: /^数据解析失败: / }
        ]
    }

    function test_readList(data) {
        if (data.log)
            criticalMessages.expect(data.log)
        testCase.compare(BackendApi.readList(data.answer, data.refusal), data.expected)
    }

    function test_entityUrl_data() {
        return [
            { tag: "plain id", id: "N001", expected: "http://h/device/entity/N001" },
            { tag: "number", id: 42, expected: "http://h/device/entity/42" },
            { tag: "reserved characters stay one segment", id: "a/b?c", expected: "http://h/device/entity/a%2Fb%3Fc" },
            { tag: "no id", id: undefined, expected: "http://h/device/entity/" }
        ]
    }

    function test_entityUrl(data) {
        testCase.compare(BackendApi.entityUrl("http://h/device/entity", data.id), data.expected)
    }

    function test_isMalformed_data() {
        return [
            { tag: "envelope", answer: '{"code":500}', expected: false },
            { tag: "HTML", answer: "<html>", expected: true },
            { tag: "empty", answer: "", expected: true },
            { tag: "array", answer: "[]", expected: true },
            { tag: "null", answer: "null", expected: true },
            { tag: "number", answer: "42", expected: true }
        ]
    }

    function test_isMalformed(data) {
        testCase.compare(BackendApi.isMalformed(data.answer), data.expected)
    }

    function test_failureText_data() {
        return [
            { tag: "server error", status: 500,
              errorString: "Error transferring http://127.0.0.1:1/device/page?page.page=1 - server replied: Internal Server Error",
              expected: "服务器出错 (HTTP 500)，请稍后重试" },
            { tag: "not found", status: 404, errorString: "", expected: "服务器出错 (HTTP 404)，请稍后重试" },
            { tag: "no answer", status: 0, errorString: "Connection refused", expected: "无法连接服务器: Connection refused" },
            { tag: "nothing known", status: 0, errorString: "", expected: "数据获取失败" }
        ]
    }

    function test_failureText(data) {
        testCase.compare(BackendApi.failureText(data.status, data.errorString), data.expected)
    }

    function test_pageKeys() {
        testCase.compare(BackendApi.pageKeys(3, 50, "Channel", "asc"),
                         { "page.rows": 50, "page.page": 3, "page.sidx": "Channel", "page.sord": "asc" })
        testCase.compare(BackendApi.pageKeys(1, 30), { "page.rows": 30, "page.page": 1, "page.sidx": "", "page.sord": "" })
    }

    CriticalMessages {
        id: criticalMessages
    }

    LoopbackServer {
        id: server

        answer: '{"code":200,"info":"成功","data":{}}'
    }

    NetworkCallable {
        id: callable
    }

    SignalSpy {
        id: successSpy

        target: callable
        signalName: "success"
    }

    SignalSpy {
        id: finishSpy

        target: callable
        signalName: "finish"
    }
}
