import QtQuick

// PaneActions side by side as pane buttons, each named `prefix` + its name + `suffix`.
Row {
    id: control

    property var actions: []
    property int buttonSize: 30
    property string prefix: ""
    property string suffix: "Button"

    spacing: 2

    Repeater {
        model: control.actions

        delegate: PaneButton {
            id: button

            required property var modelData
            readonly property bool usable: button.modelData.usable !== false

            objectName: control.prefix + button.modelData.name + control.suffix
            width: control.buttonSize
            height: control.buttonSize
            iconSource: button.modelData.icon
            text: button.modelData.tip
            // Still hovered when unusable, so that its tool tip can say why.
            iconColor: button.usable ? "#FFFFFF" : "#66FFFFFF"
            hoverColor: button.usable ? "#33FFFFFF" : "transparent"
            pressColor: button.usable ? "#55FFFFFF" : "transparent"
            Accessible.description: button.usable ? "" : button.modelData.unavailableReason
            normalColor: button.modelData.hasState && button.modelData.on ? "#55FFFFFF" : "transparent"
            onClicked: button.modelData.run()
        }
    }
}
