import QtQuick
import QtQuick.Templates as T
import FluentUI

T.MenuBar {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset, contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset, contentHeight + topPadding + bottomPadding)

    delegate: T.MenuBarItem {
        id: item

        implicitWidth: label.implicitWidth + 24
        implicitHeight: 32
        hoverEnabled: true

        contentItem: FluText {
            id: label

            text: item.text
            horizontalAlignment: Text.AlignHCenter
        }

        background: Rectangle {
            radius: 4
            color: item.highlighted || item.hovered ? FluTheme.itemHoverColor : "transparent"
        }
    }

    contentItem: Row {
        spacing: control.spacing

        Repeater {
            model: control.contentModel
        }
    }

    background: Item {
        implicitHeight: 32
    }
}
