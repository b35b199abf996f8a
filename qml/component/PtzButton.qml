import QtQuick
import FluentUI

// A pan-tilt-zoom button that moves the camera while it is held: `code` starts on
// press; release and cancel (a release outside it) both end the move.
FluIconButton {
    id: control

    property int code: 0

    signal held(int code)
    signal letGo()

    implicitWidth: 32
    implicitHeight: 32
    iconSize: 20
    normalColor: FluTheme.dark ? "#14FFFFFF" : "#0F000000"
    onPressed: control.held(control.code)
    onReleased: control.letGo()
    onCanceled: control.letGo()
}
