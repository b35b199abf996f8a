import QtQuick
import QtTest
import Norvale 1.0
import "data/Warnings.js" as Warnings

TestCase {
    id: testCase

    name: "Network"

    function init() {
        testCase.failOnWarning(Warnings.failing)
    }

    function test_cacheModes_data() {
        return [
            { tag: "NoCache", value: NetworkType.NoCache, expected: 0 },
            { tag: "RequestFailedReadCache", value: NetworkType.RequestFailedReadCache, expected: 1 },
            { tag: "IfNoneCacheRequest", value: NetworkType.IfNoneCacheRequest, expected: 2 },
            { tag: "FirstCacheThenRequest", value: NetworkType.FirstCacheThenRequest, expected: 4 }
        ]
    }

    function test_cacheModes(data) {
        compare(data.value, data.expected)
    }

    function test_uncreatable() {
        let message = ""
        try {
            Qt.createQmlObject("import Norvale 1.0\nNetworkType {}", testCase, "uncreatable")
        } catch (error) {
            message = error.qmlErrors.map(e => e.message).join(" ")
        }
        verify(message.indexOf("Access to enums & flags only") >= 0, message)
    }

    function test_requestFromQml() {
        let intercepted = 0
        Network.setInterceptor(function(params) {
            intercepted++
            params.addHeader("Token", "t")
        })
        // Nothing listens on the discard port: the one attempt is refused.
        Network.get("http://127.0.0.1:9/x").addQuery("page", 1).setRetry(1)
            .setCacheMode(NetworkType.IfNoneCacheRequest).bind(testCase).go(callable)
        compare(intercepted, 1)
        finishSpy.wait(10000)
        compare(startSpy.count, 1)
        compare(errorSpy.count, 1)
        compare(errorSpy.signalArguments[0][0], 0)
    }

    NetworkCallable {
        id: callable
    }

    SignalSpy {
        id: startSpy

        target: callable
        signalName: "start"
    }

    SignalSpy {
        id: errorSpy

        target: callable
        signalName: "error"
    }

    SignalSpy {
        id: finishSpy

        target: callable
        signalName: "finish"
    }
}
