import QtQuick
import FluentUI

// The popup of a chooser button: below the button when the window has room, else above
// it, else moved up just enough to stay inside the window.
FluPopup {
    id: control

    property Item button

    function place() {
        const window = control.button.Window.window
        const top = control.button.mapToItem(null, 0, 0).y
        const windowHeight = window ? window.height : top + control.button.height + control.height
        if (top + control.button.height + control.height <= windowHeight)
            control.y = control.button.height
        else if (top - control.height >= 0)
            control.y = -control.height
        else
            control.y = Math.max(-top, windowHeight - control.height - top)
    }

    parent: control.button
    x: 0
    onAboutToShow: control.place()
}
