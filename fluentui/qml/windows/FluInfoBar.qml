import QtQuick
import FluentUI

// The window's toasts: stacked top-centre, each removed after its duration.
Column {
    id: control

    property int defaultDuration: 2000

    function show(kind, text, duration) {
        toast.createObject(control, {
            kind: kind,
            text: text,
            duration: duration === undefined ? control.defaultDuration : duration
        })
    }

    spacing: 8

    Component {
        id: toast

        Rectangle {
            id: item

            property string kind: "info"
            property string text: ""
            property int duration: 2000
            readonly property bool dark: FluTheme.dark

            anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined
            width: Math.min(row.implicitWidth + 32, 640)
            height: Math.max(row.implicitHeight + 20, 40)
            radius: 6
            color: item.kind === "success" ? (item.dark ? "#393d1b" : "#dff6dd")
                 : item.kind === "error" ? (item.dark ? "#442726" : "#fde7e9")
                 : (item.dark ? "#2f3340" : "#f0f5fc")
            border.width: 1
            border.color: FluTheme.dark ? "#1affffff" : "#14000000"
            opacity: 0

            Component.onCompleted: item.opacity = 1

            Behavior on opacity {
                enabled: FluTheme.animationEnabled
                NumberAnimation { duration: 150 }
            }

            Row {
                id: row

                anchors.centerIn: parent
                spacing: 10

                FluIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    iconSize: 18
                    iconSource: item.kind === "success" ? FluentIcons.Completed
                              : item.kind === "error" ? FluentIcons.ErrorBadge : FluentIcons.Info
                    iconColor: item.kind === "success" ? (item.dark ? "#6ccb5f" : "#0f7b0f")
                             : item.kind === "error" ? (item.dark ? "#ff99a4" : "#c42b1c") : FluTheme.primaryColor
                }

                FluText {
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.min(implicitWidth, 580)
                    text: item.text
                    wrapMode: Text.WrapAnywhere
                }
            }

            Timer {
                running: true
                interval: item.duration
                onTriggered: item.destroy()
            }
        }
    }
}
