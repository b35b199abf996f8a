import QtQuick
import QtQuick.Templates as T
import FluentUI

// A modal dialog inside its window: title, message or own content, and up to three buttons
// (neutral, negative, positive from left to right). A button closes the dialog unless
// `autoClose` is false, so a dialog can stay open after an error.
T.Popup {
    id: control

    property string title: ""
    property string message: ""
    // Text.PlainText for a message that holds text from elsewhere (a server's notes):
    // guessed rich text would load the pictures it names.
    property int messageFormat: Text.AutoText
    property Component contentDelegate: null
    property int buttonFlags: FluContentDialogType.NegativeButton | FluContentDialogType.PositiveButton
    property string neutralText: qsTr("关闭")
    property string negativeText: qsTr("取消")
    property string positiveText: qsTr("确定")
    property bool autoClose: true

    signal neutralClicked()
    signal negativeClicked()
    signal positiveClicked()

    parent: T.Overlay.overlay
    anchors.centerIn: parent
    implicitWidth: 400
    implicitHeight: Math.max(implicitBackgroundHeight, column.implicitHeight + footer.height)
    width: implicitWidth
    modal: true
    focus: true
    padding: 0
    closePolicy: T.Popup.CloseOnEscape

    T.Overlay.modal: Rectangle {
        color: FluTheme.overlayColor
    }

    enter: Transition {
        enabled: FluTheme.animationEnabled
        NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 120 }
        NumberAnimation { property: "scale"; from: 1.05; to: 1; duration: 167; easing.type: Easing.OutCubic }
    }
    exit: Transition {
        enabled: FluTheme.animationEnabled
        NumberAnimation { property: "opacity"; from: 1; to: 0; duration: 83 }
    }

    background: Rectangle {
        radius: 8
        color: FluTheme.dark ? "#2b2b2b" : "#ffffff"
        border.width: 1
        border.color: FluTheme.dividerColor

        FluShadow {
            radius: 8
            elevation: 12
        }
    }

    contentItem: Item {
        Column {
            id: column

            width: parent.width
            height: parent.height - footer.height
            padding: 24
            spacing: 12

            FluText {
                width: parent.width - 2 * parent.padding
                text: control.title
                font: FluTextStyle.Subtitle
                elide: Text.ElideRight
                visible: control.title !== ""
            }

            FluText {
                objectName: "messageText"
                width: parent.width - 2 * parent.padding
                text: control.message
                textFormat: control.messageFormat
                wrapMode: Text.Wrap
                visible: control.message !== ""
            }

            Loader {
                width: parent.width - 2 * parent.padding
                height: item ? Math.max(item.implicitHeight,
                                        column.height - y - column.padding) : 0
                sourceComponent: control.contentDelegate
            }
        }

        Rectangle {
            id: footer

            anchors.bottom: parent.bottom
            width: parent.width
            height: 80
            radius: 8
            color: FluTheme.dark ? "#202020" : "#f3f3f3"

            Rectangle {
                width: parent.width
                height: parent.radius
                color: parent.color
            }

            Rectangle {
                width: parent.width
                height: 1
                color: FluTheme.dividerColor
            }

            Row {
                id: buttons

                readonly property int shown: (control.buttonFlags & FluContentDialogType.NeutralButton ? 1 : 0)
                    + (control.buttonFlags & FluContentDialogType.NegativeButton ? 1 : 0)
                    + (control.buttonFlags & FluContentDialogType.PositiveButton ? 1 : 0)
                readonly property real buttonWidth: (width - (buttons.shown - 1) * spacing) / Math.max(1, buttons.shown)

                anchors.fill: parent
                anchors.margins: 24
                spacing: 8

                FluButton {
                    objectName: "neutralButton"
                    width: buttons.buttonWidth
                    anchors.verticalCenter: parent.verticalCenter
                    text: control.neutralText
                    visible: control.buttonFlags & FluContentDialogType.NeutralButton
                    onClicked: internal.answer(control.neutralClicked)
                }

                FluButton {
                    objectName: "negativeButton"
                    width: buttons.buttonWidth
                    anchors.verticalCenter: parent.verticalCenter
                    text: control.negativeText
                    visible: control.buttonFlags & FluContentDialogType.NegativeButton
                    onClicked: internal.answer(control.negativeClicked)
                }

                FluButton {
                    objectName: "positiveButton"
                    width: buttons.buttonWidth
                    anchors.verticalCenter: parent.verticalCenter
                    text: control.positiveText
                    highlighted: true
                    visible: control.buttonFlags & FluContentDialogType.PositiveButton
                    onClicked: internal.answer(control.positiveClicked)
                }
            }
        }
    }

    QtObject {
        id: internal

        function answer(signalToEmit) {
            if (control.autoClose)
                control.close()
            signalToEmit()
        }
    }
}
