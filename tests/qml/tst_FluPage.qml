import QtQuick
import QtTest
import FluentUI
import "data/Warnings.js" as Warnings

TestCase {
    id: testCase

    name: "FluPage"
    visible: true
    width: 600
    height: 400
    when: windowShown

    FluLoader {
        id: loader

        width: 600
        height: 400
    }

    function init() {
        testCase.failOnWarning(Warnings.failing)
        FluTheme.animationEnabled = true
    }

    function cleanup() {
        loader.url = ""
    }

    function test_loaderHandsItsAnimationSwitchToThePage_data() {
        return [
            { tag: "without animation", enabled: false },
            { tag: "with animation", enabled: true }
        ]
    }

    function test_loaderHandsItsAnimationSwitchToThePage(data) {
        loader.animationEnabled = data.enabled
        loader.url = Qt.resolvedUrl("data/AnimatedPage.qml")
        compare(loader.status, Loader.Ready)
        compare(loader.item.animationEnabled, data.enabled)
        tryCompare(loader.item, "activations", 1)
    }

    function test_defaultHeaderShowsTheTitle() {
        loader.url = Qt.resolvedUrl("data/AnimatedPage.qml")
        verify(loader.item.headerHeight > 0)
        loader.item.header = null
        compare(loader.item.headerHeight, 0)
    }
}
