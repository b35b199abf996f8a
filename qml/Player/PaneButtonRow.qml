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

            objectName: control.prefix + button.modelData.name + control.suffix
            width: control.buttonSize
            height: control.buttonSize
            iconSource: button.modelData.icon
            text: button.modelData.tip
            normalColor: button.modelData.hasState && button.modelData.on ? "#55FFFFFF" : "transparent"
            onClicked: button.modelData.run()
        }
    }
}
