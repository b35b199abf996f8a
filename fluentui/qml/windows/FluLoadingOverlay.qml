import QtQuick
import FluentUI

// Covers the window while something runs: swallows mouse, wheel and keys.
Rectangle {
    id: control

    property string text: ""

    function show(text) {
        control.text = text
        if (!control.visible)
            internal.previousFocus = control.Window.activeFocusItem
        control.visible = true
        control.forceActiveFocus()
    }

    function hide() {
        if (!control.visible)
            return
        control.visible = false
        if (internal.previousFocus)
            internal.previousFocus.forceActiveFocus()
        internal.previousFocus = null
    }

    visible: false
    color: FluTheme.overlayColor
    Keys.onPressed: event => event.accepted = true

    QtObject {
        id: internal

        property Item previousFocus: null
    }

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        hoverEnabled: true
        preventStealing: true
        onWheel: wheel => wheel.accepted = true
    }

    Rectangle {
        anchors.centerIn: parent
        width: Math.max(column.implicitWidth + 48, 140)
        height: column.implicitHeight + 40
        radius: 8
        color: FluTheme.popupColor
        border.width: 1
        border.color: FluTheme.dividerColor

        Column {
            id: column

            anchors.centerIn: parent
            spacing: 12

            FluProgressRing {
                anchors.horizontalCenter: parent.horizontalCenter
            }

            FluText {
                anchors.horizontalCenter: parent.horizontalCenter
                text: control.text
                visible: control.text !== ""
            }
        }
    }
}
