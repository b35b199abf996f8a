import QtQuick
import Qt5Compat.GraphicalEffects
import FluentUI

// Clips its children to a rounded rectangle. Qt Quick's software renderer has no shader
// effects: there the children show with square corners rather than not at all.
Item {
    id: control

    property int radius: 0

    layer.enabled: control.radius > 0 && control.GraphicsInfo.api !== GraphicsInfo.Software
    layer.effect: OpacityMask {
        maskSource: Rectangle {
            width: control.width
            height: control.height
            radius: control.radius
        }
    }
}
