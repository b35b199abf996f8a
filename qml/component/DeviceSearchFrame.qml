import QtQuick
import QtQuick.Layouts
import FluentUI
import "../global"

// The filters of the device list pages: area, category, status, enterprise, keyword
// and, where the list has it, brand. `filters` holds what a search sends now. Lists of
// the authority's own cameras have no category or enterprise.
FluFrame {
    id: control

    property bool showBrand: true
    property bool showEnterprise: true
    // The status chosen at the start and after "清空": "" (all), "1" or "0".
    property string defaultOnLine: ""
    // The search button's text and, where it has one, its icon.
    property string searchText: qsTr("搜索")
    property int searchGlyph: FluentIcons.None
    // Enter in the keyword box searches, unless the search button does more than search.
    property bool searchOnEnter: true
    // A side panel's frame: two filters a line whatever the width, the buttons below.
    property bool narrow: false
    property string keywordPlaceholder: qsTr("请输入名称、序列号等关键字")
    property bool busy: false
    readonly property var filters: internal.filters()
    readonly property alias organizationPicker: organizationPicker
    readonly property alias enterprisePicker: enterprisePicker

    signal search()

    // Empties every choice but the category; the table stays until the next search.
    function clear() {
        enterprisePicker.clear()
        organizationPicker.clear()
        statusBox.currentIndex = statusBox.indexOfValue(control.defaultOnLine)
        brandBox.currentIndex = 0
        keywordBox.text = ""
    }

    padding: control.narrow ? 4 : 8
    implicitHeight: Math.max(90, frameLayout.implicitHeight + control.topPadding + control.bottomPadding)
    Component.onCompleted: {
        statusBox.currentIndex = statusBox.indexOfValue(control.defaultOnLine)
        if (control.showEnterprise)
            internal.reloadEnterprises()
    }

    QtObject {
        id: internal

        property string orgId: GlobalModel.orgId
        property string entId: ""
        readonly property var categories: ["", "001", "002", "003"]
        readonly property string category: internal.categories[Math.max(0, categoryButtons.currentIndex)]
        readonly property int fieldMinimumWidth: control.narrow ? 120 : 160

        function reloadEnterprises() {
            if (control.showEnterprise)
                enterprisePicker.loadEnterpriseData(internal.orgId, internal.category)
        }

        function filters() {
            const keys = { orgId: internal.orgId, keywords: keywordBox.text.trim(), onLine: statusBox.currentValue }
            if (control.showEnterprise)
                Object.assign(keys, { entId: internal.entId, category: internal.category })
            if (control.showBrand)
                keys.nvrType = brandBox.currentValue
            return keys
        }
    }

    GridLayout {
        id: frameLayout

        anchors.fill: parent
        anchors.leftMargin: control.narrow ? 0 : 4
        anchors.rightMargin: control.narrow ? 0 : 4
        columns: control.narrow ? 1 : 2
        rowSpacing: 10
        columnSpacing: 16

        // Three filters a line where the page is wide, fewer where it is not.
        GridLayout {
            id: grid

            Layout.fillWidth: true
            columns: control.narrow ? 2 : control.width >= 1150 ? 6 : control.width >= 760 ? 4 : 2
            rowSpacing: 10
            columnSpacing: control.narrow ? 6 : 10

            FluText { text: qsTr("区域:") }

            OrganizationPicker {
                id: organizationPicker

                objectName: "organizationPicker"
                Layout.fillWidth: true
                Layout.maximumWidth: 300
                Layout.minimumWidth: internal.fieldMinimumWidth
                onAccepted: {
                    internal.orgId = organizationPicker.getLastOrganizeId()
                    internal.reloadEnterprises()
                }
            }

            FluText {
                text: qsTr("类型:")
                visible: control.showEnterprise
            }

            FluRadioButtons {
                id: categoryButtons

                objectName: "categoryButtons"
                visible: control.showEnterprise
                orientation: Qt.Horizontal
                spacing: control.narrow ? 0 : 8
                currentIndex: 0
                onCurrentIndexChanged: internal.reloadEnterprises()

                FluRadioButton { text: qsTr("全部") }
                FluRadioButton { text: qsTr("生产") }
                FluRadioButton { text: qsTr("批发") }
                FluRadioButton { text: qsTr("零售") }
            }

            FluText { text: qsTr("状态:") }

            StatusBox {
                id: statusBox

                objectName: "statusBox"
            }

            FluText {
                text: qsTr("企业:")
                visible: control.showEnterprise
            }

            EnterprisePicker {
                id: enterprisePicker

                objectName: "enterprisePicker"
                visible: control.showEnterprise
                Layout.fillWidth: true
                Layout.maximumWidth: 300
                Layout.minimumWidth: internal.fieldMinimumWidth
                onAccepted: internal.entId = enterprisePicker.selectedEnterpriseValue
            }

            FluText { text: qsTr("关键字:") }

            FluTextBox {
                id: keywordBox

                objectName: "keywordBox"
                Layout.fillWidth: true
                Layout.minimumWidth: internal.fieldMinimumWidth
                placeholderText: control.keywordPlaceholder
                onAccepted: {
                    if (control.searchOnEnter)
                        control.search()
                }
            }

            FluText {
                text: qsTr("品牌:")
                visible: control.showBrand
            }

            FluComboBox {
                id: brandBox

                objectName: "brandBox"
                Layout.preferredWidth: 120
                visible: control.showBrand
                textRole: "text"
                valueRole: "value"
                model: [{ text: qsTr("全部"), value: "" }, { text: qsTr("海康"), value: "1" }, { text: qsTr("大华"), value: "2" }]
            }
        }

        GridLayout {
            Layout.alignment: control.narrow ? Qt.AlignRight : Qt.AlignTop
            columns: control.narrow ? 2 : 1
            rowSpacing: 10
            columnSpacing: 10

            FluButton {
                objectName: "searchButton"
                Layout.preferredWidth: 80
                text: control.searchText
                iconSource: control.searchGlyph
                iconSize: 12
                highlighted: true
                enabled: !control.busy
                onClicked: control.search()
            }

            FluButton {
                objectName: "clearButton"
                Layout.preferredWidth: 80
                text: qsTr("清空")
                onClicked: control.clear()
            }
        }
    }
}
