import QtQuick
import QtQuick.Templates as T
import FluentUI

// A menu entry with an optional icon. `showsState` draws a tick while `stateOn`: the
// entry tells a state the owner keeps, so clicking it never flips that state itself.
T.MenuItem {
    id: control

    property int iconSource: FluentIcons.None
    property bool showsState: false
    property bool stateOn: false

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

        FluIcon {
            anchors.verticalCenter: parent.verticalCenter
            iconSource: FluentIcons.CheckMark
            iconSize: 14
            iconColor: FluTheme.primaryColor
            visible: control.showsState
            opacity: control.stateOn ? 1 : 0
        }
    }

    background: Rectangle {
        implicitWidth: 150
        radius: 4
        color: control.down ? FluTheme.itemPressColor : control.highlighted || control.hovered ? FluTheme.itemHoverColor : "transparent"
    }
}
