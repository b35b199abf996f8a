import QtQuick
import QtQuick.Layouts
import FluentUI
import "../global"

// A page listing one kind of device record under the device search frame.
ContentPage {
    id: control

    property alias url: browser.url
    property alias sidx: browser.sidx
    property alias sord: browser.sord
    property alias columns: browser.columns
    property alias actions: browser.actions
    property alias actionsWidth: browser.actionsWidth
    property alias noSelectionText: browser.noSelectionText
    property alias rowOf: browser.rowOf
    property alias keyOf: browser.keyOf
    property alias showBrand: searchFrame.showBrand
    property alias showEnterprise: searchFrame.showEnterprise
    property alias keywordPlaceholder: searchFrame.keywordPlaceholder
    readonly property alias searchFrame: searchFrame
    readonly property alias browser: browser
    readonly property alias table: browser.table
    readonly property alias pager: browser.pager
    readonly property alias query: browser.query

    Component.onCompleted: browser.search()

    RecordBrowser {
        id: browser

        anchors.fill: parent
        filters: searchFrame.filters

        DeviceSearchFrame {
            id: searchFrame

            Layout.fillWidth: true
            busy: browser.busy
            onSearch: browser.search()
        }
    }
}
