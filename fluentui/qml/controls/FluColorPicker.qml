import QtQuick
import QtQuick.Templates as T
import FluentUI

// A swatch button that opens a hue-by-lightness palette; choosing and confirming a colour
// sets `current` and emits `accepted`.
T.AbstractButton {
    id: control

    property color current: FluTheme.accentColor.normal

    signal accepted()

    implicitWidth: 36
    implicitHeight: 36
    hoverEnabled: true
    onClicked: chooser.open()

    background: Rectangle {
        radius: 4
        color: control.current
        border.width: 1
        border.color: control.hovered ? FluTheme.fontSecondaryColor : FluTheme.controlBorderColor
    }

    FluPopup {
        id: chooser

        property color chosen: control.current

        y: control.height + 4
        onOpened: chooser.chosen = control.current

        Column {
            spacing: 10

            Grid {
                columns: 12
                spacing: 2

                Repeater {
                    model: 12 * 5

                    Rectangle {
                        required property int index
                        readonly property color swatch: Qt.hsla((index % 12) / 12, 0.75, 0.25 + Math.floor(index / 12) * 0.1, 1)

                        width: 22
                        height: 22
                        radius: 3
                        color: swatch
                        border.width: Qt.colorEqual(chooser.chosen, swatch) ? 2 : 0
                        border.color: FluTheme.fontPrimaryColor

                        TapHandler {
                            onTapped: chooser.chosen = parent.swatch
                        }
                    }
                }
            }

            Row {
                spacing: 8

                Rectangle {
                    width: 60
                    height: 32
                    radius: 4
                    color: chooser.chosen
                }

                FluButton {
                    text: qsTr("取消")
                    onClicked: chooser.close()
                }

                FluButton {
                    text: qsTr("确定")
                    highlighted: true
                    onClicked: {
                        control.current = chooser.chosen
                        chooser.close()
                        control.accepted()
                    }
                }
            }
        }
    }
}
