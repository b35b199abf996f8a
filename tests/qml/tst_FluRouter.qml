import QtQuick
import QtTest
import FluentUI
import "data/Warnings.js" as Warnings

TestCase {
    id: testCase

    property var destroyedSerials: []

    name: "FluRouter"
    when: windowShown

    FluEvent {
        name: "routedWindowDestroyed"
        onTriggered: data => testCase.destroyedSerials.push(data.serial)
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

    function initTestCase() {
        FluRouter.routes = {
            "/standard": Qt.resolvedUrl("data/StandardWindow.qml"),
            "/singleTask": Qt.resolvedUrl("data/SingleTaskWindow.qml"),
            "/singleInstance": Qt.resolvedUrl("data/SingleInstanceWindow.qml"),
            "/maximized": Qt.resolvedUrl("data/MaximizedWindow.qml")
        }
    }

    function init() {
        testCase.failOnWarning(Warnings.failing)
        testCase.destroyedSerials = []
        resultSpy.clear()
    }

    function cleanup() {
        for (const route of Object.keys(FluRouter.routes))
            FluRouter.windows(route).forEach(window => window.close())
        tryVerify(() => Object.keys(FluRouter.routes).every(route => FluRouter.windows(route).length === 0))
    }

    function test_launchModes_data() {
        return [
            { tag: "standard opens a new window every time", route: "/standard", windows: 2, sameWindow: false, destroyed: 0 },
            { tag: "single-task brings the open window forward", route: "/singleTask", windows: 1, sameWindow: true, destroyed: 0 },
            { tag: "single-instance replaces the open window", route: "/singleInstance", windows: 1, sameWindow: false, destroyed: 1 }
        ]
    }

    function test_launchModes(data) {
        const first = FluRouter.navigate(data.route, { serial: 1 })
        const second = FluRouter.navigate(data.route, { serial: 2 })
        verify(first !== null && second !== null)
        compare(first === second, data.sameWindow)
        tryCompare(FluRouter.windows(data.route), "length", data.windows)
        verify(second.visible)
        compare(second.received[second.received.length - 1].serial, 2)
        if (data.sameWindow)
            compare(second.received.map(argument => argument.serial), [1, 2])
        tryCompare(testCase.destroyedSerials, "length", data.destroyed)
        if (data.destroyed)
            compare(testCase.destroyedSerials[0], 1)
    }

    function test_argumentComesAfterCompletionAndBeforeShowing() {
        const window = FluRouter.navigate("/standard")
        compare(window.events, ["completed:hidden", "argument:hidden"])
        compare(window.received.length, 1)
        compare(typeof window.received[0], "object")
        compare(Object.keys(window.received[0]).length, 0)
        verify(window.visible)
    }

    function test_argumentIsPassedUnchanged() {
        const argument = { title: "通道", args: { nvrId: "n1", cameraId: 7 }, width: 900 }
        const window = FluRouter.navigate("/standard", argument)
        compare(window.received[0].title, "通道")
        compare(window.received[0].args.cameraId, 7)
    }

    function test_selfMaximisedWindowStaysMaximised() {
        const window = FluRouter.navigate("/maximized", { width: 400, height: 300 })
        compare(window.visibility, Window.Maximized)
    }

    function test_setResult_data() {
        return [
            { tag: "with a receiver", withReceiver: true, expected: 1 },
            { tag: "without a receiver", withReceiver: false, expected: 0 }
        ]
    }

    function test_setResult(data) {
        const window = data.withReceiver ? FluRouter.navigate("/standard", {}, receiver)
                                         : FluRouter.navigate("/standard", {})
        window.setResult({ account: "admin" })
        compare(resultSpy.count, data.expected)
        if (data.expected)
            compare(resultSpy.signalArguments[0][0].account, "admin")
    }

    function test_closedWindowIsForgotten() {
        const window = FluRouter.navigate("/singleTask")
        window.close()
        compare(FluRouter.windows("/singleTask").length, 0)
        tryCompare(testCase.destroyedSerials, "length", 1)
        const again = FluRouter.navigate("/singleTask")
        verify(again !== null)
        compare(again.received.length, 1)
    }

    function test_unknownRoute() {
        ignoreWarning(/no route "\/nowhere"/)
        compare(FluRouter.navigate("/nowhere"), null)
    }
}
