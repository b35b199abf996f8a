import QtQuick
import QtQuick.Layouts
import FluentUI
import "../global"

// The panes of a multi-pane screen and the bar below them: paging through the loaded
// channels, stopping all, the pane count, the stream for new channels and full screen.
// The screen gives the channel rows and how a row becomes a pane's `play` arguments;
// a replay screen gives its own panes, counts and start, and keeps fewer buttons.
// Channels dragged from the list onto a pane play there, panes dragged onto each other
// swap; the keyboard moves the selection and works the selected pane.
Item {
    id: control

    property int maxPlayer: PaneLayout.defaultCount
    readonly property int maxRowColumn: PaneLayout.gridSize(control.maxPlayer)
    readonly property int firstPalyerSpan: PaneLayout.firstSpan(control.maxPlayer)
    property int nSelGrid: 0
    property int singleFullscreenIndex: -1
    property int currentPage: 1
    readonly property int totalPages: PaneLayout.pageCount(control.channels.length, control.maxPlayer)
    property bool isMainStream: false
    property bool leftPanelVisible: true
    // The loaded channel rows and `row => [title, server id, ...]` for a pane's `play`.
    property var channels: []
    property var argumentsOf: row => []
    // How a pane starts the arguments of a row.
    property var startIn: (pane, args) => pane.play(...args)
    // A pane with `close()`, `_cameraid`, `isPlaying`, `isFullScreen` and the mouse signals.
    property Component paneComponent: livePane
    property var counts: PaneLayout.counts
    property int paneTotal: PaneLayout.paneTotal
    property bool savesCount: true
    property bool paging: true
    property bool offersSettings: true
    // Buttons of the screen's own: before and after "全部停止", and after the pane counts.
    property alias leadingTools: screenLeadingTools.data
    property alias tools: screenTools.data
    property alias endTools: screenEndTools.data
    // The last button hides or shows the screen's side or top panel.
    property string panelShownText: qsTr("全屏")
    property string panelHiddenText: qsTr("退出全屏")
    readonly property var selectedPane: paneRepeater.count > control.nSelGrid ? paneRepeater.itemAt(control.nSelGrid) : null
    readonly property alias paneCount: paneRepeater.count
    // Below this width the bar's buttons show their icons only.
    readonly property bool compact: control.width < 760
    // The live page keeps its panes for the next start (LastView).
    property bool remembersView: false
    // The channel record of a row dragged from the channel table.
    property var recordOfRow: row => row._record || row
    // The pane count and the camera of each pane in use, "" for a free one; null while
    // panes are missing, as when the screen is being taken apart.
    readonly property var view: {
        const panes = Array.from({ length: control.maxPlayer }, (_, i) => i < paneRepeater.count ? paneRepeater.itemAt(i) : null)
        return panes.every(pane => pane) ? { count: control.maxPlayer, cameras: panes.map(pane => pane._cameraid) } : null
    }

    // "全部停止" was pressed: every pane is closed.
    signal allStopped()

    function pane(index) {
        return paneRepeater.itemAt(index)
    }

    // A double-clicked channel goes to the selected pane, unless a pane already shows it.
    function playChannel(row) {
        const args = control.argumentsOf(row)
        if (internal.playingIndex(args[2]) >= 0) {
            internal.info(qsTr("该通道已在播放中"))
            return
        }
        control.startIn(control.pane(control.nSelGrid), args)
        control.nSelGrid = (control.nSelGrid + 1) % control.maxPlayer
    }

    // A channel dropped on, or chosen in the menu of, pane `index` replaces its camera,
    // unless another pane already plays it.
    function playIn(index, row) {
        const args = control.argumentsOf(row)
        const playing = internal.playingIndex(args[2])
        control.nSelGrid = index
        if (playing === index)
            return
        if (playing >= 0) {
            internal.info(qsTr("该通道已在播放中"))
            return
        }
        control.startIn(control.pane(index), args)
    }

    // The cameras of two panes change places; a replay keeps its day and minute.
    function swapPanes(from, to) {
        if (from === to)
            return
        const first = control.pane(from)
        const second = control.pane(to)
        const firstArgs = first._cameraid !== "" ? first.currentArguments() : null
        const secondArgs = second._cameraid !== "" ? second.currentArguments() : null
        internal.carry(first, secondArgs)
        internal.carry(second, firstArgs)
        control.nSelGrid = to
    }

    // The panes and cameras of `view` (LastView.saved) back. Each camera is looked up
    // again: one that is gone or offline leaves its pane free with a note.
    function restoreView(view) {
        control.setPaneCount(view.count)
        view.cameras.forEach((cameraId, index) => {
            if (cameraId !== "")
                restoreComponent.createObject(control, { pane: control.pane(index), cameraId: cameraId })
        })
    }

    function playPage(page) {
        control.currentPage = Math.max(1, Math.min(page, control.totalPages))
        control.stopAll()
        const rows = PaneLayout.pageRows(control.channels, control.currentPage, control.maxPlayer)
        rows.forEach((row, index) => control.startIn(control.pane(index), control.argumentsOf(row)))
    }

    function stopAll() {
        for (let i = 0; i < control.maxPlayer; ++i)
            control.pane(i).close()
    }

    function setPaneCount(count) {
        if (control.counts.indexOf(count) < 0)
            return
        control.nSelGrid = 0
        control.singleFullscreenIndex = -1
        for (let i = count; i < control.paneTotal; ++i)
            control.pane(i).close()
        control.maxPlayer = count
        if (control.savesCount)
            PlayerSetting.saveVideoSplitCount(count)
    }

    // The screen's fold button and Escape in a full-screen pane share this.
    function toggleSingle(index) {
        control.nSelGrid = index
        control.singleFullscreenIndex = control.singleFullscreenIndex === index ? -1 : index
    }

    onViewChanged: {
        if (control.remembersView && control.view)
            LastView.save(control.view.count, control.view.cameras)
    }
    onChannelsChanged: control.currentPage = 1
    onTotalPagesChanged: control.currentPage = Math.min(control.currentPage, control.totalPages)
    onSingleFullscreenIndexChanged: {
        for (let i = 0; i < paneRepeater.count; ++i)
            control.pane(i).isFullScreen = i === control.singleFullscreenIndex
    }
    Component.onCompleted: {
        if (control.savesCount)
            control.maxPlayer = PlayerSetting.acceptedPaneCount(PlayerSetting.getVideoSplitCount(PaneLayout.defaultCount),
                                                                PaneLayout.counts, PaneLayout.defaultCount)
    }
    Keys.onPressed: event => internal.keyPressed(event)

    QtObject {
        id: internal

        property bool pendingMainStream: false
        readonly property real cellWidth: grid.width / control.maxRowColumn
        readonly property real cellHeight: grid.height / control.maxRowColumn

        // The pane in use that plays camera `cameraId`, or -1.
        function playingIndex(cameraId) {
            for (let i = 0; i < control.maxPlayer; ++i) {
                if (control.pane(i)._cameraid === cameraId && control.pane(i).isPlaying)
                    return i
            }
            return -1
        }

        function carry(pane, args) {
            if (args)
                pane.playArguments(args)
            else
                pane.close()
        }

        function dropped(index, payload) {
            if (!payload)
                return
            if (payload.pane) {
                const from = internal.indexOf(payload.pane)
                if (from >= 0)
                    control.swapPanes(from, index)
            } else if (payload.row) {
                control.playIn(index, control.recordOfRow(payload.row))
            }
            control.selectedPane.forceActiveFocus()
        }

        // The loaded channels as entries of the context menu of free pane `index`.
        function channelEntries(index) {
            return control.channels.map((row, i) => ({ name: "channel" + i, menuText: control.argumentsOf(row)[0],
                                                       icon: FluentIcons.Camera, run: () => control.playIn(index, row) }))
        }

        function indexOf(pane) {
            for (let i = 0; i < paneRepeater.count; ++i) {
                if (control.pane(i) === pane)
                    return i
            }
            return -1
        }

        function select(index) {
            control.nSelGrid = index
            control.selectedPane.forceActiveFocus()
        }

        // Arrows move the selection, Enter or F11 shows the selected pane alone and
        // Escape brings the others back, Delete closes it, Ctrl+S takes its screenshot.
        function keyPressed(event) {
            const moves = { [Qt.Key_Left]: [0, -1], [Qt.Key_Right]: [0, 1], [Qt.Key_Up]: [-1, 0], [Qt.Key_Down]: [1, 0] }
            const pane = control.selectedPane
            event.accepted = true
            if (moves[event.key] && event.modifiers === Qt.NoModifier && control.singleFullscreenIndex < 0)
                internal.select(PaneLayout.neighbour(control.nSelGrid, control.maxPlayer, ...moves[event.key]))
            else if ((event.key === Qt.Key_Return || event.key === Qt.Key_Enter) && control.singleFullscreenIndex < 0)
                control.toggleSingle(control.nSelGrid)
            else if (event.key === Qt.Key_F11)
                control.toggleSingle(control.nSelGrid)
            else if (event.key === Qt.Key_Escape && control.singleFullscreenIndex >= 0)
                control.toggleSingle(control.singleFullscreenIndex)
            else if (event.key === Qt.Key_Delete && pane)
                pane.close()
            else if (event.key === Qt.Key_S && (event.modifiers & Qt.ControlModifier) && pane)
                pane.takeScreenshot()
            else
                event.accepted = false
        }

        function info(text) {
            const window = control.Window.window
            if (window && typeof window.showInfo === "function")
                window.showInfo(text)
        }

        function openPlayback(pane) {
            if (pane._nvrid === "")
                return
            FluRouter.navigate("/PlayBackWindow", { title: qsTr("视频回放 - ") + pane._channelName,
                                                    args: { nvrId: pane._nvrid, cameraId: pane._cameraid }, width: 1200, height: 700 })
        }

        function geometry(index) {
            if (control.singleFullscreenIndex === index)
                return Qt.rect(0, 0, grid.width, grid.height)
            const cell = PaneLayout.cell(index, control.maxPlayer)
            return Qt.rect(cell.column * internal.cellWidth, cell.row * internal.cellHeight,
                           cell.span * internal.cellWidth, cell.span * internal.cellHeight)
        }

        // The pane sits in its cell and tells the wall about clicks.
        function place(index, pane) {
            pane.objectName = "pane" + index
            pane.x = Qt.binding(() => internal.geometry(index).x + 1)
            pane.y = Qt.binding(() => internal.geometry(index).y + 1)
            pane.width = Qt.binding(() => internal.geometry(index).width - 2)
            pane.height = Qt.binding(() => internal.geometry(index).height - 2)
            pane.visible = Qt.binding(() => internal.shown(index))
            pane.mouseClicked.connect(() => control.nSelGrid = index)
            pane.mouseDoubleClicked.connect(() => {
                control.nSelGrid = index
                control.singleFullscreenIndex = pane.isFullScreen ? index : -1
            })
            if (pane.playbackRequested)
                pane.playbackRequested.connect(() => internal.openPlayback(pane))
            pane.freeEntries = () => internal.channelEntries(index)
            // A pane of the wall can be dragged onto another.
            pane.chrome.dragPayload = { pane: pane }
        }

        function shown(index) {
            return index < control.maxPlayer && (control.singleFullscreenIndex < 0 || control.singleFullscreenIndex === index)
        }
    }

    Rectangle {
        id: grid

        objectName: "paneGrid"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: bar.top
        // Shows between the panes.
        color: "#3A3A3A"

        Repeater {
            id: paneRepeater

            model: control.paneTotal
            delegate: control.paneComponent
            onItemAdded: (index, item) => internal.place(index, item)
        }

        // Where a dragged channel or pane lands: over each pane in use.
        Repeater {
            model: control.paneTotal

            delegate: DropArea {
                id: dropArea

                required property int index
                readonly property var target: paneRepeater.count > dropArea.index ? paneRepeater.itemAt(dropArea.index) : null

                objectName: "paneDrop" + dropArea.index
                keys: ["pane", "row"]
                x: dropArea.target ? dropArea.target.x : 0
                y: dropArea.target ? dropArea.target.y : 0
                width: dropArea.target ? dropArea.target.width : 0
                height: dropArea.target ? dropArea.target.height : 0
                enabled: dropArea.target !== null && dropArea.target.visible
                onDropped: drop => internal.dropped(dropArea.index, drop.source.payload)

                Rectangle {
                    anchors.fill: parent
                    color: "transparent"
                    border.width: 3
                    border.color: FluTheme.primaryColor
                    visible: dropArea.containsDrag
                }
            }
        }

        // Drawn over the video, which would cover the pane's own border.
        Rectangle {
            id: selection

            readonly property var pane: control.selectedPane

            objectName: "selectionFrame"
            visible: selection.pane !== null && selection.pane.visible && control.maxPlayer > 1
            x: selection.pane ? selection.pane.x : 0
            y: selection.pane ? selection.pane.y : 0
            width: selection.pane ? selection.pane.width : 0
            height: selection.pane ? selection.pane.height : 0
            color: "transparent"
            border.width: 2
            border.color: FluTheme.primaryColor
        }
    }

    Rectangle {
        id: bar

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: Math.max(45, flow.implicitHeight + 8)
        color: FluTheme.dark ? "#202020" : "#F3F3F3"

        Flow {
            id: flow

            anchors.fill: parent
            anchors.margins: 4
            anchors.leftMargin: 8
            spacing: 6

            Row {
                id: screenLeadingTools

                spacing: 6
            }

            WallButton {
                objectName: "playPageButton"
                visible: control.paging
                label: qsTr("播放当前页")
                glyph: FluentIcons.Play
                compact: control.compact
                onClicked: control.playPage(control.currentPage)
            }

            WallButton {
                objectName: "stopAllButton"
                label: qsTr("全部停止")
                glyph: FluentIcons.Stop
                compact: control.compact
                onClicked: {
                    control.stopAll()
                    control.allStopped()
                }
            }

            Row {
                id: screenTools

                spacing: 6
            }

            FluIconButton {
                id: previousPageButton

                objectName: "previousPageButton"
                visible: control.paging
                height: 36
                iconSource: FluentIcons.ChevronLeft
                text: qsTr("上一页")
                enabled: control.currentPage > 1
                opacity: previousPageButton.enabled ? 1 : 0.3
                onClicked: control.playPage(control.currentPage - 1)
            }

            FluText {
                objectName: "pageText"
                visible: control.paging
                height: 36
                verticalAlignment: Text.AlignVCenter
                text: control.currentPage + "/" + control.totalPages
            }

            FluIconButton {
                id: nextPageButton

                objectName: "nextPageButton"
                visible: control.paging
                height: 36
                iconSource: FluentIcons.ChevronRight
                text: qsTr("下一页")
                enabled: control.currentPage < control.totalPages
                opacity: nextPageButton.enabled ? 1 : 0.3
                onClicked: control.playPage(control.currentPage + 1)
            }

            Item {
                width: control.compact ? 2 : 12
                height: 36
            }

            Repeater {
                model: control.counts

                delegate: FluIconButton {
                    id: countButton

                    required property int modelData

                    objectName: "countButton" + countButton.modelData
                    height: 36
                    text: countButton.modelData + qsTr("分屏")
                    normalColor: control.maxPlayer === countButton.modelData ? FluTheme.itemCheckColor : "transparent"
                    contentItem: Item {
                        Image {
                            anchors.centerIn: parent
                            width: 16
                            height: 16
                            source: "qrc:/res/player/btn_" + countButton.modelData + ".png"
                        }
                    }
                    onClicked: control.setPaneCount(countButton.modelData)
                }
            }

            Item {
                width: control.compact ? 2 : 12
                height: 36
            }

            Row {
                id: screenEndTools

                spacing: 6
            }

            WallButton {
                objectName: "settingsButton"
                visible: control.offersSettings
                label: qsTr("设置")
                glyph: FluentIcons.Settings
                compact: control.compact
                onClicked: {
                    internal.pendingMainStream = control.isMainStream
                    settingsDialog.open()
                }
            }

            WallButton {
                objectName: "wallFullScreenButton"
                label: control.leftPanelVisible ? control.panelShownText : control.panelHiddenText
                glyph: control.leftPanelVisible ? FluentIcons.FullScreen : FluentIcons.BackToWindow
                compact: control.compact
                onClicked: control.leftPanelVisible = !control.leftPanelVisible
            }
        }
    }

    FluContentDialog {
        id: settingsDialog

        objectName: "settingsDialog"
        title: qsTr("设置")
        implicitWidth: 400
        onPositiveClicked: control.isMainStream = internal.pendingMainStream
        contentDelegate: Component {
            RowLayout {
                spacing: 12

                // A choice clicked and then cancelled must not show the next time.
                Connections {
                    target: settingsDialog

                    function onAboutToShow() {
                        streamChoice.currentIndex = internal.pendingMainStream ? 0 : 1
                    }
                }

                FluText { text: qsTr("码流:") }

                FluRadioButtons {
                    id: streamChoice

                    objectName: "streamChoice"
                    orientation: Qt.Horizontal
                    onCurrentIndexChanged: internal.pendingMainStream = streamChoice.currentIndex === 0

                    FluRadioButton { text: qsTr("主码流") }
                    FluRadioButton { text: qsTr("子码流") }
                }
            }
        }
    }

    Component {
        id: livePane

        QPlayCamera {}
    }

    Component {
        id: restoreComponent

        PaneRestore {
            argumentsOf: control.argumentsOf
            startIn: control.startIn
        }
    }
}
