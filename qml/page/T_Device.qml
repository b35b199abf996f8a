import QtQuick
import FluentUI
import "../component"
import "../global"

// The video servers (recorders) of the user's area, with their channels and live video.
RecordListPage {
    id: page

    // "enterprise:server", or the server alone.
    function titleOf(record) {
        return record.enterpriseName ? record.enterpriseName + ":" + record.name : record.name
    }

    title: qsTr("视频服务器")
    url: GlobalModel.getDevicePage
    sidx: "EnterpriseId"
    noSelectionText: qsTr("请先选择一个视频服务器")
    keyOf: record => record.nvrId
    rowOf: record => ({
        enterpriseName: record.enterpriseName,
        name: record.name,
        brand: page.browser.brand(record),
        ip: record.ip,
        port: record.port,
        lastHeart: CameraHelper.formatDateTime(record.lastHeart),
        onLine: page.browser.onlineState(record),
        sn: record.sn,
        createUserName: record.createUserName,
        createDate: CameraHelper.formatDateTime(record.createDate)
    })
    columns: [
        { title: qsTr("企业"), dataIndex: "enterpriseName", width: 250, minimumWidth: 200, maximumWidth: 400, frozen: true },
        { title: qsTr("名称"), dataIndex: "name", width: 250, minimumWidth: 200, maximumWidth: 400 },
        { title: qsTr("品牌"), dataIndex: "brand", width: 80, minimumWidth: 80 },
        { title: qsTr("IP"), dataIndex: "ip", width: 150 },
        { title: qsTr("端口号"), dataIndex: "port", width: 80, minimumWidth: 80 },
        { title: qsTr("最后心跳"), dataIndex: "lastHeart", width: 150 },
        { title: qsTr("状态"), dataIndex: "onLine", width: 100 },
        { title: qsTr("序列号"), dataIndex: "sn", width: 300 },
        { title: qsTr("建立人员"), dataIndex: "createUserName", width: 100 },
        { title: qsTr("建立时间"), dataIndex: "createDate", width: 150 }
    ]
    actions: [
        { text: qsTr("通道信息"), iconSource: FluentIcons.ViewDashboard, trigger: record => FluRouter.navigate("/ChannelListWindow", {
              title: qsTr("通道信息 - ") + page.titleOf(record), args: { nvrId: record.nvrId }, width: 900, height: 800 }) },
        { text: qsTr("实时视频"), iconSource: FluentIcons.Video, trigger: record => FluRouter.navigate("/PlayDeviceWindow", {
              title: qsTr("实时视频 - ") + page.titleOf(record), args: { nvrId: record.nvrId }, width: 1200, height: 800 }) }
    ]
}
