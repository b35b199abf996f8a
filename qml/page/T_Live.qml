import QtQuick
import QtQuick.Layouts
import FluentUI
import "../component"
import "../Controls"
import "../Player"
import "../global"

// The enterprises' channels beside up to sixteen live panes and the PTZ panel.
ContentPage {
    id: page

    property bool searchPanelExpanded: true
    readonly property alias wall: wall
    readonly property alias table: table
    readonly property alias query: query
    readonly property alias ptzPanel: ptzPanel
    readonly property alias searchFrame: searchFrame

    function search() {
        query.load(1, pager.rowsPerPage)
    }

    title: qsTr("实时视频")
    Component.onCompleted: {
        if (page.Window.window)
            page.Window.window.showMaximized()
        page.search()
    }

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
            wall.channels = query.rows
        }
    }

    RowLayout {
        anchors.fill: parent
        spacing: 8

        SidePanel {
            Layout.preferredWidth: 320
            Layout.maximumWidth: 320
            Layout.fillHeight: true
            visible: wall.leftPanelVisible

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
                    iconSource: page.searchPanelExpanded ? FluentIcons.ChevronUp : FluentIcons.ChevronDown
                    text: page.searchPanelExpanded ? qsTr("收起") : qsTr("展开")
                    onClicked: page.searchPanelExpanded = !page.searchPanelExpanded
                }
            }

            DeviceSearchFrame {
                id: searchFrame

                Layout.fillWidth: true
                visible: page.searchPanelExpanded
                narrow: true
                showBrand: false
                busy: query.busy
                keywordPlaceholder: qsTr("请输入通道名称等关键字")
                onSearch: page.search()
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
                columnSource: [
                    { title: qsTr("名称"), dataIndex: "name", width: 320 },
                    { title: qsTr("企业"), dataIndex: "enterprise", width: 320 }
                ]
                onDoubleClicked: (rowIndex, row) => wall.playChannel(row._record)
            }

            LittlePagination {
                id: pager

                objectName: "pager"
                Layout.alignment: Qt.AlignHCenter
                itemPerPage: 100
                onRequestPage: (pageNumber, count) => query.load(pageNumber, count)
            }

            PtzPanel {
                id: ptzPanel

                Layout.fillWidth: true
                target: wall.selectedPane
            }
        }

        LiveWall {
            id: wall

            Layout.fillWidth: true
            Layout.fillHeight: true
            argumentsOf: row => PlayerArguments.live("livePage", row, row, wall.isMainStream)
        }
    }

    Component {
        id: channelCell

        ChannelItemCell {}
    }
}
