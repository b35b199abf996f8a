import QtQuick
import QtQuick.Templates as T
import FluentUI

// A bordered, rounded panel with padding.
T.Frame {
    id: control

    property color color: FluTheme.frameColor
    property color borderColor: FluTheme.dividerColor
    property int radius: 6

    padding: 8
    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset, contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset, contentHeight + topPadding + bottomPadding)

    background: Rectangle {
        color: control.color
        radius: control.radius
        border.width: 1
        border.color: control.borderColor
    }
}
