import QtQuick
import QtTest
import FluentUI
import "data/Frames.js" as Frames
import "data/Warnings.js" as Warnings

// Renders the module's gallery in both themes to PNG files beside the test
// (gallery-light.png, gallery-dark.png, gallery-dialog-*.png, gallery-popups-*.png),
// for a person to look at.
TestCase {
    id: testCase

    name: "Gallery"
    when: windowShown

    function init() {
        testCase.failOnWarning(Warnings.failing)
    }

    function save(window, file) {
        let saved = false
        window.contentItem.grabToImage(result => saved = result.saveToFile(file))
        tryVerify(() => saved, 10000, file)
    }

    function test_renderBothThemes_data() {
        return [
            { tag: "light", mode: FluThemeType.Light },
            { tag: "dark", mode: FluThemeType.Dark }
        ]
    }

    function test_renderBothThemes(data) {
        FluTheme.animationEnabled = false
        FluTheme.darkMode = data.mode
        const component = Qt.createComponent(Qt.resolvedUrl("../../fluentui/tests/Gallery.qml"))
        compare(component.status, Component.Ready, component.errorString())
        const window = component.createObject(null)
        window.show()
        verify(window.visible)
        window.showInfo("截图已保存: /tmp/screenshot/1.png", 60000)
        window.showSuccess("发送成功", 60000)
        window.showError("请先选择一个视频服务器", 60000)
        Frames.drawn(testCase, window.contentItem)
        testCase.save(window, "gallery-" + data.tag + ".png")
        window.dialog.open()
        tryCompare(window.dialog, "opened", true)
        Frames.drawn(testCase, window.contentItem)
        testCase.save(window, "gallery-dialog-" + data.tag + ".png")
        window.dialog.close()
        tryCompare(window.dialog, "visible", false)
        window.menu.open()
        window.combo.popup.open()
        tryCompare(window.menu, "opened", true)
        tryCompare(window.combo.popup, "opened", true)
        Frames.drawn(testCase, window.contentItem)
        testCase.save(window, "gallery-popups-" + data.tag + ".png")
        window.destroy()
    }
}
