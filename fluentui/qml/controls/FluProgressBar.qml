import QtQuick
import QtQuick.Templates as T
import FluentUI

// A thin bar: a sliding segment when indeterminate, otherwise filled to `position`.
T.ProgressBar {
    id: control

    property color color: FluTheme.primaryColor
    property color backgroundColor: FluTheme.dark ? "#55ffffff" : "#33000000"

    implicitWidth: 180
    implicitHeight: 4

    background: Rectangle {
        implicitHeight: control.implicitHeight
        radius: height / 2
        color: control.backgroundColor
    }

    contentItem: Item {
        clip: true

        Rectangle {
            id: bar

            height: parent.height
            radius: height / 2
            color: control.color
            width: control.indeterminate ? parent.width * 0.4 : parent.width * control.visualPosition

            XAnimator on x {
                running: control.indeterminate && control.visible
                from: -bar.width
                to: control.width
                duration: 1400
                loops: Animation.Infinite
            }
        }
    }
}
