import QtQuick
import QtQuick.Layouts
import FluentUI
import "../global"

// The organization cascade: province, city, county and town. The user's organization
// layer decides which levels can be chosen; the levels above are fixed to the user's
// own organization, and a township user cannot open the cascade at all.
ChooserButton {
    id: control

    property string selectedProvince: ""
    property string selectedProvinceValue: ""
    property string selectedCity: ""
    property string selectedCityValue: ""
    property string selectedCounty: ""
    property string selectedCountyValue: ""
    property string selectedTown: ""
    property string selectedTownValue: ""
    readonly property alias provinceData: provinces.list
    readonly property alias cityData: cities.list
    readonly property alias countyData: counties.list
    readonly property alias townData: towns.list
    // The whole choice as "province|id|city|id|county|id|town|id".
    property string current: ""
    property string allText: qsTr("全部")
    readonly property alias popup: popup

    signal accepted()

    function getLastOrganizeId() {
        return control.selectedTownValue || control.selectedCountyValue || control.selectedCityValue
                || control.selectedProvinceValue || GlobalModel.orgId
    }

    function getDisplayText() {
        const names = [control.selectedProvince, control.selectedCity, control.selectedCounty, control.selectedTown]
        const text = names.join("/").replace(/\/+/g, "/").replace(/^\//, "").replace(/\/$/, "")
        return text === "" ? control.allText : text
    }

    function clear() {
        control.current = ""
        internal.choose(0, "", "")
        control.preset()
        control.accepted()
    }

    // The layer's fixed level and the list below it; a saved `current` comes first.
    function preset() {
        const fields = control.current.split("|")
        if (fields.length >= 8) {
            for (let level = 0; level < 4; ++level)
                internal.setLevel(level, fields[level * 2], fields[level * 2 + 1])
        }
        const layer = GlobalModel.orglayer
        if (layer > 6) {
            provinces.load({})
            return
        }
        const fixed = layer >= 4 ? 6 - layer : 3
        internal.setLevel(fixed, GlobalModel.orgName, GlobalModel.orgId)
        if (fixed < 3)
            internal.levels[fixed + 1].load({ orgId: GlobalModel.orgId })
    }

    text: control.getDisplayText()
    onClicked: {
        if (GlobalModel.orglayer > 3)
            popup.open()
    }
    Component.onCompleted: control.preset()

    QtObject {
        id: internal

        readonly property var names: ["selectedProvince", "selectedCity", "selectedCounty", "selectedTown"]
        readonly property var levels: [provinces, cities, counties, towns]
        // The first level the layer lets the user choose.
        readonly property int firstShown: GlobalModel.orglayer >= 7 ? 0 : GlobalModel.orglayer >= 4 ? 7 - GlobalModel.orglayer : 4

        function setLevel(level, name, value) {
            control[internal.names[level]] = name
            control[internal.names[level] + "Value"] = value
        }

        // Chooses an entry of `level` and empties the levels below, lists included.
        function choose(level, name, value) {
            internal.setLevel(level, name, value)
            for (let below = level + 1; below < 4; ++below) {
                internal.setLevel(below, "", "")
                internal.levels[below].clear()
            }
        }

        function rebuildCurrent() {
            const fields = []
            for (const name of internal.names)
                fields.push(control[name], control[name + "Value"])
            control.current = fields.join("|")
        }

        function pick(level, entry) {
            internal.choose(level, entry.text, entry.value)
            if (level < 3)
                internal.levels[level + 1].load({ orgId: entry.value })
            else
                popup.close()
            internal.rebuildCurrent()
            control.accepted()
        }

        function entries(list) {
            return list.map(org => ({ text: org.orgName, value: org.orgId }))
        }
    }

    ListQuery {
        id: provinces

        url: GlobalModel.getProvincelist
        failureText: "获取省份数据失败:"
    }

    ListQuery {
        id: cities

        url: GlobalModel.getChildlist
        failureText: "获取城市数据失败:"
    }

    ListQuery {
        id: counties

        url: GlobalModel.getChildlist
        failureText: "获取区县数据失败:"
    }

    ListQuery {
        id: towns

        url: GlobalModel.getChildlist
        failureText: "获取乡镇数据失败:"
    }

    PickerPopup {
        id: popup

        button: control
        preferredWidth: 480
        preferredHeight: 340
        padding: 0

        contentItem: RowLayout {
            spacing: 0

            Repeater {
                model: 4 - internal.firstShown

                RowLayout {
                    id: column

                    objectName: "organizationColumn"
                    required property int index
                    readonly property alias entries: entryList
                    readonly property int level: internal.firstShown + column.index

                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.preferredWidth: 1
                    spacing: 0

                    Rectangle {
                        Layout.fillHeight: true
                        implicitWidth: 1
                        visible: column.index > 0
                        color: FluTheme.dividerColor
                    }

                    ListView {
                        id: entryList

                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        clip: true
                        boundsBehavior: Flickable.StopAtBounds
                        model: internal.entries(internal.levels[column.level].list)

                        delegate: Rectangle {
                            id: entry

                            required property var modelData
                            readonly property bool chosen: control[internal.names[column.level] + "Value"] === entry.modelData.value

                            objectName: "organizationEntry"
                            width: ListView.view.width
                            height: 38
                            color: entry.chosen ? FluTheme.primaryColor : entryArea.containsMouse ? FluTheme.itemHoverColor : "transparent"

                            FluText {
                                anchors.fill: parent
                                anchors.leftMargin: 10
                                anchors.rightMargin: 6
                                verticalAlignment: Text.AlignVCenter
                                text: entry.modelData.text
                                elide: Text.ElideRight
                                textColor: entry.chosen ? FluTheme.textOnAccentColor : FluTheme.fontPrimaryColor
                            }

                            MouseArea {
                                id: entryArea

                                anchors.fill: parent
                                hoverEnabled: true
                                onClicked: internal.pick(column.level, entry.modelData)
                            }
                        }
                    }
                }
            }
        }
    }
}
