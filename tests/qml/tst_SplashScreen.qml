import QtQuick
import QtTest
import FluentUI
import "data/Warnings.js" as Warnings

// Everything on the splash lies inside its window. Renders it to splash.png beside the test.
TestCase {
    id: testCase

    property var window: null

    name: "SplashScreen"
    when: windowShown

    function initTestCase() {
        const component = Qt.createComponent("qrc:/qml/window/SplashScreen.qml")
        testCase.compare(component.status, Component.Ready, component.errorString())
        // Long enough that it stays while the test looks at it.
        testCase.window = component.createObject(null, { splashDuration: 600000 })
        testCase.window.show()
        testCase.tryVerify(() => testCase.window.visible && testCase.window.contentItem.height > 0)
    }

    function cleanupTestCase() {
        testCase.window.destroy()
    }

    function init() {
        testCase.failOnWarning(Warnings.failing)
    }

    function test_nothingCutOff() {
        const card = testCase.findChild(testCase.window.contentItem, "splashCard")
        for (let i = 0; i < card.children.length; ++i) {
            const child = card.children[i]
            if (!child.visible || child.width === 0)
                continue
            const bottom = child.mapToItem(testCase.window.contentItem, 0, child.height).y
            testCase.verify(bottom <= testCase.window.height, "child " + i + " ends at " + bottom)
        }
        let saved = false
        testCase.window.contentItem.grabToImage(result => saved = result.saveToFile("splash.png"))
        testCase.tryVerify(() => saved, 10000)
    }
}
