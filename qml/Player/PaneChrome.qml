import QtQuick
import FluentUI

// What every pane draws over its video, live or replayed: the title and tool bars that
// show for a while on hover or click, the player's status, and the commands both kinds of
// pane share (screenshot, sound, info texts). A pane too small for the full bars gets a
// compact one, the commands that do not fit in its overflow menu; a right click opens
// every command in a context menu, and a pane with a camera can be dragged onto another.
Item {
    id: control

    property string title: ""
    // A camera is in the pane: only then do the bars show.
    property bool assigned: false
    property bool showTitleBar: true
    // The pane's PaneActions; the chrome adds "电子放大" and "关闭".
    property list<QtObject> actions
    // What the context menu of a free pane offers, asked for as it opens (see PaneMenu).
    property var freeEntries: () => []
    // Handed to the pane this one is dropped on.
    property var dragPayload: null
    readonly property var allActions: Array.from({ length: control.actions.length }, (_, i) => control.actions[i])
                                      .concat([zoomAction, closeAction])
    readonly property var shownActions: control.allActions.filter(action => action.available)
    readonly property bool toolBarShown: toolBar.shown || compactBar.shown
    readonly property bool titleBarShown: titleBar.shown
    // Where the picture's top is free of the bars and the small pane's title.
    readonly property real freeTop: titleBar.shown ? titleBar.height + 4
                                                   : compactTitle.visible ? compactTitle.y + compactTitle.height + 4 : 6
    readonly property bool statusShown: status.visible
    readonly property string statusText: status.visible ? status.text : ""
    // Below this size the full bars do not fit: the compact bar stands in for them.
    readonly property bool roomForBars: control.width >= 260 && control.height >= 110
    readonly property bool compact: !control.roomForBars
    // "电子放大": the wheel, dragging and a double click steer the picture's view instead.
    property bool zoomMode: false
    readonly property alias zoomView: zoomArea.view
    readonly property alias contextMenu: contextMenu
    readonly property alias overflowMenu: overflowMenu
    // The commands the compact bar shows itself; the rest wait in its overflow menu.
    readonly property var compactActions: internal.ranked.slice(0, internal.compactSlots)
    readonly property var overflowActions: internal.ranked.slice(internal.compactSlots)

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

    function error(text) {
        const window = control.Window.window
        if (window && typeof window.showError === "function")
            window.showError(text, 6000)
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

    // The context menu at `point` of the pane: the commands of a pane with a camera, the
    // channels to play in a free one.
    function openContextMenu(point) {
        contextMenu.entries = control.assigned ? control.shownActions : control.freeEntries()
        if (contextMenu.entries.length === 0)
            return
        control.clicked()
        contextMenu.popup(control, point.x, point.y)
    }

    anchors.fill: parent
    onAssignedChanged: {
        if (!control.assigned)
            control.zoomMode = false
    }

    QtObject {
        id: internal

        property bool barsShown: false
        readonly property int compactButton: 26
        readonly property var ranked: control.shownActions.slice().sort((a, b) => a.rank - b.rank)
        // All commands where they fit side by side (2 px apart, in the bar's 12 px of margins);
        // else one place goes to the overflow button.
        readonly property int compactSlots: {
            const room = Math.floor((control.width - 10) / (internal.compactButton + 2))
            return internal.ranked.length <= room ? internal.ranked.length : Math.max(0, room - 1)
        }
    }

    Timer {
        id: hideTimer

        interval: 3000
        onTriggered: internal.barsShown = false
    }

    PaneAction {
        id: zoomAction

        name: "zoom"
        icon: FluentIcons.ZoomIn
        text: control.zoomMode ? qsTr("退出电子放大") : qsTr("电子放大")
        rank: 70
        immediate: true
        hasState: true
        on: control.zoomMode
        stateText: qsTr("电子放大")
        onTriggered: control.zoomMode = !control.zoomMode
    }

    PaneAction {
        id: closeAction

        name: "close"
        icon: FluentIcons.ChromeClose
        text: qsTr("关闭")
        group: "title"
        rank: 30
        shortcut: "Delete"
        onTriggered: control.closeRequested()
    }

    MouseArea {
        id: paneArea

        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        drag.target: control.assigned && control.dragPayload ? ghost : null
        drag.threshold: 12
        onEntered: control.showBars(true)
        onPressed: mouse => {
            if (mouse.button === Qt.LeftButton)
                ghost.placeAt(paneArea, Qt.point(mouse.x, mouse.y))
        }
        onReleased: {
            if (ghost.Drag.active)
                ghost.Drag.drop()
        }
        onClicked: mouse => {
            if (mouse.button === Qt.RightButton) {
                control.openContextMenu(Qt.point(mouse.x, mouse.y))
                return
            }
            control.showBars(true)
            control.clicked()
        }
        onDoubleClicked: mouse => {
            if (mouse.button === Qt.LeftButton)
                control.doubleClicked()
        }
    }

    PaneDragGhost {
        id: ghost

        parent: control.Window.window ? control.Window.window.contentItem : control
        text: control.title
        keys: ["pane"]
        payload: control.dragPayload
        Drag.active: paneArea.drag.active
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

        // Right-aligned: cameras mostly burn their clock into the top left of the picture.
        PaneTitle {
            anchors.right: closeButton.left
            anchors.rightMargin: 4
            anchors.verticalCenter: parent.verticalCenter
            maximumWidth: parent.width - closeButton.width - 8
            text: control.title
        }

        PaneButton {
            id: closeButton

            objectName: "closeButton"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            iconSource: closeAction.icon
            text: closeAction.tip
            onClicked: closeAction.run()
        }
    }

    PaneBar {
        id: toolBar

        objectName: "toolBar"
        width: control.width
        atTop: false
        shown: internal.barsShown && control.assigned && control.roomForBars

        PaneButtonRow {
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            actions: control.shownActions.filter(action => action.group === "left")
        }

        PaneButtonRow {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.verticalCenter: parent.verticalCenter
            actions: control.shownActions.filter(action => action.group === "center")
        }

        PaneButtonRow {
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            // "电子放大" leads the right group.
            actions: [zoomAction].concat(control.shownActions.filter(action => action !== zoomAction && action.group === "right"))
        }
    }

    // The small pane's title, over the picture as in the full title bar.
    PaneTitle {
        id: compactTitle

        objectName: "compactTitle"
        x: control.width - compactTitle.width - 4
        y: 4
        maximumWidth: control.width - 8
        visible: compactBar.shown && control.showTitleBar && control.height >= 64
        text: control.title
    }

    PaneBar {
        id: compactBar

        objectName: "compactBar"
        width: control.width
        height: 28
        atTop: false
        shown: internal.barsShown && control.assigned && control.compact

        PaneButtonRow {
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            actions: control.compactActions
            buttonSize: internal.compactButton
            prefix: "compact_"
            suffix: ""
        }

        PaneButton {
            id: moreButton

            objectName: "compact_more"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: internal.compactButton
            height: internal.compactButton
            visible: control.overflowActions.length > 0
            iconSource: FluentIcons.More
            text: qsTr("更多")
            onClicked: {
                hideTimer.restart()
                overflowMenu.popup(moreButton, 0, moreButton.height)
            }
        }
    }

    PaneMenu {
        id: overflowMenu

        objectName: "overflowMenu"
        entries: control.overflowActions
    }

    PaneMenu {
        id: contextMenu

        objectName: "contextMenu"
    }
}
