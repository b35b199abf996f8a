import QtQuick
import QtQuick.Layouts
import FluentUI
import "../component"
import "../Player"
import "../global"

// The enterprises' channels beside up to sixteen live panes and the PTZ panel.
ContentPage {
    id: page

    property alias searchPanelExpanded: channels.searchPanelExpanded
    readonly property alias wall: wall
    readonly property alias table: channels.table
    readonly property alias query: channels.query
    readonly property alias ptzPanel: ptzPanel
    readonly property alias searchFrame: channels.searchFrame

    function search() {
        channels.search()
    }

    title: qsTr("实时视频")
    // The panes of the last visit come back first; from then on every change is kept.
    Component.onCompleted: {
        if (page.Window.window)
            page.Window.window.showMaximized()
        page.search()
        const view = LastView.restoreEnabled() ? LastView.saved(PaneLayout.counts) : null
        wall.remembersView = true
        if (view)
            wall.restoreView(view)
    }

    RowLayout {
        anchors.fill: parent
        spacing: 8

        ChannelPanel {
            id: channels

            visible: wall.leftPanelVisible
            onChannelsLoaded: rows => wall.channels = rows
            onChannelActivated: record => wall.playChannel(record)
            extras: [
                PtzPanel {
                    id: ptzPanel

                    Layout.fillWidth: true
                    target: wall.selectedPane
                }
            ]
        }

        LiveWall {
            id: wall

            Layout.fillWidth: true
            Layout.fillHeight: true
            argumentsOf: row => PlayerArguments.live("livePage", row, row, wall.isMainStream)
        }
    }
}
