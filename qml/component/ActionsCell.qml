import QtQuick
import FluentUI

// Table cell: icon buttons acting on the cell's row, from `options.actions`
// ([{ iconSource, text, trigger, unavailableReason }], `text` being the tool tip). An
// action the row cannot have is drawn dimmed and does nothing, but stays hoverable, so
// that its tool tip can say why.
Row {
    id: cell

    spacing: 2
    leftPadding: 6

    Repeater {
        model: options.actions

        FluIconButton {
            id: button

            required property var modelData
            readonly property string unavailableReason: button.modelData.unavailableReason || ""
            readonly property bool usable: button.unavailableReason === ""

            objectName: "rowAction"
            anchors.verticalCenter: parent.verticalCenter
            iconSource: button.modelData.iconSource
            iconColor: button.usable ? FluTheme.primaryColor : FluTheme.fontDisabledColor
            hoverColor: button.usable ? FluTheme.itemHoverColor : "transparent"
            pressColor: button.usable ? FluTheme.itemPressColor : "transparent"
            text: button.usable ? button.modelData.text : button.modelData.text + ": " + button.unavailableReason
            Accessible.description: button.unavailableReason
            onClicked: {
                if (button.usable)
                    button.modelData.trigger()
            }
        }
    }
}
