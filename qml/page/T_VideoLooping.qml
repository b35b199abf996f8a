import QtQuick
import FluentUI
import "../component"
import "../global"

// The enterprises' cameras in turn, one screen of exactly the chosen pane count at a time.
LoopingPage {
    id: page

    url: GlobalModel.getloopChannelPage
    orderSidx: "EnterpriseId,NvrId,Channel,ChannelName"
    orderText: qsTr("按企业顺序")
    keepsAllPanes: false
    argumentsOf: row => PlayerArguments.live("enterpriseTour", row, row, page.isMainStream)
}
