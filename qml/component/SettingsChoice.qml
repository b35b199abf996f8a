import QtQuick
import QtQuick.Layouts
import FluentUI

// A settings row with a heading and one radio button per choice. The row shows
// `currentIndex` and reports a click through `chosen`; the caller applies the choice.
SettingsRow {
    id: control

    property string title: ""
    property var choices: []
    // How a choice reads on its button; the choice itself by default.
    property var label: choice => choice
    property int currentIndex: -1

    signal chosen(int index)

    ColumnLayout {
        Layout.fillWidth: true
        spacing: 8

        FluText {
            text: control.title
            font: FluTextStyle.BodyStrong
        }

        Flow {
            Layout.fillWidth: true
            spacing: 16

            Repeater {
                model: control.choices

                FluRadioButton {
                    id: button

                    required property int index
                    required property string modelData

                    objectName: "choice" + button.index
                    text: control.label(button.modelData)
                    autoExclusive: false
                    checked: button.index === control.currentIndex
                    // The binding is the only source of the checked state.
                    onClicked: {
                        button.checked = Qt.binding(() => button.index === control.currentIndex)
                        control.chosen(button.index)
                    }
                }
            }
        }
    }
}
