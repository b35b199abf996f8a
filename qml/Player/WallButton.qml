import QtQuick
import FluentUI

// A button of the pane wall's bar: its text where the bar is wide, only its icon (the
// text as tool tip) where it is not.
FluButton {
    id: control

    property string label: ""
    property int glyph: FluentIcons.None
    property bool compact: false

    text: control.compact ? "" : control.label
    iconSource: control.compact ? control.glyph : FluentIcons.None

    FluTooltip {
        visible: control.compact && control.hovered
        text: control.label
        delay: 600
    }
}
