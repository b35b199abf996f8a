import QtQuick
import Qt5Compat.GraphicalEffects
import FluentUI

// Clips its children to a rounded rectangle.
Item {
    id: control

    property int radius: 0

    layer.enabled: control.radius > 0
    layer.effect: OpacityMask {
        maskSource: Rectangle {
            width: control.width
            height: control.height
            radius: control.radius
        }
    }
}
