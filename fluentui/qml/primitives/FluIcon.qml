import QtQuick
import FluentUI

// One glyph of the icon font, chosen by a FluentIcons name.
Text {
    id: control

    property int iconSource: FluentIcons.None
    property int iconSize: 16
    property color iconColor: control.enabled ? FluTheme.fontPrimaryColor : FluTheme.fontDisabledColor

    text: control.iconSource === FluentIcons.None ? "" : String.fromCharCode(control.iconSource)
    color: control.iconColor
    font.family: FluTextStyle.iconFamily
    font.pixelSize: control.iconSize
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
}
