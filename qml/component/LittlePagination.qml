import QtQuick
import QtQuick.Layouts
import FluentUI

// The compact pager of popups: first, previous, "current / count", next, last.
PagerBase {
    id: control

    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight

    RowLayout {
        id: row

        anchors.fill: parent
        spacing: 5

        FluIconButton {
            objectName: "firstButton"
            iconSource: FluentIcons.First
            text: qsTr("首页")
            enabled: control.pageCurrent > 1
            onClicked: control.calcNewPage(1)
        }

        FluIconButton {
            objectName: "previousButton"
            iconSource: FluentIcons.Previous
            text: qsTr("上一页")
            enabled: control.pageCurrent > 1
            onClicked: control.calcNewPage(control.pageCurrent - 1)
        }

        FluText {
            objectName: "pageText"
            text: control.pageCurrent + " / " + control.pageCount
        }

        FluIconButton {
            objectName: "nextButton"
            iconSource: FluentIcons.Next
            text: qsTr("下一页")
            enabled: control.pageCurrent < control.pageCount
            onClicked: control.calcNewPage(control.pageCurrent + 1)
        }

        FluIconButton {
            objectName: "lastButton"
            iconSource: FluentIcons.Last
            text: qsTr("末页")
            enabled: control.pageCurrent < control.pageCount
            onClicked: control.calcNewPage(control.pageCount)
        }

        PerPageBox {
            pager: control
        }
    }
}
