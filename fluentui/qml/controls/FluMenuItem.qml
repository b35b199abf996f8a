import QtQuick
import QtQuick.Templates as T
import FluentUI

T.MenuItem {
    id: control

    property int iconSource: FluentIcons.None

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: 34
    padding: 4
    horizontalPadding: 12
    spacing: 10
    hoverEnabled: true
    font: FluTextStyle.Body

    contentItem: Row {
        spacing: control.spacing

        FluIcon {
            anchors.verticalCenter: parent.verticalCenter
            iconSource: control.iconSource
            visible: control.iconSource !== FluentIcons.None
        }

        FluText {
            anchors.verticalCenter: parent.verticalCenter
            text: control.text
            font: control.font
        }
    }

    background: Rectangle {
        implicitWidth: 150
        radius: 4
        color: control.down ? FluTheme.itemPressColor : control.highlighted || control.hovered ? FluTheme.itemHoverColor : "transparent"
    }
}
