import QtQuick
import FluentUI
import "../component"
import "../global"

// The enterprises' sound boxes, each to be spoken through.
RecordListPage {
    id: page

    // The backend's `nvrId` of a sound box need not be its own, so the box is named by
    // its own id, or else by its address within its enterprise: "喊话" must reach the box
    // that was chosen.
    function soundBoxKey(record) {
        return record.id !== undefined && record.id !== null && record.id !== ""
            ? String(record.id) : (record.ip || "") + "@" + (record.enterpriseId || "")
    }

    function speak(record) {
        const name = record.name || ""
        FluRouter.navigate("/SendSound", {
            title: qsTr("喊话 - ") + (record.enterpriseName ? record.enterpriseName + ":" + name : name),
            args: { ip: record.ip, enterpriseId: record.enterpriseId },
            width: 600,
            height: 400
        })
    }

    title: qsTr("企业音箱")
    url: GlobalModel.getSoundPage
    sidx: "EnterpriseId"
    showBrand: false
    noSelectionText: qsTr("请先选择一个音箱")
    keyOf: record => page.soundBoxKey(record)
    rowOf: record => ({
        enterpriseName: record.enterpriseName,
        name: record.name,
        ip: record.ip,
        lastHeart: CameraHelper.formatDateTime(record.lastHeart),
        onLine: page.browser.onlineState(record)
    })
    columns: [
        { title: qsTr("企业"), dataIndex: "enterpriseName", width: 250, minimumWidth: 200, maximumWidth: 400, frozen: true },
        { title: qsTr("名称"), dataIndex: "name", width: 250, minimumWidth: 200, maximumWidth: 400 },
        { title: qsTr("IP"), dataIndex: "ip", width: 150 },
        { title: qsTr("最后心跳"), dataIndex: "lastHeart", width: 150 },
        { title: qsTr("状态"), dataIndex: "onLine", width: 100 }
    ]
    actionsWidth: 60
    actions: [{ text: qsTr("喊话"), iconSource: FluentIcons.Megaphone, trigger: record => page.speak(record) }]
}
