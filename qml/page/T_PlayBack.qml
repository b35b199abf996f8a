import QtQuick
import QtQuick.Layouts
import FluentUI
import "../component"
import "../Player"
import "../global"

// The enterprises' channels beside one or four replay panes, with a timeline that can
// move every pane to one day and minute.
ContentPage {
    id: page

    property alias searchPanelExpanded: channels.searchPanelExpanded
    property string selectedDate: PlaybackDay.yesterday(internal.now())
    property string selectedStartTime: "00:00:00"
    property real timeSliderValue: 0
    property real sliderMax: 1440
    property bool timeControlsVisible: false
    property bool isMainStream: false
    // The moment "yesterday" and the panes' days are judged against; null for now.
    property var now: null
    readonly property alias wall: wall
    readonly property alias table: channels.table
    readonly property alias query: channels.query
    readonly property alias timeline: timeline

    function search() {
        channels.search()
    }

    // Every pane replays `date` from 00:00.
    function chooseDate(date) {
        page.selectedDate = date
        page.updateTimeSliderValue(0)
        internal.eachPane(pane => pane.chooseDate(date))
    }

    // Every pane moves to `minutes`; with `replay` it replays from there.
    function updateTimeSliderValue(minutes, replay) {
        page.timeSliderValue = minutes
        page.selectedStartTime = PlaybackDay.startTime(minutes)
        timeline.setValue(minutes)
        internal.eachPane(pane => pane.updateTimeSliderValue(minutes, replay))
    }

    title: qsTr("视频回放")
    Component.onCompleted: {
        if (page.Window.window)
            page.Window.window.showMaximized()
        page.search()
        page.chooseDate(page.selectedDate)
    }

    QtObject {
        id: internal

        function now() {
            return page.now ? page.now : new Date()
        }

        function eachPane(call) {
            for (let i = 0; i < wall.maxPlayer; ++i)
                call(wall.pane(i))
        }
    }

    RowLayout {
        anchors.fill: parent
        spacing: 8

        ChannelPanel {
            id: channels

            visible: wall.leftPanelVisible
            onChannelsLoaded: rows => wall.channels = rows
            onChannelActivated: record => wall.playChannel(record)
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 0

            LiveWall {
                id: wall

                Layout.fillWidth: true
                Layout.fillHeight: true
                maxPlayer: 4
                counts: [1, 4]
                paneTotal: 4
                savesCount: false
                paging: false
                offersSettings: false
                paneComponent: replayPane
                argumentsOf: row => PlayerArguments.replay("playBackPage", row, row, page.isMainStream)
                // A camera from the list replays the page's day and minute.
                startIn: (pane, args) => pane.playBack(...args, page.selectedDate, page.timeSliderValue)
                tools: [
                    WallButton {
                        objectName: "timeControlsButton"
                        label: qsTr("回放时间")
                        glyph: FluentIcons.History
                        compact: wall.width < 760
                        onClicked: page.timeControlsVisible = !page.timeControlsVisible
                    }
                ]
            }

            PlaybackTimeline {
                id: timeline

                objectName: "commonTimeline"
                Layout.fillWidth: true
                Layout.preferredHeight: 50
                // Room for the handle's time above it.
                Layout.topMargin: 24
                visible: page.timeControlsVisible
                selectedDate: page.selectedDate
                sliderMax: page.sliderMax
                onDateAccepted: date => page.chooseDate(date)
                onMoved: minutes => page.updateTimeSliderValue(minutes)
                onReleased: minutes => page.updateTimeSliderValue(minutes, true)
            }
        }
    }

    Component {
        id: replayPane

        QPlayBack {
            now: page.now
        }
    }
}
