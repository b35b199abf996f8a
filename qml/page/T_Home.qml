import QtQuick
import QtQuick.Layouts
import FluentUI
import "qrc:/qml/global"
import "qrc:/qml/component"

// The first screen: the platform's web systems and apps on tiles over the header picture,
// then every video module as a card that opens its screen.
ScrollablePage {
    id: page

    objectName: "homePage"
    launchMode: FluPageType.SingleTask
    animationEnabled: false
    header: null
    padding: 0
    spacing: 0

    HomeHeader {
        objectName: "homeHeader"
        Layout.fillWidth: true
    }

    ModuleSection {
        objectName: "entSection"
        Layout.fillWidth: true
        Layout.topMargin: 10
        title: qsTr("企业视频")
        items: ItemsOriginal.get_ent_moduleData()
    }

    ModuleSection {
        objectName: "orgSection"
        Layout.fillWidth: true
        Layout.topMargin: 10
        Layout.bottomMargin: 20
        title: qsTr("监管视频")
        items: ItemsOriginal.get_org_moduleData()
    }
}
