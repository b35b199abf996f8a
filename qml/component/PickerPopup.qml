import QtQuick
import FluentUI

// The popup of a chooser button: below the button when the window has room, else above
// it, else moved up just enough to stay inside the window; never past the window's right
// edge, and never taller or wider than the window.
FluPopup {
    id: control

    property Item button
    property real preferredWidth: 300
    property real preferredHeight: 300

    function place() {
        const window = control.button.Window.window
        const origin = control.button.mapToItem(null, 0, 0)
        const windowWidth = window ? window.width : origin.x + control.preferredWidth
        const windowHeight = window ? window.height : origin.y + control.button.height + control.preferredHeight
        control.width = Math.min(control.preferredWidth, windowWidth)
        control.height = Math.min(control.preferredHeight, windowHeight)
        control.x = Math.max(-origin.x, Math.min(0, windowWidth - origin.x - control.width))
        if (origin.y + control.button.height + control.height <= windowHeight)
            control.y = control.button.height
        else if (origin.y - control.height >= 0)
            control.y = -control.height
        else
            control.y = Math.max(-origin.y, windowHeight - control.height - origin.y)
    }

    parent: control.button
    onAboutToShow: control.place()
}
