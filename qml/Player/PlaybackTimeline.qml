import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import FluentUI
import "../global"

// The 24-hour bar under a replay: the day's chooser, hour ticks, the minutes that may be
// replayed in the accent colour, a band under the ticks where the recorder holds
// recordings, and a handle that says where the replay stands.
Rectangle {
    id: control

    // The day shown, "yyyy-MM-dd".
    property string selectedDate: PlaybackDay.dateText(new Date())
    property real sliderMax: 1440
    // [{begin, end}] in minutes of the day; empty when the recorder has not listed them.
    property var recordings: []
    readonly property real value: slider.value
    readonly property bool dragging: slider.pressed
    readonly property alias calendar: calendar
    readonly property alias slider: slider

    signal dateAccepted(string date)
    // The handle is being dragged to `minutes`; nothing should replay yet.
    signal moved(real minutes)
    // The handle was let go at `minutes`.
    signal released(real minutes)

    // Moves the handle without it counting as the user's move.
    function setValue(minutes) {
        slider.value = Math.max(0, Math.min(minutes, control.sliderMax))
    }

    implicitHeight: 50
    color: FluTheme.dark ? "#e61f1f1f" : "#f2ffffff"
    onSliderMaxChanged: {
        if (slider.value > control.sliderMax)
            slider.value = control.sliderMax
        ticks.requestPaint()
    }
    onRecordingsChanged: ticks.requestPaint()

    QtObject {
        id: internal

        // Where the day's line runs, from the bar's top; ticks and hour labels hang below.
        readonly property int line: 8
        // The recordings' band, from the day's line down, behind the ticks.
        readonly property int bandTop: 3
        readonly property int bandHeight: 10
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 10
        anchors.rightMargin: 10
        spacing: 8

        FluText { text: qsTr("日期:") }

        CalendarPicker {
            id: calendar

            objectName: "timelineCalendar"
            Layout.preferredWidth: 130
            Layout.preferredHeight: 28
            current: PlaybackDay.parse(control.selectedDate)
            to: new Date()
            // No future day, also when the window stayed open past midnight.
            onOpening: calendar.to = new Date()
            onAccepted: control.dateAccepted(PlaybackDay.dateText(calendar.current))
        }

        FluText {
            Layout.alignment: Qt.AlignTop
            Layout.topMargin: internal.line - implicitHeight / 2
            text: "00:00"
            font: FluTextStyle.Caption
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            Canvas {
                id: ticks

                objectName: "timelineTicks"
                readonly property bool dark: FluTheme.dark

                anchors.fill: parent
                onDarkChanged: ticks.requestPaint()
                onWidthChanged: ticks.requestPaint()
                onPaint: {
                    const ctx = ticks.getContext("2d")
                    ctx.reset()
                    const line = internal.line
                    const usable = ticks.width * Math.min(1, control.sliderMax / 1440)
                    ctx.fillStyle = ticks.dark ? "#802ea86b" : "#6633a661"
                    for (const span of control.recordings) {
                        const from = ticks.width * span.begin / 1440
                        const to = ticks.width * Math.min(span.end, control.sliderMax) / 1440
                        if (to > from)
                            ctx.fillRect(from, line + internal.bandTop, Math.max(1, to - from), internal.bandHeight)
                    }
                    ctx.fillStyle = ticks.dark ? "#3a3a3a" : "#e0e0e0"
                    ctx.fillRect(0, line - 1.5, ticks.width, 3)
                    ctx.fillStyle = ticks.dark ? "#0078d4" : "#106ebe"
                    ctx.fillRect(0, line - 1.5, usable, 3)
                    ctx.beginPath()
                    ctx.arc(usable, line, 4, 0, 2 * Math.PI)
                    ctx.fill()
                    ctx.fillStyle = ticks.dark ? "#b0b0b0" : "#606060"
                    ctx.font = "11px sans-serif"
                    // A narrow bar labels fewer hours rather than overlapping them.
                    const fourHours = ticks.width / 6
                    const labelEvery = fourHours >= 40 ? 4 : fourHours >= 20 ? 8 : 12
                    for (let hour = 0; hour <= 24; ++hour) {
                        const x = Math.round(hour * (ticks.width - 1) / 24) + 0.5
                        const length = hour % 24 === 0 ? 24 : hour % 4 === 0 ? 20 : 10
                        ctx.fillRect(x - 0.5, line, 1, length)
                        if (hour % labelEvery === 0 && hour < 24) {
                            ctx.textAlign = hour === 0 ? "left" : "center"
                            ctx.fillText(String(hour).padStart(2, "0") + ":00", hour === 0 ? 0 : x, line + 36)
                        }
                    }
                }
            }

            T.Slider {
                id: slider

                objectName: "timelineSlider"
                anchors.left: parent.left
                anchors.right: parent.right
                y: internal.line - slider.height / 2
                height: 22
                from: 0
                to: 1440
                stepSize: 1
                snapMode: T.Slider.SnapAlways
                enabled: control.enabled
                onMoved: {
                    if (slider.value > control.sliderMax)
                        slider.value = control.sliderMax
                    control.moved(slider.value)
                }
                onPressedChanged: {
                    if (!slider.pressed)
                        control.released(slider.value)
                }

                background: Item {}

                handle: Rectangle {
                    x: slider.visualPosition * (slider.availableWidth) - width / 2
                    y: (slider.height - height) / 2
                    implicitWidth: 18
                    implicitHeight: 18
                    radius: 9
                    color: "white"
                    border.width: 1
                    border.color: "#40000000"

                    Rectangle {
                        anchors.centerIn: parent
                        width: 8
                        height: 8
                        radius: 4
                        color: slider.pressed ? "#005a9e" : (FluTheme.dark ? "#0078d4" : "#106ebe")
                    }

                    Rectangle {
                        objectName: "timelineClock"
                        anchors.horizontalCenter: parent.horizontalCenter
                        anchors.bottom: parent.top
                        anchors.bottomMargin: 4
                        width: clock.implicitWidth + 10
                        height: clock.implicitHeight + 4
                        radius: 3
                        color: "#cc000000"
                        visible: control.enabled

                        FluText {
                            id: clock

                            anchors.centerIn: parent
                            text: PlaybackDay.clockText(slider.value)
                            font: FluTextStyle.Caption
                            textColor: "white"
                        }
                    }
                }
            }
        }

        FluText {
            Layout.alignment: Qt.AlignTop
            Layout.topMargin: internal.line - implicitHeight / 2
            text: "24:00"
            font: FluTextStyle.Caption
        }
    }
}
