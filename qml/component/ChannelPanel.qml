import QtQuick
import QtQuick.Layouts
import FluentUI
import "../Controls"
import "../global"

// The enterprises' channels beside the panes of a video page: folding search fields, the
// channel table and its pager. What the page adds (a PTZ panel) goes below them.
SidePanel {
    id: control

    property bool searchPanelExpanded: true
    readonly property alias table: table
    readonly property alias query: query
    readonly property alias searchFrame: searchFrame
    property alias extras: extraColumn.data

    // A new page of channels arrived; a double click chose one.
    signal channelsLoaded(var rows)
    signal channelActivated(var record)

    function search() {
        query.load(1, pager.rowsPerPage)
    }

    objectName: "channelPanel"
    Layout.preferredWidth: 320
    Layout.maximumWidth: 320
    Layout.fillHeight: true

    PagedQuery {
        id: query

        url: GlobalModel.getloopChannelPage
        sidx: "EnterpriseId,NvrId,Channel"
        filters: searchFrame.filters
        onLoaded: {
            pager.pageCurrent = query.page
            pager.itemCount = query.records
            table.dataSource = query.rows.map(record => ({
                _key: record.cameraId,
                _record: record,
                name: table.customItem(channelCell, { name: record.channelName,
                                                      onLine: CameraHelper.getOnlineStatus(record.lastHeart, record.heartTime) }),
                enterprise: record.enterpriseName
            }))
            control.channelsLoaded(query.rows)
        }
    }

    RowLayout {
        Layout.fillWidth: true
        Layout.preferredHeight: 36

        FluText {
            Layout.fillWidth: true
            leftPadding: 4
            text: qsTr("通道列表")
            font: FluTextStyle.BodyStrong
        }

        FluIconButton {
            objectName: "searchFoldButton"
            iconSource: control.searchPanelExpanded ? FluentIcons.ChevronUp : FluentIcons.ChevronDown
            text: control.searchPanelExpanded ? qsTr("收起") : qsTr("展开")
            onClicked: control.searchPanelExpanded = !control.searchPanelExpanded
        }
    }

    DeviceSearchFrame {
        id: searchFrame

        Layout.fillWidth: true
        visible: control.searchPanelExpanded
        narrow: true
        showBrand: false
        busy: query.busy
        keywordPlaceholder: qsTr("请输入通道名称等关键字")
        onSearch: control.search()
    }

    TableView {
        id: table

        objectName: "channelTable"
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.minimumHeight: 180
        showRowNumber: false
        horizonalHeaderVisible: false
        rowHeight: 35
        // A row dragged onto a pane plays there.
        rowsDraggable: true
        rowDragText: row => row._record.channelName
        columnSource: [
            { title: qsTr("名称"), dataIndex: "name", width: 320 },
            { title: qsTr("企业"), dataIndex: "enterprise", width: 320 }
        ]
        onDoubleClicked: (rowIndex, row) => control.channelActivated(row._record)
    }

    LittlePagination {
        id: pager

        objectName: "pager"
        Layout.alignment: Qt.AlignHCenter
        itemPerPage: 100
        onRequestPage: (pageNumber, count) => query.load(pageNumber, count)
    }

    ColumnLayout {
        id: extraColumn

        Layout.fillWidth: true
        spacing: control.spacing
    }

    Component {
        id: channelCell

        ChannelItemCell {}
    }
}
