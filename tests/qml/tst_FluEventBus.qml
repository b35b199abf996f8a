import QtQuick
import QtTest
import FluentUI
import "data/Warnings.js" as Warnings

TestCase {
    id: testCase

    name: "FluEventBus"

    Component {
        id: listenerComponent

        FluEvent {
            property int calls: 0

            name: "checkUpdate"
            onTriggered: calls++
        }
    }

    Component {
        id: pageComponent

        Item {
            property alias listener: listener

            FluEvent {
                id: listener

                property int calls: 0

                name: "checkUpdateFinish"
                onTriggered: listener.calls++
            }
        }
    }

    Loader {
        id: pageLoader
    }

    function init() {
        testCase.failOnWarning(Warnings.failing)
    }

    function test_postReachesListenersByName() {
        const a = listenerComponent.createObject(testCase)
        const b = listenerComponent.createObject(testCase, { name: "other" })
        FluEventBus.post("checkUpdate")
        compare(a.calls, 1)
        compare(b.calls, 0)
        a.destroy()
        b.destroy()
    }

    function test_dataIsDelivered() {
        let received = null
        const a = listenerComponent.createObject(testCase, { name: "withData" })
        a.triggered.connect(data => received = data)
        FluEventBus.post("withData", { version: "1.0.1" })
        compare(received.version, "1.0.1")
        a.destroy()
    }

    function test_destroyedListenerIsNeverCalled() {
        const a = listenerComponent.createObject(testCase)
        let calls = 0
        a.triggered.connect(() => calls++)
        a.destroy()
        wait(0)
        FluEventBus.post("checkUpdate")
        compare(calls, 0)
    }

    function test_listenerOfAReplacedPageIsNeverCalled() {
        pageLoader.sourceComponent = pageComponent
        const old = pageLoader.item.listener
        let oldCalls = 0
        old.triggered.connect(() => oldCalls++)
        pageLoader.sourceComponent = undefined
        pageLoader.sourceComponent = pageComponent
        FluEventBus.post("checkUpdateFinish")
        compare(oldCalls, 0)
        compare(pageLoader.item.listener.calls, 1)
        pageLoader.sourceComponent = undefined
    }
}
