import QtQuick
import FluentUI
import "../component"
import "../global"

// The enterprises' cameras, each to be watched live or played back.
RecordListPage {
    id: page

    function titleOf(record) {
        return (record.enterpriseName || "") + ":" + (record.channelName || "")
    }

    title: qsTr("企业摄像头")
    url: GlobalModel.getChannelPage
    sidx: "EnterpriseId,NvrId,Channel,ChannelName"
    showBrand: false
    keywordPlaceholder: qsTr("请输入名称、IP等关键字")
    noSelectionText: qsTr("请先选择一个摄像头")
    keyOf: record => record.cameraId
    rowOf: record => ({
        enterpriseName: record.enterpriseName,
        channelName: record.channelName,
        ip: record.ip,
        channel: record.channel,
        lastHeart: CameraHelper.formatDateTime(record.lastHeart),
        onLine: page.browser.onlineState(record)
    })
    columns: [
        { title: qsTr("企业"), dataIndex: "enterpriseName", width: 300, minimumWidth: 200, maximumWidth: 400, frozen: true },
        { title: qsTr("名称"), dataIndex: "channelName", width: 250, minimumWidth: 200, maximumWidth: 400 },
        { title: qsTr("IP"), dataIndex: "ip", width: 150 },
        { title: qsTr("通道"), dataIndex: "channel", width: 80, minimumWidth: 80 },
        { title: qsTr("最后心跳"), dataIndex: "lastHeart", width: 150 },
        { title: qsTr("状态"), dataIndex: "onLine", width: 100 }
    ]
    actions: [
        { text: qsTr("实时视频"), iconSource: FluentIcons.Video, trigger: record => FluRouter.navigate("/PlayCameraWindow", {
              title: qsTr("实时视频 - ") + page.titleOf(record), args: { cameraId: record.cameraId, nvrId: record.nvrId }, width: 1000, height: 580 }) },
        { text: qsTr("视频回放"), iconSource: FluentIcons.History, trigger: record => FluRouter.navigate("/PlayBackWindow", {
              title: qsTr("视频回放 - ") + page.titleOf(record), args: { cameraId: record.cameraId, nvrId: record.nvrId }, width: 1200, height: 700 }),
          unavailableFor: record => CameraHelper.replayUnavailableReason(record) }
    ]
}
