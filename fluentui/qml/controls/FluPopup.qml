import QtQuick
import QtQuick.Templates as T
import FluentUI

// A themed popup inside the window; closes on Escape and on a press outside.
T.Popup {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset, contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset, contentHeight + topPadding + bottomPadding)
    padding: 8
    closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutside

    enter: Transition {
        enabled: FluTheme.animationEnabled
        NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 83 }
    }
    exit: Transition {
        enabled: FluTheme.animationEnabled
        NumberAnimation { property: "opacity"; from: 1; to: 0; duration: 83 }
    }

    background: Rectangle {
        color: FluTheme.popupColor
        radius: 8
        border.width: 1
        border.color: FluTheme.dividerColor

        FluShadow {
            radius: 8
        }
    }
}
