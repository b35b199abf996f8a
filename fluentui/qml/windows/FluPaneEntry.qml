import QtQuick
import FluentUI

// One row of the navigation pane: a FluPaneItem, a separator or an expander with its items.
Column {
    id: control

    required property var entry
    required property var view
    property int depth: 0

    width: parent ? parent.width : 0
    visible: control.entry.visible

    Rectangle {
        visible: control.entry.kind === "separator"
        width: parent.width
        height: control.entry.kind === "separator" ? control.entry.spacing * 2 + control.entry.size : 0
        color: "transparent"

        Rectangle {
            anchors.centerIn: parent
            width: parent.width - 16
            height: control.entry.kind === "separator" ? control.entry.size : 0
            color: FluTheme.dividerColor
        }
    }

    Loader {
        active: control.entry.kind !== "separator"
        width: parent.width
        sourceComponent: Rectangle {
            id: cell

            objectName: control.entry.key
            readonly property bool selected: control.view.currentItem === control.entry
            readonly property bool expander: control.entry.kind === "expander"
            property bool open: true

            width: parent ? parent.width : 0
            height: 40
            radius: 4
            color: area.pressed ? FluTheme.itemPressColor
                 : area.containsMouse ? FluTheme.itemHoverColor
                 : cell.selected ? FluTheme.itemCheckColor : "transparent"

            Rectangle {
                x: 0
                anchors.verticalCenter: parent.verticalCenter
                width: 3
                height: 16
                radius: 1.5
                color: FluTheme.primaryColor
                visible: cell.selected
            }

            FluIcon {
                id: icon

                x: 16 + control.depth * 12 * (control.view.paneOpen ? 1 : 0)
                anchors.verticalCenter: parent.verticalCenter
                iconSource: control.entry.icon
                iconSize: 16
            }

            FluText {
                anchors.left: icon.right
                anchors.leftMargin: 14
                anchors.right: chevron.left
                anchors.verticalCenter: parent.verticalCenter
                text: control.entry.title
                elide: Text.ElideRight
                visible: control.view.paneOpen
            }

            FluIcon {
                id: chevron

                anchors.right: parent.right
                anchors.rightMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                iconSource: cell.open ? FluentIcons.ChevronUp : FluentIcons.ChevronDown
                iconSize: 12
                visible: cell.expander && control.view.paneOpen
            }

            MouseArea {
                id: area

                anchors.fill: parent
                hoverEnabled: true
                acceptedButtons: Qt.LeftButton | Qt.RightButton
                onClicked: mouse => {
                    if (cell.expander) {
                        cell.open = !cell.open
                        nested.visible = cell.open
                    } else if (mouse.button === Qt.RightButton) {
                        control.view.openMenu(control.entry)
                    } else {
                        control.view.startPageByItem(control.entry)
                    }
                }
            }

            FluTooltip {
                objectName: "entryToolTip"
                readonly property string shown: control.entry.toolTip
                    ? control.entry.toolTip : control.view.paneOpen ? "" : control.entry.title

                visible: area.containsMouse && shown !== ""
                text: shown
                x: parent.width + 4
                y: (parent.height - height) / 2
                delay: 400
            }
        }
    }

    Column {
        id: nested

        width: parent.width
        visible: control.entry.kind === "expander"

        Repeater {
            model: control.entry.kind === "expander" ? control.entry.children : []

            // Through a Loader: a document cannot hold itself directly.
            Loader {
                required property var modelData

                width: nested.width
                Component.onCompleted: setSource("FluPaneEntry.qml",
                                                 { entry: modelData, view: control.view, depth: control.depth + 1 })
            }
        }
    }
}
