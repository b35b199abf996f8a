import QtQuick
import FluentUI

// A 36-high strip over the video with a dark gradient, sliding in from its edge
// (`atTop`) when `shown` and out again.
Item {
    id: control

    property bool shown: false
    property bool atTop: true
    default property alias content: row.data

    // 0 hidden, 1 fully in; only this slides, so a pane changing size moves no bar.
    property real progress: control.shown ? 1 : 0

    height: 36
    y: control.atTop ? -control.height * (1 - control.progress) : control.parent.height - control.height * control.progress
    visible: control.progress > 0

    Behavior on progress {
        enabled: FluTheme.animationEnabled

        NumberAnimation {
            duration: 200
            easing.type: Easing.OutCubic
        }
    }

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: control.atTop ? "#CC000000" : "#33000000" }
            GradientStop { position: 1; color: control.atTop ? "#33000000" : "#CC000000" }
        }
    }

    Item {
        id: row

        anchors.fill: parent
        anchors.leftMargin: 8
        anchors.rightMargin: 4
    }
}
