import QtQuick
import FluentUI
import "../component"
import "../global"

// The supervising authorities' own cameras, each its own recorder, to be watched live or
// played back. Their stream addresses carry the login: the password is never shown.
RecordListPage {
    id: page

    function windowArgument(prefix, record, width, height) {
        return { title: prefix + (record.channelName || ""), args: { cameraId: record.cameraId }, width: width, height: height }
    }

    title: qsTr("监控视频")
    url: GlobalModel.getOrgCameraPage
    sidx: "CreateDate"
    sord: "desc"
    showEnterprise: false
    keywordPlaceholder: qsTr("请输入名称、IP等关键字")
    noSelectionText: qsTr("请先选择一个摄像头")
    keyOf: record => record.cameraId
    rowOf: record => ({
        organizeName: record.organizeName,
        channelName: record.channelName,
        brand: page.browser.brand(record),
        ip: record.ip,
        rtspPort: record.rtspPort,
        mainStream: CameraHelper.maskRtspPassword(record.mainStream),
        subStream: CameraHelper.maskRtspPassword(record.subStream),
        lastHeart: CameraHelper.formatDateTime(record.lastHeart),
        onLine: page.browser.onlineState(record)
    })
    columns: [
        { title: qsTr("机构"), dataIndex: "organizeName", width: 300, minimumWidth: 200, maximumWidth: 400, frozen: true },
        { title: qsTr("名称"), dataIndex: "channelName", width: 250 },
        { title: qsTr("品牌"), dataIndex: "brand", width: 80, minimumWidth: 80 },
        { title: qsTr("IP"), dataIndex: "ip", width: 150 },
        { title: qsTr("端口"), dataIndex: "rtspPort", width: 80, minimumWidth: 80 },
        { title: qsTr("主码流"), dataIndex: "mainStream", width: 250, minimumWidth: 200, maximumWidth: 400 },
        { title: qsTr("子码流"), dataIndex: "subStream", width: 250, minimumWidth: 200, maximumWidth: 400 },
        { title: qsTr("最后心跳"), dataIndex: "lastHeart", width: 150 },
        { title: qsTr("状态"), dataIndex: "onLine", width: 100 }
    ]
    actions: [
        { text: qsTr("实时视频"), iconSource: FluentIcons.Video, trigger: record => FluRouter.navigate("/PlayOrgCameraWindow",
              page.windowArgument(qsTr("实时视频 - "), record, 1000, 580)) },
        { text: qsTr("视频回放"), iconSource: FluentIcons.History, trigger: record => FluRouter.navigate("/PlayOrgBackWindow",
              page.windowArgument(qsTr("视频回放 - "), record, 1200, 700)),
          unavailableFor: record => CameraHelper.replayUnavailableReason(record) }
    ]
}
