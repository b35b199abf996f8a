import QtQuick
import QtQuick.Templates as T
import FluentUI

T.ScrollBar {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset, implicitContentHeight + topPadding + bottomPadding)
    padding: 2
    visible: control.policy !== T.ScrollBar.AlwaysOff
    minimumSize: control.orientation === Qt.Horizontal ? height / width : width / height
    hoverEnabled: true

    contentItem: Rectangle {
        implicitWidth: control.interactive ? (control.hovered || control.pressed ? 6 : 3) : 3
        implicitHeight: implicitWidth
        radius: width / 2
        color: control.pressed ? FluTheme.fontSecondaryColor : FluTheme.dark ? "#9a9a9a" : "#8a8a8a"
        opacity: control.policy === T.ScrollBar.AlwaysOn || (control.active && control.size < 1.0) ? 1 : 0

        Behavior on opacity {
            enabled: FluTheme.animationEnabled
            NumberAnimation { duration: 200 }
        }
    }
}
