import QtQuick
import QtQuick.Layouts
import FluentUI
import "../Player"
import "../global"

// A camera tour: one screenful of cameras after the other, a new screen every
// `loopInterval` seconds counted from the arrival of the last one. Only one screen is
// ever on its way: a tick while a request runs is taken over by that request's answer.
ContentPage {
    id: page

    property int loopMode: 0
    property int loopInterval: 30
    property bool isLooping: false
    property alias isMainStream: wall.isMainStream
    readonly property alias maxPlayer: wall.maxPlayer
    readonly property alias pageSize: wall.maxPlayer
    property int currentPage: 1
    property int totalChannels: 0
    property int totalPages: 1
    // The loading overlay stands for the next answer only.
    property bool isFirstLoad: true
    readonly property bool isLoading: query.busy
    readonly property alias singleFullscreenIndex: wall.singleFullscreenIndex
    readonly property alias controlPanelVisible: wall.leftPanelVisible
    // What the tour is over: its list, its order, and how a row becomes a pane's arguments.
    property alias url: query.url
    property string orderSidx: ""
    property alias orderText: settingsDialog.orderText
    property var argumentsOf: row => []
    // A tour of all sixteen panes hides those above the count; otherwise the panes are
    // made anew for every count.
    property bool keepsAllPanes: true
    property alias paneComponent: wall.paneComponent
    property alias showEnterprise: searchFrame.showEnterprise
    readonly property alias wall: wall
    readonly property alias searchFrame: searchFrame
    readonly property alias query: query
    readonly property alias loopTimer: timer
    readonly property alias settingsDialog: settingsDialog

    function startLoop() {
        page.isLooping = true
        if (page.currentPage === 0)
            page.currentPage = 1
        internal.request()
        timer.restart()
    }

    function stopLoop() {
        page.isLooping = false
        timer.stop()
    }

    function nextChannel() {
        page.currentPage = page.currentPage + 1 > page.totalPages ? 1 : page.currentPage + 1
        internal.request()
    }

    // "开始" in the search frame: the first answer after it shows the loading overlay.
    function toggleFromSearch() {
        if (!page.isLooping)
            page.isFirstLoad = true
        page.toggleLoop()
    }

    function toggleLoop() {
        if (page.isLooping)
            page.stopLoop()
        else
            page.startLoop()
    }

    // "切屏": the next screen now, and a full interval for it.
    function switchScreen() {
        if (!page.isLooping || page.isLoading)
            return
        timer.restart()
        page.nextChannel()
    }

    title: qsTr("视频轮询")

    QtObject {
        id: internal

        function request() {
            query.showsProgress = page.isFirstLoad
            query.load(page.currentPage, page.pageSize)
        }

        function show(rows) {
            rows.slice(0, page.maxPlayer).forEach((row, index) => wall.startIn(wall.pane(index), page.argumentsOf(row)))
        }

        function applySettings(loopMode, loopInterval, isMainStream) {
            page.loopMode = loopMode
            page.loopInterval = loopInterval
            page.isMainStream = isMainStream
            if (!page.isLooping)
                return
            page.stopLoop()
            page.startLoop()
        }
    }

    Timer {
        id: timer

        interval: page.loopInterval * 1000
        repeat: true
        onTriggered: {
            if (!page.isLoading)
                page.nextChannel()
        }
    }

    PagedQuery {
        id: query

        sidx: page.loopMode === 1 ? "rand()" : page.orderSidx
        filters: searchFrame.filters
        onLoaded: {
            page.isFirstLoad = false
            page.totalChannels = query.records
            page.totalPages = query.total
            internal.show(query.rows)
            if (page.isLooping && page.totalChannels < page.pageSize)
                page.stopLoop()
            else if (page.isLooping)
                timer.restart()
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 8

        DeviceSearchFrame {
            id: searchFrame

            Layout.fillWidth: true
            visible: wall.leftPanelVisible
            showBrand: false
            defaultOnLine: "1"
            searchOnEnter: false
            keywordPlaceholder: qsTr("请输入名称、IP等关键字")
            searchText: page.isLooping ? qsTr("暂停") : qsTr("开始")
            searchGlyph: page.isLooping ? FluentIcons.Pause : FluentIcons.Play
            busy: page.isLoading
            onSearch: page.toggleFromSearch()
        }

        LiveWall {
            id: wall

            Layout.fillWidth: true
            Layout.fillHeight: true
            paneTotal: page.keepsAllPanes ? PaneLayout.paneTotal : wall.maxPlayer
            paging: false
            offersSettings: false
            panelShownText: qsTr("隐藏控制面板")
            panelHiddenText: qsTr("显示控制面板")
            onAllStopped: page.stopLoop()
            onMaxPlayerChanged: {
                if (page.isLooping)
                    internal.request()
            }
            leadingTools: [
                WallButton {
                    objectName: "loopButton"
                    label: page.isLooping ? qsTr("暂停轮询") : qsTr("开始轮询")
                    glyph: page.isLooping ? FluentIcons.Pause : FluentIcons.Play
                    compact: true
                    enabled: !page.isLoading
                    onClicked: page.toggleLoop()
                }
            ]
            tools: [
                WallButton {
                    id: switchButton

                    objectName: "switchScreenButton"
                    label: qsTr("切屏")
                    glyph: FluentIcons.Next
                    compact: wall.compact
                    enabled: page.isLooping && !page.isLoading
                    opacity: switchButton.enabled ? 1 : 0.3
                    onClicked: page.switchScreen()
                }
            ]
            endTools: [
                WallButton {
                    objectName: "loopSettingsButton"
                    label: qsTr("设置")
                    glyph: FluentIcons.Settings
                    compact: wall.compact
                    onClicked: settingsDialog.edit(page.loopMode, page.loopInterval, page.isMainStream)
                }
            ]
        }
    }

    LoopSettingsDialog {
        id: settingsDialog

        onApplied: (loopMode, loopInterval, isMainStream) => internal.applySettings(loopMode, loopInterval, isMainStream)
    }
}
