import QtQuick
import FluentUI

// A column (or row) of radio buttons with one checked; `currentIndex` follows the choice.
// Each instance is its own exclusive group, so one dialog can hold several.
Item {
    id: control

    property int currentIndex: -1
    property int spacing: 8
    property int orientation: Qt.Vertical
    default property list<FluRadioButton> buttons

    implicitWidth: layout.implicitWidth
    implicitHeight: layout.implicitHeight

    onCurrentIndexChanged: internal.check()
    Component.onCompleted: {
        for (let i = 0; i < control.buttons.length; ++i) {
            const button = control.buttons[i]
            button.parent = layout
            button.autoExclusive = false
            button.clicked.connect(() => control.currentIndex = i)
            if (button.checked && control.currentIndex < 0)
                control.currentIndex = i
        }
        internal.check()
    }

    QtObject {
        id: internal

        function check() {
            for (let i = 0; i < control.buttons.length; ++i)
                control.buttons[i].checked = i === control.currentIndex
        }
    }

    Grid {
        id: layout

        columns: control.orientation === Qt.Vertical ? 1 : Math.max(1, control.buttons.length)
        spacing: control.spacing
    }
}
