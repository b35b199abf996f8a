import QtQuick
import FluentUI

// Every label of the documents: theme colour, the module's type ramp, native rendering on request.
Text {
    id: control

    property color textColor: FluTheme.fontPrimaryColor

    color: control.enabled ? control.textColor : FluTheme.fontDisabledColor
    font: FluTextStyle.Body
    renderType: FluTheme.nativeText ? Text.NativeRendering : Text.QtRendering
    verticalAlignment: Text.AlignVCenter
}
