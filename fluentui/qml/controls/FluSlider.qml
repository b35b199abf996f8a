import QtQuick
import QtQuick.Templates as T
import FluentUI

T.Slider {
    id: control

    property color accentColor: FluTheme.primaryColor

    implicitWidth: control.horizontal ? 200 : 24
    implicitHeight: control.horizontal ? 24 : 200
    padding: 6
    hoverEnabled: true

    background: Rectangle {
        x: control.leftPadding + (control.horizontal ? 0 : (control.availableWidth - width) / 2)
        y: control.topPadding + (control.horizontal ? (control.availableHeight - height) / 2 : 0)
        width: control.horizontal ? control.availableWidth : 4
        height: control.horizontal ? 4 : control.availableHeight
        radius: 2
        color: FluTheme.dark ? "#99ffffff" : "#88000000"

        Rectangle {
            y: control.horizontal ? 0 : control.visualPosition * parent.height
            width: control.horizontal ? control.position * parent.width : parent.width
            height: control.horizontal ? parent.height : parent.height - y
            radius: 2
            color: control.enabled ? control.accentColor : FluTheme.fontDisabledColor
        }
    }

    handle: Rectangle {
        x: control.leftPadding + (control.horizontal ? control.visualPosition * (control.availableWidth - width) : (control.availableWidth - width) / 2)
        y: control.topPadding + (control.horizontal ? (control.availableHeight - height) / 2 : control.visualPosition * (control.availableHeight - height))
        implicitWidth: 20
        implicitHeight: 20
        radius: 10
        color: FluTheme.dark ? "#454545" : "#ffffff"
        border.width: 1
        border.color: FluTheme.controlBorderColor

        Rectangle {
            anchors.centerIn: parent
            width: control.pressed ? 10 : control.hovered ? 14 : 12
            height: width
            radius: width / 2
            color: control.enabled ? control.accentColor : FluTheme.fontDisabledColor

            Behavior on width {
                enabled: FluTheme.animationEnabled
                NumberAnimation { duration: 83 }
            }
        }

        FluFocusRect {
            visible: control.visualFocus
            radius: 13
        }
    }
}
