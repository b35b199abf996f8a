import QtQuick
import FluentUI

// A flat button: accent text, a tint on hover.
FluButton {
    id: control

    normalColor: "transparent"
    hoverColor: FluTheme.itemHoverColor
    pressColor: FluTheme.itemPressColor
    disableColor: "transparent"
    borderColor: "transparent"
    textColor: control.pressed ? Qt.darker(FluTheme.primaryColor, 1.15) : FluTheme.primaryColor
}
