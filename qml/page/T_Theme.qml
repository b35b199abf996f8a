import QtQuick
import QtQuick.Layouts
import FluentUI
import "qrc:/qml/component"

// The theme's switches: accent colour, dark mode, text rendering, animations and the
// window's background effect.
ScrollablePage {
    id: page

    readonly property var accents: [FluColors.Yellow, FluColors.Orange, FluColors.Red, FluColors.Magenta,
        FluColors.Purple, FluColors.Blue, FluColors.Teal, FluColors.Green]
    readonly property var hostWindow: page.Window.window
    readonly property bool windowHasEffects: !!page.hostWindow && page.hostWindow.availableEffects !== undefined

    title: qsTr("Theme")
    spacing: 12

    SettingsRow {
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 10

            Row {
                spacing: 6

                Repeater {
                    model: page.accents

                    Rectangle {
                        id: swatch

                        required property var modelData
                        required property int index

                        objectName: "accent" + swatch.index
                        width: 42
                        height: 42
                        radius: 4
                        color: swatch.modelData.normal
                        border.width: swatchArea.containsMouse ? 2 : 0
                        border.color: FluTheme.fontPrimaryColor

                        FluIcon {
                            anchors.centerIn: parent
                            iconSource: FluentIcons.CheckMark
                            iconSize: 18
                            iconColor: "white"
                            visible: Qt.colorEqual(FluTheme.accentColor.normal, swatch.modelData.normal)
                        }

                        MouseArea {
                            id: swatchArea

                            anchors.fill: parent
                            hoverEnabled: true
                            cursorShape: Qt.PointingHandCursor
                            onClicked: FluTheme.accentColor = swatch.modelData
                        }
                    }
                }
            }

            Row {
                spacing: 10

                FluText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Customize the Theme Color")
                }

                FluColorPicker {
                    id: colorPicker

                    objectName: "colorPicker"
                    onAccepted: FluTheme.accentColor = FluColors.createAccentColor(colorPicker.current)
                }
            }
        }
    }

    SettingsRow {
        ColumnLayout {
            spacing: 8

            FluToggleSwitch {
                id: darkSwitch

                objectName: "darkSwitch"
                text: qsTr("Dark Mode")
                checked: FluTheme.dark
                onClicked: FluTheme.darkMode = darkSwitch.checked ? FluThemeType.Dark : FluThemeType.Light
            }

            FluToggleSwitch {
                id: nativeTextSwitch

                objectName: "nativeTextSwitch"
                text: qsTr("Native Text")
                checked: FluTheme.nativeText
                onClicked: FluTheme.nativeText = nativeTextSwitch.checked
            }

            FluToggleSwitch {
                id: animationSwitch

                objectName: "animationSwitch"
                text: qsTr("Open Animation")
                checked: FluTheme.animationEnabled
                onClicked: FluTheme.animationEnabled = animationSwitch.checked
            }

            FluToggleSwitch {
                id: blurSwitch

                objectName: "blurSwitch"
                text: qsTr("Open Blur Window")
                checked: FluTheme.blurBehindWindowEnabled
                onClicked: FluTheme.blurBehindWindowEnabled = blurSwitch.checked
            }
        }
    }

    SettingsRow {
        visible: page.windowHasEffects

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 8

            FluText {
                text: qsTr("window effect")
                font: FluTextStyle.BodyStrong
            }

            Row {
                spacing: 16

                Repeater {
                    model: page.windowHasEffects ? page.hostWindow.availableEffects : []

                    FluRadioButton {
                        id: effectButton

                        required property string modelData

                        text: effectButton.modelData
                        checked: page.hostWindow.effect === effectButton.modelData
                        onClicked: {
                            page.hostWindow.effect = effectButton.modelData
                            if (page.hostWindow.effective)
                                FluTheme.blurBehindWindowEnabled = false
                        }
                    }
                }
            }

            FluText {
                visible: tintSlider.visible
                text: qsTr("window tintOpacity")
            }

            FluSlider {
                id: tintSlider

                visible: FluTheme.blurBehindWindowEnabled || (page.windowHasEffects && page.hostWindow.effect === "dwm-blur")
                from: 0
                to: 1
                stepSize: 0.1
                value: page.windowHasEffects ? page.hostWindow.tintOpacity : 0
                onMoved: page.hostWindow.tintOpacity = tintSlider.value
            }

            FluText {
                visible: radiusSlider.visible
                text: qsTr("window blurRadius")
            }

            FluSlider {
                id: radiusSlider

                visible: FluTheme.blurBehindWindowEnabled
                from: 0
                to: 100
                stepSize: 1
                value: page.windowHasEffects ? page.hostWindow.blurRadius : 0
                onMoved: page.hostWindow.blurRadius = radiusSlider.value
            }
        }
    }

    CodeExpander {
        objectName: "themeCode"
        Layout.fillWidth: true
        Layout.rightMargin: 6
        code: "FluTheme.darkMode = FluThemeType.System\nFluTheme.accentColor = FluColors.Orange\nFluTheme.nativeText = true"
    }
}
