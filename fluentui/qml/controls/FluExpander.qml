import QtQuick
import QtQuick.Templates as T
import FluentUI

// A header that folds its content open and closed.
Item {
    id: control

    property string headerText: ""
    property bool expanded: false
    property int contentHeight: 200
    default property alias content: container.data

    implicitWidth: 400
    implicitHeight: header.height + (control.expanded ? control.contentHeight : 0)
    clip: true

    Behavior on implicitHeight {
        enabled: FluTheme.animationEnabled
        NumberAnimation { duration: 167; easing.type: Easing.OutCubic }
    }

    T.AbstractButton {
        id: header

        width: parent.width
        height: 48
        hoverEnabled: true
        z: 1
        onClicked: control.expanded = !control.expanded

        background: Rectangle {
            radius: 6
            color: header.hovered ? FluTheme.controlHoverColor : FluTheme.frameColor
            border.width: 1
            border.color: FluTheme.dividerColor
        }

        contentItem: Item {
            FluText {
                anchors.left: parent.left
                anchors.leftMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                text: control.headerText
            }

            FluIcon {
                anchors.right: parent.right
                anchors.rightMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                iconSource: control.expanded ? FluentIcons.ChevronUp : FluentIcons.ChevronDown
                iconSize: 14
            }
        }
    }

    Rectangle {
        y: header.height - 1
        width: parent.width
        height: control.contentHeight
        color: FluTheme.dark ? "#272727" : "#f9f9f9"
        border.width: 1
        border.color: FluTheme.dividerColor
        radius: 6

        Item {
            id: container

            anchors.fill: parent
            anchors.margins: 1
        }
    }
}
