import QtQuick
import QtTest
import FluentUI
import "data/Warnings.js" as Warnings

TestCase {
    id: testCase

    name: "FluWindow"
    when: windowShown

    Component {
        id: windowComponent

        FluWindow {
            id: window

            property int clicks: 0
            property int closeRequests: 0

            width: 400
            height: 300

            FluButton {
                objectName: "button"
                anchors.fill: parent
                text: "按钮"
                onClicked: window.clicks++
            }
        }
    }

    function init() {
        testCase.failOnWarning(Warnings.failing)
    }

    function createWindow() {
        const window = windowComponent.createObject(null)
        window.show()
        tryCompare(window, "active", true)
        return window
    }

    function test_toastsStackAndDisappear() {
        const window = testCase.createWindow()
        const bar = findChild(window.contentItem, "infoBar")
        window.showInfo("信息", 150)
        window.showError("错误", 150)
        window.showSuccess("成功", 150)
        compare(bar.children.length, 3)
        waitForItemPolished(bar)
        verify(bar.children[1].y > bar.children[0].y)
        tryCompare(bar.children, "length", 0, 3000)
        window.destroy()
    }

    function test_toastKeepsItsOwnDuration() {
        const window = testCase.createWindow()
        const bar = findChild(window.contentItem, "infoBar")
        window.showInfo("短", 100)
        window.showInfo("截图已保存: /tmp/a.png", 60000)
        tryCompare(bar.children, "length", 1, 3000)
        window.destroy()
    }

    function test_loadingBlocksInput() {
        const window = testCase.createWindow()
        const button = findChild(window.contentItem, "button")
        window.showLoading("登录中...")
        verify(findChild(window.contentItem, "loadingOverlay").visible)
        mouseClick(button)
        keyClick(Qt.Key_Space)
        compare(window.clicks, 0)
        window.hideLoading()
        mouseClick(button)
        compare(window.clicks, 1)
        window.destroy()
    }

    function test_hideLoadingWithoutOneIsHarmless() {
        const window = testCase.createWindow()
        window.hideLoading()
        window.hideLoading()
        verify(!findChild(window.contentItem, "loadingOverlay").visible)
        const button = findChild(window.contentItem, "button")
        mouseClick(button)
        compare(window.clicks, 1)
        window.destroy()
    }

    function test_closeListenerReplacesClosing() {
        const window = testCase.createWindow()
        window.closeListener = () => window.closeRequests++
        window.close()
        compare(window.closeRequests, 1)
        verify(window.visible)
        window.closeListener = null
        window.close()
        verify(!window.visible)
        window.destroy()
    }

    function test_contentPlacementUnderTheAppBar_data() {
        return [
            { tag: "own app bar", fits: false, buttons: true, top: 30 },
            { tag: "immersive app bar", fits: true, buttons: true, top: 0 },
            { tag: "frameless without buttons", fits: false, buttons: false, top: 0 }
        ]
    }

    function test_contentPlacementUnderTheAppBar(data) {
        const window = testCase.createWindow()
        window.showClose = window.showMinimize = window.showMaximize = data.buttons
        window.fitsAppBarWindows = data.fits
        const button = findChild(window.contentItem, "button")
        compare(button.mapToItem(null, 0, 0).y, data.top)
        compare(window.appBar.visible, data.buttons)
        window.destroy()
    }

    function test_hitTestVisibleItemsTakeClicksUnderTheAppBar_data() {
        return [
            { tag: "marked", marked: true, clicks: 1 },
            { tag: "not marked", marked: false, clicks: 0 }
        ]
    }

    function test_hitTestVisibleItemsTakeClicksUnderTheAppBar(data) {
        const window = testCase.createWindow()
        window.fitsAppBarWindows = true
        const button = findChild(window.contentItem, "button")
        if (data.marked)
            window.setHitTestVisible(button)
        mouseClick(button, 20, 10)
        compare(window.clicks, data.clicks)
        window.destroy()
    }

    function test_itemsReachTheirWindow() {
        const window = testCase.createWindow()
        const button = findChild(window.contentItem, "button")
        compare(button.Window.window, window)
        window.destroy()
    }
}
