import QtQuick
import QtQuick.Templates as T
import FluentUI

// A push button; `highlighted` fills it with the accent. `iconSource` adds an icon before the text.
T.Button {
    id: control

    property int iconSource: FluentIcons.None
    property int iconSize: 16
    property color normalColor: control.highlighted ? FluTheme.primaryColor : FluTheme.controlColor
    property color hoverColor: control.highlighted ? Qt.lighter(FluTheme.primaryColor, 1.08) : FluTheme.controlHoverColor
    property color pressColor: control.highlighted ? Qt.darker(FluTheme.primaryColor, 1.1) : FluTheme.controlPressColor
    property color disableColor: control.highlighted ? FluTheme.fontDisabledColor : FluTheme.controlDisabledColor
    property color borderColor: control.highlighted ? "transparent" : FluTheme.controlBorderColor
    property color textColor: control.highlighted ? FluTheme.textOnAccentColor : FluTheme.fontPrimaryColor

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)
    horizontalPadding: 12
    verticalPadding: 5
    spacing: 6
    hoverEnabled: true
    focusPolicy: Qt.TabFocus
    font: FluTextStyle.Body

    background: FluControlBackground {
        implicitWidth: 64
        implicitHeight: 32
        hovered: control.hovered
        pressed: control.down
        focusVisible: control.visualFocus
        controlEnabled: control.enabled
        normalColor: control.normalColor
        hoverColor: control.hoverColor
        pressColor: control.pressColor
        disableColor: control.disableColor
        borderColor: control.borderColor
    }

    contentItem: Item {
        implicitWidth: row.implicitWidth
        implicitHeight: row.implicitHeight

        Row {
            id: row

            anchors.centerIn: parent
            spacing: control.spacing

            FluIcon {
                anchors.verticalCenter: parent.verticalCenter
                visible: control.iconSource !== FluentIcons.None
                iconSource: control.iconSource
                iconSize: control.iconSize
                iconColor: label.color
            }

            FluText {
                id: label

                anchors.verticalCenter: parent.verticalCenter
                text: control.text
                font: control.font
                visible: control.text !== ""
                textColor: control.textColor
                color: control.enabled ? control.textColor
                     : (control.highlighted ? FluTheme.controlColor : FluTheme.fontDisabledColor)
            }
        }
    }
}
