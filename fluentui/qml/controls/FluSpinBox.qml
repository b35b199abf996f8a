import QtQuick
import QtQuick.Templates as T
import FluentUI

T.SpinBox {
    id: control

    implicitWidth: 140
    implicitHeight: 32
    leftPadding: 10
    rightPadding: 64
    editable: true
    hoverEnabled: true
    font: FluTextStyle.Body

    validator: IntValidator {
        bottom: Math.min(control.from, control.to)
        top: Math.max(control.from, control.to)
    }

    contentItem: TextInput {
        text: control.displayText
        font: control.font
        color: control.enabled ? FluTheme.fontPrimaryColor : FluTheme.fontDisabledColor
        selectionColor: FluTheme.primaryColor
        selectedTextColor: FluTheme.textOnAccentColor
        verticalAlignment: Qt.AlignVCenter
        readOnly: !control.editable
        validator: control.validator
        inputMethodHints: Qt.ImhDigitsOnly
        selectByMouse: true
        renderType: FluTheme.nativeText ? Text.NativeRendering : Text.QtRendering
    }

    component Step: Rectangle {
        property bool held: false
        property bool over: false
        property int glyph: FluentIcons.None
        property bool usable: true

        implicitWidth: 28
        implicitHeight: 24
        y: (control.height - height) / 2
        radius: 4
        color: held ? FluTheme.itemPressColor : over ? FluTheme.itemHoverColor : "transparent"

        FluIcon {
            anchors.centerIn: parent
            iconSource: parent.glyph
            iconSize: 14
            iconColor: parent.usable && control.enabled ? FluTheme.fontPrimaryColor : FluTheme.fontDisabledColor
        }
    }

    up.indicator: Step {
        x: control.width - width - 4
        held: control.up.pressed
        over: control.up.hovered
        glyph: FluentIcons.ChevronUp
        usable: control.value < Math.max(control.from, control.to)
    }

    down.indicator: Step {
        x: control.width - 2 * width - 6
        held: control.down.pressed
        over: control.down.hovered
        glyph: FluentIcons.ChevronDown
        usable: control.value > Math.min(control.from, control.to)
    }

    background: FluControlBackground {
        implicitWidth: 140
        implicitHeight: 32
        hovered: control.hovered
        focusVisible: control.visualFocus
        controlEnabled: control.enabled
        normalColor: control.activeFocus ? (FluTheme.dark ? "#1f1f1f" : "#ffffff") : FluTheme.controlColor

        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: 1
            height: control.activeFocus ? 2 : 1
            color: control.activeFocus ? FluTheme.primaryColor : FluTheme.dark ? "#9a9a9a" : "#868686"
        }
    }
}
