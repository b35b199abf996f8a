import QtQuick
import FluentUI

// Table cell: icon buttons acting on the cell's row, from `options.actions`
// ([{ iconSource, text, trigger }], `text` being the tool tip).
Row {
    id: cell

    spacing: 2
    leftPadding: 6

    Repeater {
        model: options.actions

        FluIconButton {
            id: button

            required property var modelData

            anchors.verticalCenter: parent.verticalCenter
            iconSource: button.modelData.iconSource
            iconColor: FluTheme.primaryColor
            text: button.modelData.text
            onClicked: button.modelData.trigger()
        }
    }
}
