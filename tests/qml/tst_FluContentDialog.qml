import QtQuick
import QtTest
import FluentUI
import "data/Warnings.js" as Warnings

TestCase {
    id: testCase

    name: "FluContentDialog"
    visible: true
    width: 800
    height: 600
    when: windowShown

    FluContentDialog {
        id: dialog

        title: "退出"
        message: "您确定要退出程序吗？"
        buttonFlags: FluContentDialogType.NeutralButton | FluContentDialogType.NegativeButton | FluContentDialogType.PositiveButton
        neutralText: "最小化"
        negativeText: "取消"
        positiveText: "退出"
    }

    SignalSpy { id: neutralSpy; target: dialog; signalName: "neutralClicked" }
    SignalSpy { id: negativeSpy; target: dialog; signalName: "negativeClicked" }
    SignalSpy { id: positiveSpy; target: dialog; signalName: "positiveClicked" }

    function initTestCase() {
        FluTheme.animationEnabled = false
    }

    function init() {
        testCase.failOnWarning(Warnings.failing)
        neutralSpy.clear()
        negativeSpy.clear()
        positiveSpy.clear()
        dialog.autoClose = true
        dialog.buttonFlags = FluContentDialogType.NeutralButton | FluContentDialogType.NegativeButton | FluContentDialogType.PositiveButton
    }

    function cleanup() {
        dialog.close()
        tryCompare(dialog, "visible", false)
    }

    function openDialog() {
        dialog.open()
        tryCompare(dialog, "opened", true)
    }

    function test_eachButtonAnswersAndCloses_data() {
        return [
            { tag: "neutral", button: "neutralButton", text: "最小化", spy: neutralSpy },
            { tag: "negative", button: "negativeButton", text: "取消", spy: negativeSpy },
            { tag: "positive", button: "positiveButton", text: "退出", spy: positiveSpy }
        ]
    }

    function test_eachButtonAnswersAndCloses(data) {
        testCase.openDialog()
        const button = findChild(dialog.contentItem, data.button)
        compare(button.text, data.text)
        mouseClick(button)
        compare(data.spy.count, 1)
        compare(neutralSpy.count + negativeSpy.count + positiveSpy.count, 1)
        tryCompare(dialog, "visible", false)
    }

    function test_flagsChooseTheButtons() {
        dialog.buttonFlags = FluContentDialogType.NegativeButton | FluContentDialogType.PositiveButton
        testCase.openDialog()
        verify(!findChild(dialog.contentItem, "neutralButton").visible)
        verify(findChild(dialog.contentItem, "negativeButton").visible)
        verify(findChild(dialog.contentItem, "positiveButton").visible)
    }

    function test_dialogCanStayOpen() {
        dialog.autoClose = false
        testCase.openDialog()
        mouseClick(findChild(dialog.contentItem, "positiveButton"))
        compare(positiveSpy.count, 1)
        verify(dialog.opened)
    }

    function test_dialogIsModal() {
        testCase.openDialog()
        verify(dialog.modal)
        compare(dialog.parent, dialog.Overlay.overlay)
    }
}
