import QtQuick
import QtQuick.Layouts
import FluentUI
import "../global"

// The enterprise chooser: the enterprises of an organization and category, searched by
// code or name and paged inside its popup.
ChooserButton {
    id: control

    property string selectedEnterpriseName: ""
    property string selectedEnterpriseCode: ""
    property string selectedEnterpriseValue: ""
    readonly property var enterpriseData: internal.entries(enterprises.list)
    property var filteredEnterpriseData: []
    property int currentPage: 1
    property int pageSize: 30
    readonly property int totalCount: control.enterpriseData.length
    property string placeholder: qsTr("全部")
    property string searchText: qsTr("请输入关键字查询")
    readonly property alias popup: popup

    signal accepted()

    function loadEnterpriseData(organizeId, category) {
        control.clear()
        enterprises.load({ organizeId: organizeId, category: category })
    }

    function clear() {
        control.currentPage = 1
        control.selectedEnterpriseName = ""
        control.selectedEnterpriseCode = ""
        control.selectedEnterpriseValue = ""
        control.accepted()
    }

    // Code or name holding the keyword, in any case; a blank keyword keeps them all.
    function searchEnterprise(keyword) {
        const wanted = String(keyword || "").trim().toLowerCase()
        control.filteredEnterpriseData = wanted === "" ? control.enterpriseData
            : control.enterpriseData.filter(entry => entry.code.toLowerCase().indexOf(wanted) >= 0
                                                     || entry.name.toLowerCase().indexOf(wanted) >= 0)
        control.currentPage = 1
    }

    text: control.selectedEnterpriseValue === "" ? control.placeholder
        : control.selectedEnterpriseCode + " - " + control.selectedEnterpriseName
    onEnterpriseDataChanged: control.searchEnterprise("")
    // The pager moves itself on a click; a search moves it from here.
    onCurrentPageChanged: pager.pageCurrent = control.currentPage
    onClicked: popup.open()

    QtObject {
        id: internal

        readonly property var pageRows: control.filteredEnterpriseData.slice((control.currentPage - 1) * control.pageSize,
                                                                               control.currentPage * control.pageSize)

        function entries(list) {
            return list.map(enterprise => {
                const code = enterprise.code === undefined || enterprise.code === null ? "" : String(enterprise.code)
                const name = enterprise.name === undefined || enterprise.name === null ? "" : String(enterprise.name)
                return { code: code, name: name, displayText: code + " - " + name, value: String(enterprise.id) }
            })
        }

        function pick(entry) {
            control.selectedEnterpriseName = entry.name
            control.selectedEnterpriseCode = entry.code
            control.selectedEnterpriseValue = entry.value
            control.accepted()
            popup.close()
        }
    }

    ListQuery {
        id: enterprises

        url: GlobalModel.getEnterpriselist
        failureText: "获取企业数据失败:"
    }

    Timer {
        id: searchDelay

        interval: 300
        onTriggered: control.searchEnterprise(searchBox.text)
    }

    PickerPopup {
        id: popup

        button: control
        preferredWidth: 500
        preferredHeight: 600
        onAboutToShow: {
            searchBox.text = ""
            control.searchEnterprise("")
            searchBox.forceActiveFocus()
        }

        contentItem: ColumnLayout {
            spacing: 6

            FluTextBox {
                id: searchBox

                objectName: "enterpriseSearchBox"
                Layout.fillWidth: true
                placeholderText: control.searchText
                iconSource: FluentIcons.Search
                onTextEdited: searchDelay.restart()
            }

            Rectangle {
                Layout.fillWidth: true
                implicitHeight: 32
                radius: 4
                color: FluTheme.itemHoverColor

                RowLayout {
                    anchors.fill: parent
                    spacing: 0

                    FluText {
                        Layout.preferredWidth: 100
                        leftPadding: 10
                        text: qsTr("编号")
                        font: FluTextStyle.BodyStrong
                    }

                    FluText {
                        Layout.fillWidth: true
                        leftPadding: 10
                        text: qsTr("名称")
                        font: FluTextStyle.BodyStrong
                    }
                }
            }

            ListView {
                id: rows

                objectName: "enterpriseRows"
                Layout.fillWidth: true
                Layout.fillHeight: true
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                model: internal.pageRows

                delegate: Rectangle {
                    id: row

                    required property var modelData

                    width: ListView.view.width
                    height: 35
                    radius: 4
                    color: row.modelData.value === control.selectedEnterpriseValue ? FluTheme.itemCheckColor
                         : rowArea.containsMouse ? FluTheme.itemHoverColor : "transparent"

                    RowLayout {
                        anchors.fill: parent
                        spacing: 0

                        FluText {
                            Layout.preferredWidth: 100
                            leftPadding: 10
                            text: row.modelData.code
                            elide: Text.ElideRight
                        }

                        FluText {
                            Layout.fillWidth: true
                            leftPadding: 10
                            text: row.modelData.name
                            elide: Text.ElideRight
                        }
                    }

                    MouseArea {
                        id: rowArea

                        anchors.fill: parent
                        hoverEnabled: true
                        onClicked: internal.pick(row.modelData)
                    }
                }
            }

            LittlePagination {
                id: pager

                Layout.alignment: Qt.AlignRight
                itemCount: control.filteredEnterpriseData.length
                itemPerPage: 30
                pageCurrent: 1
                onRequestPage: (page, count) => {
                    control.pageSize = count
                    control.currentPage = page
                }
            }
        }
    }
}
