import QtQuick
import QtTest
import FluentUI
import Norvale 1.0
import NorvaleTest 1.0
import "qrc:/qml/global"
import "data/Toasts.js" as Toasts
import "data/Warnings.js" as Warnings

TestCase {
    id: testCase

    readonly property string md5Of123456: "e10adc3949ba59abbe56e057f20f883e"
    property var modelBefore: ({})

    name: "LoginWindow"
    when: windowShown

    function initTestCase() {
        FluRouter.routes = {
            "/login": "qrc:/qml/window/LoginWindow.qml",
            "/": Qt.resolvedUrl("data/StandardWindow.qml")
        }
    }

    function init() {
        testCase.failOnWarning(Warnings.failing)
        testCase.modelBefore = { apiBaseUrl: GlobalModel.apiBaseUrl, userToken: GlobalModel.userToken,
                                 orgId: GlobalModel.orgId, orgName: GlobalModel.orgName, orglayer: GlobalModel.orglayer }
        GlobalModel.apiBaseUrl = server.url("")
        GlobalModel.userToken = ""
        GlobalModel.orgId = ""
        GlobalModel.orgName = ""
        GlobalModel.orglayer = 0
        testCase.saveLogin("", "", true)
        resultSpy.clear()
    }

    function cleanup() {
        for (const route of ["/login", "/"])
            FluRouter.windows(route).forEach(window => window.close())
        testCase.tryVerify(() => FluRouter.windows("/login").length === 0 && FluRouter.windows("/").length === 0)
        for (const key in testCase.modelBefore)
            GlobalModel[key] = testCase.modelBefore[key]
    }

    function saveLogin(account, password, remember) {
        SettingsHelper.saveLoginAccount(account)
        SettingsHelper.saveLoginPassword(password)
        SettingsHelper.saveRememberPassword(remember)
    }

    function openLogin(argument) {
        const window = FluRouter.navigate("/login", argument, receiver)
        testCase.verify(window !== null)
        testCase.tryVerify(() => window.visible)
        return window
    }

    function part(window, name) {
        return testCase.findChild(window.contentItem, name)
    }

    function submit(window, account, password, remember) {
        testCase.part(window, "accountBox").text = account
        testCase.part(window, "passwordBox").text = password
        testCase.part(window, "rememberSwitch").checked = remember
        testCase.mouseClick(testCase.part(window, "loginButton"))
    }

    function test_fieldsFromSettings_data() {
        return [
            { tag: "saved account and remembered password", saved: ["admin", "123456", true], argument: {},
              account: "admin", password: "123456", remember: true },
            { tag: "saved password not remembered stays out", saved: ["admin", "123456", false], argument: {},
              account: "admin", password: "", remember: false },
            { tag: "nothing saved", saved: ["", "", true], argument: {}, account: "", password: "", remember: true },
            { tag: "user name of the argument wins", saved: ["admin", "123456", true], argument: { username: "zhangsan" },
              account: "zhangsan", password: "123456", remember: true }
        ]
    }

    function test_fieldsFromSettings(data) {
        testCase.saveLogin(data.saved[0], data.saved[1], data.saved[2])
        const window = testCase.openLogin(data.argument)
        testCase.compare(testCase.part(window, "accountBox").text, data.account)
        testCase.compare(testCase.part(window, "passwordBox").text, data.password)
        testCase.compare(testCase.part(window, "rememberSwitch").checked, data.remember)
    }

    function test_emptyFieldsSendNothing_data() {
        return [
            { tag: "no account", account: "", password: "123456", error: "请输入账号或手机号", focus: "accountBox" },
            { tag: "no password", account: "admin", password: "", error: "请输入密码", focus: "passwordBox" }
        ]
    }

    function test_emptyFieldsSendNothing(data) {
        const before = server.requests().length
        const window = testCase.openLogin({})
        testCase.submit(window, data.account, data.password, true)
        testCase.compare(Toasts.lastIn(window), data.error)
        testCase.tryVerify(() => testCase.part(window, data.focus).activeFocus)
        testCase.wait(100)
        testCase.compare(server.requests().length, before)
        // The toast stands below the heading, not over it.
        const heading = testCase.part(window, "systemNameHeading")
        testCase.verify(testCase.part(window, "infoBar").y >= heading.y + heading.height)
    }

    function test_accepted_data() {
        return [
            { tag: "full answer, password remembered", remember: true,
              answer: { success: true, code: 200, info: "成功", data: {
                  userId: "u-1", code: "C1", userName: "管理员", account: "admin-x", departmentId: "d-1", objectId: "ob-1",
                  isSystem: true, token: "tok-1", organizeId: "org-1", organizeName: "应急管理部", layer: 7 } },
              user: { userId: "u-1", code: "C1", userName: "管理员", account: "admin-x", departmentId: "d-1", objectId: "ob-1",
                      isSystem: true, token: "tok-1", organizeId: "org-1", organizeName: "应急管理部", layer: 7 },
              savedPassword: "123456" },
            { tag: "code 200 without success, fields missing, password forgotten", remember: false,
              answer: { success: false, code: 200, data: { token: "tok-2", organizeId: "org-2", organizeName: "浏阳市", layer: "5" } },
              user: { userId: "", code: "", userName: "", account: "admin", departmentId: "", objectId: "",
                      isSystem: false, token: "tok-2", organizeId: "org-2", organizeName: "浏阳市", layer: 5 },
              savedPassword: "" },
            { tag: "success without layer or data", remember: true, answer: { success: true },
              user: { userId: "", code: "", userName: "", account: "admin", departmentId: "", objectId: "",
                      isSystem: false, token: "", organizeId: "", organizeName: "", layer: 0 },
              savedPassword: "123456" }
        ]
    }

    function test_accepted(data) {
        server.answer = JSON.stringify(data.answer)
        const before = server.requests().length
        const window = testCase.openLogin({})
        testCase.submit(window, "admin", "123456", data.remember)
        resultSpy.wait(10000)

        const request = server.requests()[before]
        testCase.compare(request.method, "POST")
        testCase.compare(request.path, "/login")
        testCase.compare(JSON.parse(request.body), { account: "admin", password: testCase.md5Of123456 })
        testCase.verify(request.headerNames.indexOf("token") < 0, request.headerNames.join(","))

        testCase.compare(resultSpy.signalArguments[0][0], data.user)
        testCase.compare(GlobalModel.userToken, data.user.token)
        testCase.compare(GlobalModel.orgId, data.user.organizeId)
        testCase.compare(GlobalModel.orgName, data.user.organizeName)
        testCase.compare(GlobalModel.orglayer, data.user.layer)
        testCase.compare(SettingsHelper.getLoginAccount(), "admin")
        testCase.compare(SettingsHelper.getRememberPassword(), data.remember)
        testCase.compare(SettingsHelper.getLoginPassword(), data.savedPassword)
        testCase.tryCompare(FluRouter.windows("/login"), "length", 0)
        testCase.compare(FluRouter.windows("/").length, 1)
    }

    function test_busyWhileTheRequestRuns() {
        server.answer = '{"success":false,"code":500,"info":"密码错误","data":null}'
        server.hold = true
        const window = testCase.openLogin({})
        const button = testCase.part(window, "loginButton")
        const overlay = testCase.part(window, "loadingOverlay")
        testCase.submit(window, "admin", "123456", true)
        testCase.tryVerify(() => server.heldCount() === 1)
        testCase.verify(!button.enabled)
        testCase.verify(overlay.visible)
        testCase.compare(overlay.text, "登录中...")
        server.hold = false
        server.release()
        testCase.tryVerify(() => button.enabled && !overlay.visible)
        testCase.compare(Toasts.lastIn(window), "登录失败: 密码错误")
    }

    function test_refused_data() {
        return [
            { tag: "backend's reason", answer: '{"success":false,"code":500,"info":"密码错误","data":null}',
              error: "登录失败: 密码错误" },
            { tag: "no reason given", answer: '{"success":false,"code":500,"info":"","data":null}',
              error: "登录失败: 账号密码错误" },
            { tag: "answer is not JSON", answer: "<html>502 Bad Gateway</html>", error: "登录失败: 未知错误" },
            { tag: "backend unreachable", unreachable: true, error: /^登录失败: \S/ }
        ]
    }

    function test_refused(data) {
        server.answer = data.answer || ""
        if (data.unreachable)
            GlobalModel.apiBaseUrl = "http://127.0.0.1:9"
        const window = testCase.openLogin({})
        testCase.submit(window, "admin", "123456", true)
        testCase.tryVerify(() => testCase.part(window, "loginButton").enabled && Toasts.lastIn(window) !== "", 20000)
        const shown = Toasts.lastIn(window)
        if (data.error instanceof RegExp)
            testCase.verify(data.error.test(shown), shown)
        else
            testCase.compare(shown, data.error)
        testCase.compare(resultSpy.count, 0)
        testCase.compare(GlobalModel.userToken, "")
        testCase.compare(FluRouter.windows("/login").length, 1)
        testCase.compare(testCase.part(window, "accountBox").text, "admin")
        testCase.verify(!testCase.part(window, "loadingOverlay").visible)
    }

    LoopbackServer {
        id: server
    }

    QtObject {
        id: receiver

        signal result(var data)
    }

    SignalSpy {
        id: resultSpy

        target: receiver
        signalName: "result"
    }
}
