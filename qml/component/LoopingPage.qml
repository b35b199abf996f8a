import QtQuick
import QtQuick.Layouts
import FluentUI
import Norvale 1.0
import "../Player"
import "../global"

// A camera tour: one screenful of cameras after the other, a new screen every
// `loopInterval` seconds counted from the arrival of the last one. Only one screen is
// ever on its way: a tick while a request runs is taken over by that request's answer.
// Shortly before a tick the next screen is asked for and its recorders log in, so that
// the tick itself only starts streams; without that answer the tick asks as it comes.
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
    readonly property alias lookAheadTimer: lookAheadTimer
    readonly property alias lookAhead: lookAhead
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
        lookAheadTimer.stop()
        internal.dropLookAhead()
    }

    function nextChannel() {
        page.currentPage = internal.nextPage()
        internal.request()
    }

    // The next screen's list and logins, ahead of its tick.
    function prepareNextScreen() {
        internal.dropLookAhead()
        lookAhead.load(internal.nextPage(), page.pageSize)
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

        // Long enough for a list and the logins, short enough to stay within the
        // sessions' grace.
        readonly property int leadMs: Math.min(5000, page.loopInterval * 500)

        function nextPage() {
            return page.currentPage + 1 > page.totalPages ? 1 : page.currentPage + 1
        }

        function request() {
            if (internal.takeLookAhead())
                return
            query.showsProgress = page.isFirstLoad
            query.load(page.currentPage, page.pageSize)
        }

        // The answer asked for ahead, if it is the one the tour wants now; it is used once.
        function takeLookAhead() {
            const wanted = JSON.stringify(query.keysOf(page.currentPage, page.pageSize))
            const held = !lookAhead.busy && lookAhead.answeredKeys === wanted
            internal.dropLookAhead()
            if (held)
                internal.arrive(lookAhead.records, lookAhead.total, lookAhead.rows)
            return held
        }

        function dropLookAhead() {
            lookAhead.forget()
            lookAhead.answeredKeys = ""
        }

        function arrive(records, total, rows) {
            page.isFirstLoad = false
            page.totalChannels = records
            page.totalPages = total
            internal.show(rows)
            if (page.isLooping && page.totalChannels < page.pageSize) {
                page.stopLoop()
            } else if (page.isLooping) {
                timer.restart()
                lookAheadTimer.restart()
            }
        }

        function show(rows) {
            rows.slice(0, page.maxPlayer).forEach((row, index) => wall.startIn(wall.pane(index), page.argumentsOf(row)))
        }

        function warmUp(rows) {
            for (const row of rows.slice(0, page.maxPlayer))
                WorkDevice.warmUp(...PlayerArguments.recorderOf(page.argumentsOf(row)))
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

    Timer {
        id: lookAheadTimer

        interval: page.loopInterval * 1000 - internal.leadMs
        onTriggered: page.prepareNextScreen()
    }

    PagedQuery {
        id: query

        sidx: page.loopMode === 1 ? "rand()" : page.orderSidx
        filters: searchFrame.filters
        onLoaded: {
            internal.dropLookAhead()
            internal.arrive(query.records, query.total, query.rows)
        }
    }

    PagedQuery {
        id: lookAhead

        sidx: query.sidx
        filters: query.filters
        url: query.url
        quiet: true
        showsProgress: false
        onLoaded: internal.warmUp(lookAhead.rows)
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
