import QtQuick
import Qt5Compat.GraphicalEffects
import FluentUI

// Frosted glass: a blurred, tinted copy of `target`'s area `targetRect` (in target coordinates).
Item {
    id: control

    property Item target: null
    property rect targetRect: Qt.rect(control.x, control.y, control.width, control.height)
    property color tintColor: FluTheme.dark ? "#202020" : "#f3f3f3"
    property real tintOpacity: FluTheme.dark ? 0.8 : 0.9
    property real luminosity: 0.01
    property real blurRadius: 40

    ShaderEffectSource {
        id: source

        anchors.fill: parent
        visible: false
        sourceItem: control.GraphicsInfo.api === GraphicsInfo.Software ? null : control.target
        sourceRect: control.targetRect
    }

    // Qt Quick's software renderer has no shader effects: there the glass is tint alone.
    FastBlur {
        anchors.fill: parent
        source: source
        radius: control.blurRadius
        visible: control.target !== null && control.GraphicsInfo.api !== GraphicsInfo.Software
    }

    Rectangle {
        anchors.fill: parent
        color: Qt.rgba(1, 1, 1, control.luminosity)
    }

    Rectangle {
        anchors.fill: parent
        color: Qt.rgba(control.tintColor.r, control.tintColor.g, control.tintColor.b, control.tintOpacity)
    }
}
