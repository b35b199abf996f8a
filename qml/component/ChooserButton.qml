import QtQuick
import QtQuick.Layouts
import FluentUI

// The button of a chooser: its text elided at the right, and a chevron.
FluButton {
    id: control

    implicitWidth: 300
    implicitHeight: 30

    contentItem: RowLayout {
        spacing: 4

        FluText {
            Layout.fillWidth: true
            text: control.text
            elide: Text.ElideRight
            textColor: control.textColor
        }

        FluIcon {
            iconSource: FluentIcons.ChevronDown
            iconSize: 12
        }
    }
}
