import QtQuick
import FluentUI

// What every pane draws over its video, live or replayed: the title and tool bars that
// show for a while on hover or click, the player's status, and the commands both kinds of
// pane share (screenshot, sound, info texts).
Item {
    id: control

    property string title: ""
    // A camera is in the pane: only then do the bars show.
    property bool assigned: false
    property bool showTitleBar: true
    property alias leftTools: leftRow.data
    property alias centerTools: centerRow.data
    property alias rightTools: rightRow.data
    readonly property bool toolBarShown: toolBar.shown
    readonly property bool titleBarShown: titleBar.shown
    readonly property bool statusShown: status.visible
    readonly property string statusText: status.visible ? status.text : ""
    // A pane too small for its bars shows none; full screen gives it the room.
    readonly property bool roomForBars: control.width >= 260 && control.height >= 110
    // "电子放大": the wheel, dragging and a double click steer the picture's view instead.
    property bool zoomMode: false
    readonly property alias zoomView: zoomArea.view

    signal clicked()
    signal doubleClicked()
    signal closeRequested()

    // The bars show for a while, and only over a camera.
    function showBars(flag) {
        internal.barsShown = flag && control.assigned
        if (internal.barsShown)
            hideTimer.restart()
    }

    // `settled`: the text says how things stand, with nothing under way.
    function showStatus(isShow, text, settled) {
        status.text = text
        status.busy = !settled
        status.visible = isShow
    }

    function info(text, duration) {
        const window = control.Window.window
        if (window && typeof window.showInfo === "function")
            window.showInfo(text, duration)
    }

    // Commands run after the click handler has returned.
    function later(command) {
        Qt.callLater(command)
    }

    // Errors the player throws while it is being stopped or paused change nothing.
    function quietly(call) {
        try {
            call()
        } catch (error) {
            console.info("player:", error)
        }
    }

    // Saves the player's last picture as `prefix` + the local time; the path, or "".
    function screenshot(player, playing, prefix) {
        if (!playing) {
            control.info(qsTr("未在播放状态，无法截图"))
            return ""
        }
        const path = player.takeScreenshotWithPath(prefix + Qt.formatDateTime(new Date(), "yyyyMMdd_HHmmss_zzz") + ".png")
        control.info(path !== "" ? qsTr("截图已保存: ") + path : qsTr("截图保存失败"), 3000)
        return path
    }

    // Switches the player's sound to `on` and says so; returns `on`.
    function switchSound(player, on) {
        if (on)
            player.openSound()
        else
            player.closeSound()
        control.info(on ? qsTr("开启声音") : qsTr("静音"))
        return on
    }

    anchors.fill: parent
    onAssignedChanged: {
        if (!control.assigned)
            control.zoomMode = false
    }

    QtObject {
        id: internal

        property bool barsShown: false
    }

    Timer {
        id: hideTimer

        interval: 3000
        onTriggered: internal.barsShown = false
    }

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        onEntered: control.showBars(true)
        onClicked: {
            control.showBars(true)
            control.clicked()
        }
        onDoubleClicked: control.doubleClicked()
    }

    ZoomArea {
        id: zoomArea

        objectName: "zoomArea"
        anchors.fill: parent
        enabled: control.zoomMode
        visible: control.zoomMode
        onHovered: control.showBars(true)
        onPaneClicked: {
            control.showBars(true)
            control.clicked()
        }
    }

    PaneStatus {
        id: status

        visible: false
    }

    PaneBar {
        id: titleBar

        objectName: "titleBar"
        width: control.width
        atTop: true
        shown: internal.barsShown && control.showTitleBar && control.assigned && control.roomForBars

        Text {
            anchors.left: parent.left
            anchors.right: closeButton.left
            anchors.verticalCenter: parent.verticalCenter
            text: control.title
            color: "#FFFFFF"
            font.pixelSize: 13
            elide: Text.ElideRight
        }

        PaneButton {
            id: closeButton

            objectName: "closeButton"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            iconSource: FluentIcons.ChromeClose
            text: qsTr("关闭")
            onClicked: control.later(() => control.closeRequested())
        }
    }

    PaneBar {
        id: toolBar

        objectName: "toolBar"
        width: control.width
        atTop: false
        shown: internal.barsShown && control.assigned && control.roomForBars

        Row {
            id: leftRow

            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2
        }

        Row {
            id: centerRow

            anchors.horizontalCenter: parent.horizontalCenter
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2
        }

        Row {
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2

            PaneButton {
                objectName: "zoomButton"
                iconSource: FluentIcons.ZoomIn
                text: control.zoomMode ? qsTr("退出电子放大") : qsTr("电子放大")
                normalColor: control.zoomMode ? "#55FFFFFF" : "transparent"
                onClicked: control.zoomMode = !control.zoomMode
            }

            Row {
                id: rightRow

                spacing: 2
            }
        }
    }
}
