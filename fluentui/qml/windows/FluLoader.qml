import QtQuick
import FluentUI

// Loads a page document; `animationEnabled` false shows the page without its entry animation.
Loader {
    id: control

    property bool animationEnabled: FluTheme.animationEnabled
    property url url

    source: control.url
    onLoaded: {
        if (control.item && control.item.animationEnabled !== undefined)
            control.item.animationEnabled = control.animationEnabled
    }
}
