import QtQuick
import FluentUI
import "../component"
import "../Player"
import "../global"

// The authority's own cameras in turn, in random order unless the user picks the
// organization's. They have no recorder of their own to replay from here, so the panes
// offer no "回放".
LoopingPage {
    id: page

    loopMode: 1
    url: GlobalModel.getOrgCameraPage
    orderSidx: "CreateDate"
    orderText: qsTr("按机构顺序")
    showEnterprise: false
    argumentsOf: row => PlayerArguments.live("supervisionTour", row, row, page.isMainStream)
    paneComponent: Component {
        QPlayCamera {
            showPlaybackButton: false
        }
    }
}
