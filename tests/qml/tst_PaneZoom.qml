import QtQuick
import QtTest
import QtQuick.Window
import FluentUI
import "qrc:/qml/global"
import "qrc:/qml/Player"
import "data/Frames.js" as Frames
import "data/Warnings.js" as Warnings

// Digital zoom: the view's arithmetic, and a live pane steered by wheel, drag and double
// click while "电子放大" is on. The pane holds a made-up camera and plays nothing: the zoom
// is a view on its output, whatever the output shows.
TestCase {
    id: testCase

    readonly property size paneSize: Qt.size(640, 360)

    name: "PaneZoom"
    when: windowShown

    function initTestCase() {
        FluTheme.animationEnabled = false
    }

    function init() {
        testCase.failOnWarning(Warnings.failing)
    }

    // Where a point of the picture lands on the pane under `view`.
    function onPane(view, point) {
        return Qt.point(point.x * view.scale + view.x, point.y * view.scale + view.y)
    }

    // "电子放大" in the pane's tool bar, which shows for a while.
    function clickZoomButton(pane) {
        pane.showToolBar(true)
        const zoomButton = testCase.findChild(pane, "zoomButton")
        testCase.tryVerify(() => zoomButton.visible)
        testCase.mouseClick(zoomButton)
    }

    function test_zoomAroundTheCursor_data() {
        return [
            { tag: "twice at the centre", view: PaneZoom.whole, at: Qt.point(320, 180), factor: 2, scale: 2, fixed: true },
            { tag: "twice at a corner", view: PaneZoom.whole, at: Qt.point(0, 0), factor: 2, scale: 2, fixed: true },
            { tag: "further in, off centre", view: { scale: 2, x: -100, y: -50 }, at: Qt.point(500, 300), factor: 1.5,
              scale: 3, fixed: true },
            { tag: "no further than eight times", view: { scale: 6, x: -1000, y: -600 }, at: Qt.point(100, 100),
              factor: 4, scale: 8, fixed: true },
            { tag: "no further out than the whole picture", view: { scale: 2, x: -320, y: -180 }, at: Qt.point(10, 10),
              factor: 0.1, scale: 1, fixed: false }
        ]
    }

    function test_zoomAroundTheCursor(data) {
        const view = PaneZoom.zoomAt(data.view, data.at, data.factor, testCase.paneSize)
        testCase.fuzzyCompare(view.scale, data.scale, 1e-9)
        if (data.fixed) {
            // The picture's point under the cursor stays under it.
            const picturePoint = Qt.point((data.at.x - data.view.x) / data.view.scale, (data.at.y - data.view.y) / data.view.scale)
            const landed = testCase.onPane(view, picturePoint)
            testCase.fuzzyCompare(landed.x, data.at.x, 1e-6)
            testCase.fuzzyCompare(landed.y, data.at.y, 1e-6)
        } else {
            testCase.compare([view.x, view.y], [0, 0])
        }
    }

    function test_thePictureNeverLeavesThePane_data() {
        return [
            { tag: "past the left and top", dx: 5000, dy: 5000, x: 0, y: 0 },
            { tag: "past the right and bottom", dx: -5000, dy: -5000, x: -640 * 3, y: -360 * 3 },
            { tag: "inside", dx: -100, dy: 40, x: -740, y: -320 }
        ]
    }

    function test_thePictureNeverLeavesThePane(data) {
        const view = PaneZoom.panBy({ scale: 4, x: -640, y: -360 }, data.dx, data.dy, testCase.paneSize)
        testCase.compare([view.scale, view.x, view.y], [4, data.x, data.y])
        // Zooming at the very edge keeps the edge in place.
        const edge = PaneZoom.zoomAt(PaneZoom.whole, Qt.point(640, 360), 2, testCase.paneSize)
        testCase.compare([edge.x, edge.y], [-640, -360])
    }

    function test_paneSteeredByMouse() {
        const pane = paneComponent.createObject(window.contentItem, { width: 640, height: 360 })
        Frames.drawn(testCase, window.contentItem)
        pane._cameraid = "X1"
        testCase.clickZoomButton(pane)
        const area = testCase.findChild(pane, "zoomArea")
        testCase.verify(area.enabled)

        testCase.mouseWheel(area, 160, 90, 0, 120)
        testCase.fuzzyCompare(area.view.scale, 1.25, 1e-9)
        // The pane's own output is what is magnified.
        const video = testCase.findChild(pane, "paneVideo")
        testCase.compare(video.view, area.view)
        testCase.verify(video.clip)
        testCase.mouseWheel(area, 160, 90, 0, 120 * 20)
        testCase.compare(area.view.scale, 8)
        const before = area.view
        testCase.mouseDrag(area, 300, 200, 50, 30)
        testCase.verify(area.view.x !== before.x && area.view.y !== before.y)
        testCase.verify(area.view.x <= 0 && area.view.x >= 640 * (1 - 8))

        testCase.mouseDoubleClickSequence(area, 300, 200)
        testCase.compare(area.view, PaneZoom.whole)
        testCase.mouseWheel(area, 160, 90, 0, 240)
        testCase.verify(area.view.scale > 1)
        // Leaving zoom mode, or losing the camera, returns to the whole picture.
        testCase.clickZoomButton(pane)
        testCase.compare(area.view, PaneZoom.whole)
        testCase.clickZoomButton(pane)
        testCase.mouseWheel(area, 160, 90, 0, 240)
        pane._cameraid = ""
        testCase.verify(!area.enabled)
        testCase.compare(area.view, PaneZoom.whole)
        pane.destroy()
    }

    Window {
        id: window

        width: 640
        height: 360
        visible: true
    }

    Component {
        id: paneComponent

        QPlayCamera {}
    }
}
