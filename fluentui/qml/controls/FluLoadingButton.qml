import QtQuick
import FluentUI

// A button that shows a ring and takes no clicks while `loading`.
FluButton {
    id: control

    property bool loading: false

    enabled: !control.loading
    rightPadding: control.loading ? 36 : 12

    FluProgressRing {
        anchors.right: parent.right
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        width: 16
        height: 16
        strokeWidth: 2
        visible: control.loading
    }
}
