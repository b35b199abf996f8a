import QtQuick
import QtTest
import FluentUI
import "data/Warnings.js" as Warnings

TestCase {
    id: testCase

    name: "FluControls"
    visible: true
    width: 600
    height: 400
    when: windowShown

    FluComboBox {
        id: combo

        x: 10
        y: 10
        width: 200
    }

    FluIconButton {
        id: iconButton

        x: 300
        y: 10
        iconSource: FluentIcons.Up
        text: "上"
    }

    FluRadioButton { id: radioA; x: 10; y: 100; text: "主码流"; checked: true }
    FluRadioButton { id: radioB; x: 10; y: 140; text: "子码流" }

    FluRadioButtons {
        id: streamGroup

        x: 10
        y: 200

        FluRadioButton { text: "按企业顺序" }
        FluRadioButton { text: "随机播放"; checked: true }
    }

    FluRadioButtons {
        id: otherGroup

        x: 200
        y: 200
        currentIndex: 0

        FluRadioButton { text: "主码流" }
        FluRadioButton { text: "子码流" }
    }

    FluButton {
        id: styled

        x: 300
        y: 100
        text: "登录"
        background: Rectangle { color: "#1E3A8A" }
    }

    SignalSpy { id: pressedSpy; target: iconButton; signalName: "pressed" }
    SignalSpy { id: releasedSpy; target: iconButton; signalName: "released" }
    SignalSpy { id: canceledSpy; target: iconButton; signalName: "canceled" }

    function init() {
        testCase.failOnWarning(Warnings.failing)
        pressedSpy.clear()
        releasedSpy.clear()
        canceledSpy.clear()
    }

    function test_comboTextFollowsIndexAfterModelChange_data() {
        return [
            { tag: "longer list", before: ["麦克风 A", "麦克风 B"], index: 1, after: ["新 A", "新 B", "新 C"] },
            { tag: "shorter list", before: ["a", "b", "c"], index: 2, after: ["x"] },
            { tag: "empty list", before: ["a", "b"], index: 1, after: [] }
        ]
    }

    function test_comboTextFollowsIndexAfterModelChange(data) {
        combo.model = data.before
        combo.currentIndex = data.index
        compare(combo.displayText, data.before[data.index])
        combo.model = data.after
        compare(combo.displayText, combo.currentIndex < 0 ? "" : data.after[combo.currentIndex])
    }

    function test_comboOverObjects() {
        combo.textRole = "text"
        combo.valueRole = "value"
        combo.model = [{ text: "全部", value: "" }, { text: "在线", value: "1" }, { text: "离线", value: "0" }]
        combo.currentIndex = 1
        compare(combo.currentText, "在线")
        compare(combo.currentValue, "1")
        combo.textRole = ""
        combo.valueRole = ""
    }

    function test_iconButtonPressAndRelease_data() {
        return [
            { tag: "released inside", releaseX: 15, released: 1, canceled: 0 },
            { tag: "released outside", releaseX: 200, released: 0, canceled: 1 }
        ]
    }

    function test_iconButtonPressAndRelease(data) {
        mousePress(iconButton, 15, 15)
        compare(pressedSpy.count, 1)
        mouseMove(iconButton, data.releaseX, 15)
        mouseRelease(iconButton, data.releaseX, 15)
        compare(releasedSpy.count, data.released)
        compare(canceledSpy.count, data.canceled)
        verify(!iconButton.pressed)
    }

    function test_radioButtonsAreExclusive() {
        mouseClick(radioB)
        verify(radioB.checked)
        verify(!radioA.checked)
    }

    function test_radioGroupsAreIndependent() {
        compare(streamGroup.currentIndex, 1)
        compare(otherGroup.currentIndex, 0)
        mouseClick(streamGroup.buttons[0])
        compare(streamGroup.currentIndex, 0)
        verify(!streamGroup.buttons[1].checked)
        compare(otherGroup.currentIndex, 0)
        verify(otherGroup.buttons[0].checked)
        otherGroup.currentIndex = 1
        verify(otherGroup.buttons[1].checked && !otherGroup.buttons[0].checked)
        verify(streamGroup.buttons[0].checked)
    }

    function test_backgroundOverrideIsKept() {
        compare(styled.background.color, Qt.color("#1E3A8A"))
        verify(styled.implicitWidth > 0)
    }
}
