import QtQuick
import QtTest
import FluentUI
import Norvale 1.0
import NorvaleTest 1.0
import "qrc:/qml/global"
import "data/Warnings.js" as Warnings

TestCase {
    id: testCase

    property QtObject app: null
    readonly property string placeholderToken: "000000000000000000000"

    name: "App"
    when: windowShown

    function initTestCase() {
        const component = Qt.createComponent("qrc:/qml/App.qml")
        testCase.compare(component.status, Component.Ready, component.errorString())
        testCase.app = component.createObject(testCase)
        testCase.compare(FluRouter.windows("/splash").length, 1)
        testCase.compare(FluRouter.windows("/login").length, 0)
    }

    function cleanupTestCase() {
        for (const route of Object.keys(FluRouter.routes))
            FluRouter.windows(route).forEach(window => window.close())
        Network.setInterceptor(undefined)
    }

    function init() {
        testCase.failOnWarning(Warnings.failing)
    }

    function test_routes_data() {
        return [
            { tag: "main", route: "/", document: "qrc:/qml/window/MainWindow.qml" },
            { tag: "splash", route: "/splash", document: "qrc:/qml/window/SplashScreen.qml" },
            { tag: "login", route: "/login", document: "qrc:/qml/window/LoginWindow.qml" },
            { tag: "hotload", route: "/hotload", document: "qrc:/qml/window/HotloadWindow.qml" },
            { tag: "crash", route: "/crash", document: "qrc:/qml/window/CrashWindow.qml" },
            { tag: "single task", route: "/singleTaskWindow", document: "qrc:/qml/window/SingleTaskWindow.qml" },
            { tag: "standard", route: "/standardWindow", document: "qrc:/qml/window/StandardWindow.qml" },
            { tag: "single instance", route: "/singleInstanceWindow", document: "qrc:/qml/window/SingleInstanceWindow.qml" },
            { tag: "page", route: "/pageWindow", document: "qrc:/qml/window/PageWindow.qml" },
            { tag: "hotkey", route: "/hotkey", document: "qrc:/qml/window/HotkeyWindow.qml" },
            { tag: "channel list", route: "/ChannelListWindow", document: "qrc:/qml/window/device/ChannelListWindow.qml" },
            { tag: "send sound", route: "/SendSound", document: "qrc:/qml/window/device/SendSound.qml" },
            { tag: "play camera", route: "/PlayCameraWindow", document: "qrc:/qml/window/play/PlayCameraWindow.qml" },
            { tag: "play device", route: "/PlayDeviceWindow", document: "qrc:/qml/window/play/PlayDeviceWindow.qml" },
            { tag: "playback", route: "/PlayBackWindow", document: "qrc:/qml/window/play/PlayBackWindow.qml" },
            { tag: "play org camera", route: "/PlayOrgCameraWindow", document: "qrc:/qml/window/play/PlayOrgCameraWindow.qml" },
            { tag: "org playback", route: "/PlayOrgBackWindow", document: "qrc:/qml/window/play/PlayOrgBackWindow.qml" }
        ]
    }

    function test_routes(data) {
        testCase.compare(FluRouter.routes[data.route], data.document)
    }

    function test_routeCount() {
        testCase.compare(Object.keys(FluRouter.routes).length, testCase.test_routes_data().length)
    }

    function test_firstRoute_data() {
        return [
            { tag: "plain start", args: ["Norvale"], route: "/splash", argument: {} },
            { tag: "after a crash", args: ["Norvale", "-crashed=/data/dmp/a b.dmp"], route: "/crash",
              argument: { crashFilePath: "/data/dmp/a b.dmp" } },
            { tag: "crash marker only as third argument", args: ["Norvale", "-x", "-crashed=/data/dmp/a.dmp"],
              route: "/splash", argument: {} },
            { tag: "crash marker not at the start", args: ["Norvale", "x-crashed=/a.dmp"], route: "/splash", argument: {} }
        ]
    }

    function test_firstRoute(data) {
        const first = testCase.app.firstRoute(data.args)
        testCase.compare(first.route, data.route)
        testCase.compare(first.argument, data.argument)
    }

    function test_startsWithSplashThenLogin() {
        testCase.tryVerify(() => FluRouter.windows("/login").length === 1, 10000)
        testCase.tryCompare(FluRouter.windows("/splash"), "length", 0)
    }

    function test_tokenHeader_data() {
        return [
            { tag: "before the login: zeros", token: "", sent: testCase.placeholderToken },
            { tag: "after the login: the user's token", token: "tok-9", sent: "tok-9" }
        ]
    }

    function test_tokenHeader(data) {
        const before = GlobalModel.userToken
        GlobalModel.userToken = data.token
        Network.get(server.url("/probe")).go(callable)
        finishSpy.wait(10000)
        finishSpy.clear()
        GlobalModel.userToken = before
        const requests = server.requests()
        const request = requests[requests.length - 1]
        testCase.compare(request.headerNames.filter(name => name.toLowerCase() === "token"), ["Token"])
        testCase.compare(request.headers["token"], data.sent)
    }

    LoopbackServer {
        id: server

        answer: '{"code":200,"info":"成功","data":{}}'
    }

    NetworkCallable {
        id: callable
    }

    SignalSpy {
        id: finishSpy

        target: callable
        signalName: "finish"
    }
}
