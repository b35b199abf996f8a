import QtQuick
import QtQuick.Layouts
import FluentUI

// A button that shows a date and opens a calendar: a month of days, the months of a year
// and the years of a decade. Days outside `from`..`to` are drawn disabled and cannot be
// chosen, nor can months and years that hold none of the allowed days.
ChooserButton {
    id: control

    property date from: new Date(1924, 0, 1)
    property date to: new Date(2124, 11, 31)
    // The chosen day; an invalid date while none is chosen.
    property date current: new Date(NaN)
    property string placeholder: ""
    readonly property alias popup: popup
    // "month", "year" or "decade".
    readonly property alias view: internal.view

    signal accepted()
    // The calendar is about to open: the last moment to move `from` and `to`.
    signal opening()

    text: isNaN(control.current.getTime()) ? control.placeholder : control.current.toLocaleDateString(Qt.locale(), "yyyy/M/d")
    onClicked: popup.open()

    QtObject {
        id: internal

        property string view: "month"
        // The first day of the month (or year, or decade) on show.
        property date shown: new Date()
        readonly property var cells: internal.view === "month" ? internal.monthCells(internal.shown)
                                   : internal.view === "year" ? internal.yearCells(internal.shown)
                                   : internal.decadeCells(internal.shown)
        readonly property string heading: internal.view === "month" ? internal.shown.getFullYear() + qsTr("年") + (internal.shown.getMonth() + 1) + qsTr("月")
                                        : internal.view === "year" ? internal.shown.getFullYear() + qsTr("年")
                                        : internal.decadeStart(internal.shown) + " - " + (internal.decadeStart(internal.shown) + 9)

        function day(date) {
            return new Date(date.getFullYear(), date.getMonth(), date.getDate())
        }

        function within(first, last) {
            return last >= internal.day(control.from) && first <= internal.day(control.to)
        }

        function decadeStart(date) {
            return Math.floor(date.getFullYear() / 10) * 10
        }

        // Six weeks from the Sunday on or before the first of the month.
        function monthCells(shown) {
            const first = new Date(shown.getFullYear(), shown.getMonth(), 1)
            const cells = []
            for (let i = 0; i < 42; ++i) {
                const date = new Date(first.getFullYear(), first.getMonth(), 1 - first.getDay() + i)
                cells.push({ text: String(date.getDate()), date: date, enabled: internal.within(date, date),
                             dim: date.getMonth() !== first.getMonth(), chosen: internal.sameDay(date, control.current) })
            }
            return cells
        }

        function yearCells(shown) {
            const cells = []
            for (let month = 0; month < 12; ++month) {
                const first = new Date(shown.getFullYear(), month, 1)
                const last = new Date(shown.getFullYear(), month + 1, 0)
                cells.push({ text: (month + 1) + qsTr("月"), date: first, enabled: internal.within(first, last), dim: false,
                             chosen: !isNaN(control.current.getTime()) && control.current.getFullYear() === first.getFullYear()
                                     && control.current.getMonth() === month })
            }
            return cells
        }

        function decadeCells(shown) {
            const cells = []
            const start = internal.decadeStart(shown) - 1
            for (let year = start; year < start + 12; ++year) {
                cells.push({ text: String(year), date: new Date(year, 0, 1),
                             enabled: internal.within(new Date(year, 0, 1), new Date(year, 11, 31)),
                             dim: year === start || year === start + 11,
                             chosen: !isNaN(control.current.getTime()) && control.current.getFullYear() === year })
            }
            return cells
        }

        function sameDay(a, b) {
            return !isNaN(b.getTime()) && a.getFullYear() === b.getFullYear() && a.getMonth() === b.getMonth()
                && a.getDate() === b.getDate()
        }

        function step(direction) {
            const shown = internal.shown
            internal.shown = internal.view === "month" ? new Date(shown.getFullYear(), shown.getMonth() + direction, 1)
                           : new Date(shown.getFullYear() + direction * (internal.view === "year" ? 1 : 10), 0, 1)
        }

        function zoomOut() {
            internal.view = internal.view === "month" ? "year" : "decade"
        }

        function pick(cell) {
            if (!cell.enabled)
                return
            internal.shown = cell.date
            if (internal.view === "decade") {
                internal.view = "year"
            } else if (internal.view === "year") {
                internal.view = "month"
            } else {
                control.current = cell.date
                control.accepted()
                popup.close()
            }
        }

        function openAt() {
            const start = isNaN(control.current.getTime()) ? new Date() : control.current
            internal.shown = new Date(start.getFullYear(), start.getMonth(), 1)
            internal.view = "month"
        }
    }

    PickerPopup {
        id: popup

        button: control
        preferredWidth: 300
        preferredHeight: 330
        onAboutToShow: {
            control.opening()
            internal.openAt()
        }

        contentItem: ColumnLayout {
            spacing: 6

            RowLayout {
                Layout.fillWidth: true

                FluTextButton {
                    objectName: "calendarHeading"
                    Layout.fillWidth: true
                    text: internal.heading
                    enabled: internal.view !== "decade"
                    onClicked: internal.zoomOut()
                }

                FluIconButton {
                    objectName: "calendarPrevious"
                    iconSource: FluentIcons.ChevronUp
                    text: qsTr("上一页")
                    onClicked: internal.step(-1)
                }

                FluIconButton {
                    objectName: "calendarNext"
                    iconSource: FluentIcons.ChevronDown
                    text: qsTr("下一页")
                    onClicked: internal.step(1)
                }
            }

            Row {
                visible: internal.view === "month"

                Repeater {
                    model: [qsTr("日"), qsTr("一"), qsTr("二"), qsTr("三"), qsTr("四"), qsTr("五"), qsTr("六")]

                    FluText {
                        id: weekday

                        required property string modelData

                        width: popup.availableWidth / 7
                        horizontalAlignment: Text.AlignHCenter
                        text: weekday.modelData
                        textColor: FluTheme.fontSecondaryColor
                    }
                }
            }

            Grid {
                id: grid

                objectName: "calendarGrid"
                Layout.fillWidth: true
                Layout.fillHeight: true
                columns: internal.view === "month" ? 7 : 4

                Repeater {
                    model: internal.cells

                    Rectangle {
                        id: cell

                        required property var modelData

                        objectName: "calendarCell"
                        width: grid.width / grid.columns
                        height: grid.height / (internal.view === "month" ? 6 : 3)
                        radius: 4
                        color: cell.modelData.chosen ? FluTheme.primaryColor
                             : cellArea.containsMouse && cell.modelData.enabled ? FluTheme.itemHoverColor : "transparent"

                        FluText {
                            anchors.centerIn: parent
                            text: cell.modelData.text
                            textColor: cell.modelData.chosen ? FluTheme.textOnAccentColor
                                     : !cell.modelData.enabled ? FluTheme.fontDisabledColor
                                     : cell.modelData.dim ? FluTheme.fontSecondaryColor : FluTheme.fontPrimaryColor
                        }

                        MouseArea {
                            id: cellArea

                            anchors.fill: parent
                            hoverEnabled: true
                            enabled: cell.modelData.enabled
                            onClicked: internal.pick(cell.modelData)
                        }
                    }
                }
            }
        }
    }
}
