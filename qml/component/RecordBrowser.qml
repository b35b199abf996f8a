import QtQuick
import QtQuick.Layouts
import FluentUI
import "../global"

// Browsing one kind of record: the search frame given as children, buttons acting on the
// selected row (the same as icons in each row's actions cell), the table and its pager.
ColumnLayout {
    id: control

    property string url: ""
    property string sidx: ""
    property string sord: ""
    // What a search sends besides the paging keys; taken when the search starts.
    property var filters: ({})
    // Columns without the actions column, which is added last, frozen.
    property var columns: []
    // [{ text, iconSource, trigger(record), unavailableFor(record) }]: the last, where given,
    // says why a row cannot have the action (empty while it can).
    property var actions: []
    property int actionsWidth: 80
    property string noSelectionText: ""
    property int rowHeight: 40
    // Row numbers go on across pages, or start at 1 on every page.
    property bool continuousRowNumbers: true
    // A backend record as a table row (without `_key`, `_minimumHeight` and the actions).
    property var rowOf: record => record
    // The record's identity in the table.
    property var keyOf: record => record.id
    readonly property bool busy: query.busy
    readonly property alias table: table
    readonly property alias pager: pager
    readonly property alias query: query
    default property alias searchArea: searchArea.data

    // The online state cell of a record, from its last heartbeat.
    function onlineState(record) {
        return table.customItem(onlineCell, { onLine: CameraHelper.getOnlineStatus(record.lastHeart, record.heartTime) })
    }

    // The vendor cell of a recorder record.
    function brand(record) {
        return table.customItem(brandCell, { nvrType: record.nvrType })
    }

    function search() {
        query.filters = control.filters
        query.load(1, pager.rowsPerPage)
    }

    spacing: 10

    QtObject {
        id: internal

        function rows(records) {
            return records.map(record => Object.assign(control.rowOf(record), {
                _key: control.keyOf(record),
                _minimumHeight: control.rowHeight,
                _record: record,
                action: table.customItem(actionsCell, { actions: internal.actionsFor(record) })
            }))
        }

        function actionsFor(record) {
            return control.actions.map(action => ({ iconSource: action.iconSource, text: action.text,
                                                    unavailableReason: internal.unavailableReason(action, record),
                                                    trigger: () => action.trigger(record) }))
        }

        function unavailableReason(action, record) {
            return action.unavailableFor ? action.unavailableFor(record) : ""
        }

        function actOnSelection(action) {
            const row = table.getRow(table.currentIndex())
            const reason = row ? internal.unavailableReason(action, row._record) : control.noSelectionText
            if (reason === "")
                action.trigger(row._record)
            else
                query.showError(reason)
        }
    }

    PagedQuery {
        id: query

        url: control.url
        sidx: control.sidx
        sord: control.sord
        onLoaded: {
            pager.pageCurrent = query.page
            pager.itemCount = query.records
            table.startRowIndex = control.continuousRowNumbers ? (query.page - 1) * query.rowsPerPage + 1 : 1
            table.dataSource = internal.rows(query.rows)
        }
        // A page that did not arrive leaves the pager on the page shown.
        onBusyChanged: {
            if (!query.busy && query.page > 0)
                pager.pageCurrent = query.page
        }
    }

    Component {
        id: actionsCell

        ActionsCell {}
    }

    Component {
        id: onlineCell

        OnlineStateCell {}
    }

    Component {
        id: brandCell

        BrandCell {}
    }

    ColumnLayout {
        id: searchArea

        Layout.fillWidth: true
        spacing: 0
    }

    Row {
        objectName: "selectionActions"
        spacing: 10

        Repeater {
            model: control.actions

            FluButton {
                id: actionButton

                required property var modelData

                objectName: "selectionAction"
                text: actionButton.modelData.text
                iconSource: actionButton.modelData.iconSource
                onClicked: internal.actOnSelection(actionButton.modelData)
            }
        }
    }

    FluTableView {
        id: table

        objectName: "recordTable"
        Layout.fillWidth: true
        Layout.fillHeight: true
        columnSource: control.columns.concat([{ title: qsTr("操作"), dataIndex: "action", width: control.actionsWidth,
                                                              minimumWidth: control.actionsWidth, frozen: true }])
    }

    Pagination {
        id: pager

        objectName: "pager"
        Layout.alignment: Qt.AlignRight
        onRequestPage: (page, count) => query.load(page, count)
    }
}
