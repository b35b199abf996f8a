import QtQuick
import QtQuick.Layouts
import FluentUI
import "qrc:/qml/component"
import "qrc:/qml/Controls"
import "qrc:/qml/Player"
import "qrc:/qml/global"

// The channels of one video server beside up to sixteen live panes and the PTZ panel.
FluWindow {
    id: window

    property string nvrId: ""
    property var server: null
    readonly property alias wall: wall
    readonly property alias table: table
    readonly property alias ptzPanel: ptzPanel

    function loadChannels() {
        if (window.server)
            channelQuery.send(GlobalModel.getDeviceChannellist, { nvrId: window.nvrId, keywords: searchBox.text.trim() })
    }

    width: 1000
    height: 625
    minimumWidth: 500
    minimumHeight: 312
    showMaximize: true
    modality: Qt.ApplicationModal
    launchMode: FluWindowType.SingleInstance
    Component.onCompleted: window.showMaximized()
    onInitArgument: argument => {
        window.title = argument.title || ""
        if (argument.width && argument.height) {
            window.width = argument.width
            window.height = argument.height
        }
        const args = argument.args || {}
        if (args.nvrId !== undefined && String(args.nvrId) !== window.nvrId) {
            window.nvrId = String(args.nvrId)
            window.server = null
            entityQuery.send(BackendApi.entityUrl(GlobalModel.getDeviceEntity, window.nvrId), {}, {})
        }
    }

    EntityQuery {
        id: entityQuery

        refusalText: "获取设备失败: "
        onRecord: data => {
            window.server = data
            window.loadChannels()
        }
    }

    EntityQuery {
        id: channelQuery

        refusalText: "获取通道失败: "
        onRecord: data => {
            const rows = Array.isArray(data) ? data : Array.isArray(data.rows) ? data.rows : []
            table.dataSource = rows.map(record => ({
                _key: record.cameraId,
                _record: record,
                channel: record.channel,
                name: table.customItem(channelCell, { name: record.channelName,
                                                      onLine: CameraHelper.getOnlineStatus(record.lastHeart, record.heartTime) })
            }))
            wall.channels = rows
        }
    }

    RowLayout {
        anchors.fill: parent
        spacing: 0

        Rectangle {
            Layout.preferredWidth: 250
            Layout.fillHeight: true
            visible: wall.leftPanelVisible
            color: FluTheme.dark ? "#202020" : "#FFFFFF"

            SidePanel {
                anchors.fill: parent
                anchors.margins: 4

                FluText {
                    Layout.preferredHeight: 36
                    leftPadding: 4
                    verticalAlignment: Text.AlignVCenter
                    text: qsTr("通道列表")
                    font: FluTextStyle.BodyStrong
                }

                RowLayout {
                    Layout.fillWidth: true

                    FluTextBox {
                        id: searchBox

                        objectName: "channelSearchBox"
                        Layout.fillWidth: true
                        placeholderText: qsTr("搜索通道名称...")
                        onAccepted: window.loadChannels()
                    }

                    FluIconButton {
                        objectName: "channelSearchButton"
                        iconSource: FluentIcons.Search
                        text: qsTr("搜索")
                        onClicked: window.loadChannels()
                    }
                }

                TableView {
                    id: table

                    objectName: "channelTable"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.minimumHeight: 140
                    showRowNumber: false
                    rowHeight: 35
                    columnSource: [{ title: qsTr("通道名称"), dataIndex: "name", width: 250 }]
                    rowsDraggable: true
                    rowDragText: row => row._record.channelName
                    onDoubleClicked: (rowIndex, row) => wall.playChannel(row._record)
                }

                PtzPanel {
                    id: ptzPanel

                    Layout.fillWidth: true
                    target: wall.selectedPane
                }
            }
        }

        LiveWall {
            id: wall

            Layout.fillWidth: true
            Layout.fillHeight: true
            argumentsOf: row => PlayerArguments.live("deviceWindow", window.server, row, wall.isMainStream)
        }
    }

    Component {
        id: channelCell

        ChannelItemCell {}
    }
}
