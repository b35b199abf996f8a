import QtQuick
import QtQuick.Templates as T
import FluentUI

// A drop-down list over strings or objects (`textRole`, `valueRole`). When the model is
// replaced, the shown text is that of the current index.
T.ComboBox {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: 32
    leftPadding: 10
    rightPadding: 32
    hoverEnabled: true
    font: FluTextStyle.Body

    delegate: T.ItemDelegate {
        id: item

        required property int index
        required property var model

        width: ListView.view.width
        implicitHeight: 34
        leftPadding: 12
        hoverEnabled: true
        highlighted: control.highlightedIndex === item.index

        contentItem: FluText {
            text: control.textRole ? (Array.isArray(control.model) ? item.model.modelData[control.textRole] : item.model[control.textRole])
                                   : item.model.modelData
            elide: Text.ElideRight
        }

        background: Rectangle {
            radius: 4
            color: item.down ? FluTheme.itemPressColor : item.highlighted ? FluTheme.itemHoverColor
                 : control.currentIndex === item.index ? FluTheme.itemCheckColor : "transparent"

            Rectangle {
                x: 0
                anchors.verticalCenter: parent.verticalCenter
                width: 3
                height: 16
                radius: 1.5
                color: FluTheme.primaryColor
                visible: control.currentIndex === item.index
            }
        }
    }

    indicator: FluIcon {
        x: control.width - width - 10
        y: (control.height - height) / 2
        iconSource: FluentIcons.ChevronDown
        iconSize: 16
        iconColor: control.enabled ? FluTheme.fontSecondaryColor : FluTheme.fontDisabledColor
    }

    contentItem: FluText {
        text: control.displayText
        font: control.font
        elide: Text.ElideRight
    }

    background: FluControlBackground {
        implicitWidth: 120
        implicitHeight: 32
        hovered: control.hovered
        pressed: control.pressed
        focusVisible: control.visualFocus
        controlEnabled: control.enabled
    }

    popup: T.Popup {
        y: control.height + 2
        width: control.width
        implicitHeight: Math.min(contentItem.implicitHeight + 8, 320)
        padding: 4

        contentItem: ListView {
            clip: true
            implicitHeight: contentHeight
            model: control.delegateModel
            currentIndex: control.highlightedIndex
            T.ScrollBar.vertical: FluScrollBar {}
        }

        background: Rectangle {
            color: FluTheme.popupColor
            radius: 6
            border.width: 1
            border.color: FluTheme.dividerColor

            FluShadow {
                radius: 6
            }
        }
    }
}
