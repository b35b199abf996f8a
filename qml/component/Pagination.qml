import QtQuick
import QtQuick.Layouts
import FluentUI

// Page buttons around the current page, the row total and the rows-per-page choice.
PagerBase {
    id: control

    // The buttons in order: page numbers, and "..." where pages are skipped.
    readonly property var pageButtons: control.buttonsFor(control.pageCurrent, control.pageCount)

    function buttonsFor(current, count) {
        const buttons = count >= 1 ? [1] : []
        const wide = count > control.pageButtonCount
        if (wide && current > 3)
            buttons.push("...")
        const middle = count < 2 ? 0 : count >= control.pageButtonCount ? 3 : count - 2
        let first = 2
        if (current > 3)
            first = count - current < 3 ? count - middle : current - 1
        for (let page = first; page < first + middle; ++page)
            buttons.push(page)
        if (wide && count - current > 2)
            buttons.push("...")
        if (count >= 2)
            buttons.push(count)
        return buttons
    }

    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight

    RowLayout {
        id: row

        anchors.fill: parent
        spacing: 10

        FluButton {
            objectName: "previousButton"
            text: qsTr("<上一页")
            enabled: control.pageCurrent > 1
            onClicked: control.calcNewPage(control.pageCurrent - 1)
        }

        Repeater {
            objectName: "pageButtonRepeater"
            model: control.pageButtons

            FluToggleButton {
                id: pageButton

                required property var modelData

                objectName: "pageButton"
                text: String(pageButton.modelData)
                enabled: pageButton.modelData !== "..."
                checked: pageButton.modelData === control.pageCurrent
                implicitWidth: Math.max(36, pageButton.implicitContentWidth + 20)
                // A click toggles the button by itself; the current page decides instead.
                onClicked: {
                    pageButton.checked = Qt.binding(() => pageButton.modelData === control.pageCurrent)
                    control.calcNewPage(pageButton.modelData)
                }
            }
        }

        FluButton {
            objectName: "nextButton"
            text: qsTr("下一页>")
            enabled: control.pageCurrent < control.pageCount
            onClicked: control.calcNewPage(control.pageCurrent + 1)
        }

        FluText {
            objectName: "totalText"
            text: qsTr("共 %1 条，每页").arg(control.itemCount)
        }

        PerPageBox {
            pager: control
        }

        FluText {
            objectName: "pageCountText"
            text: qsTr("条，共 %1 页").arg(control.pageCount)
        }
    }
}
