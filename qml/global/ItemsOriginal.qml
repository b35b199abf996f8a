pragma Singleton

import QtQuick
import FluentUI

// The navigation pane's screens, grouped: home; enterprise video; enterprise devices;
// supervision video. `extra` describes the tiles of the home page.
NavigationItems {
    id: items

    FluPaneItem {
        title: qsTr("首页")
        icon: FluentIcons.Home
        url: "qrc:/qml/page/T_Home.qml"
        menuDelegate: items.paneItemMenu
        onTap: items.navigationView.push(url)
    }

    FluPaneItemSeparator {
        spacing: 10
        size: 1
    }

    FluPaneItem {
        title: qsTr("实时视频")
        icon: FluentIcons.ViewDashboard
        url: "qrc:/qml/page/T_Live.qml"
        extra: ({ image: "AutomationProperties.png", order: 10, ent_module: true,
                  desc: qsTr("实时播放烟花爆竹企业监控视频.") })
        toolTip: extra.desc
        menuDelegate: items.paneItemMenu
        onTap: items.navigationView.push(url)
    }

    FluPaneItem {
        title: qsTr("视频回放")
        icon: FluentIcons.RotateCamera
        url: "qrc:/qml/page/T_PlayBack.qml"
        extra: ({ image: "TimePicker.png", order: 8, ent_module: true,
                  desc: qsTr("回放烟花爆竹企业监控视频.") })
        toolTip: extra.desc
        menuDelegate: items.paneItemMenu
        onTap: items.navigationView.push(url)
    }

    FluPaneItem {
        title: qsTr("视频轮询")
        icon: FluentIcons.ViewDashboard
        url: "qrc:/qml/page/T_VideoLooping.qml"
        extra: ({ image: "Grid.png", order: 6, ent_module: true,
                  desc: qsTr("轮询播放烟花爆竹企业监控视频.") })
        toolTip: extra.desc
        menuDelegate: items.paneItemMenu
        onTap: items.navigationView.push(url)
    }

    FluPaneItem {
        title: qsTr("企业音箱")
        icon: FluentIcons.SettingsDisplaySound
        url: "qrc:/qml/page/T_SoundBox.qml"
        extra: ({ image: "Sound.png", order: 1, ent_module: true,
                  desc: qsTr("对企业音箱进行喊话.") })
        toolTip: extra.desc
        menuDelegate: items.paneItemMenu
        onTap: items.navigationView.push(url)
    }

    FluPaneItemSeparator {
        spacing: 10
        size: 1
    }

    FluPaneItem {
        title: qsTr("视频服务器")
        icon: FluentIcons.Devices
        url: "qrc:/qml/page/T_Device.qml"
        extra: ({ image: "Flyout.png", order: 4, ent_module: true,
                  desc: qsTr("烟花爆竹企业视频服务设备.") })
        toolTip: extra.desc
        menuDelegate: items.paneItemMenu
        onTap: items.navigationView.push(url)
    }

    FluPaneItem {
        title: qsTr("企业摄像头")
        icon: FluentIcons.Video
        url: "qrc:/qml/page/T_Camera.qml"
        extra: ({ image: "MediaPlayerElement.png", order: 2, ent_module: true,
                  desc: qsTr("烟花爆竹企业监控设备头设备.") })
        toolTip: extra.desc
        menuDelegate: items.paneItemMenu
        onTap: items.navigationView.push(url)
    }

    FluPaneItemSeparator {
        spacing: 10
        size: 1
    }

    FluPaneItem {
        title: qsTr("监管视频")
        icon: FluentIcons.Video360
        url: "qrc:/qml/page/T_OrgCamera.qml"
        extra: ({ image: "AutomationProperties.png", order: 2, org_module: true,
                  desc: qsTr("烟花爆竹监管机构视频列表.") })
        toolTip: extra.desc
        menuDelegate: items.paneItemMenu
        onTap: items.navigationView.push(url)
    }

    FluPaneItem {
        title: qsTr("视频轮询")
        icon: FluentIcons.ViewDashboard
        url: "qrc:/qml/page/T_OrgCameraLooping.qml"
        extra: ({ image: "ItemsRepeater.png", order: 1, org_module: true,
                  desc: qsTr("轮询播放烟花爆竹监管机构视频.") })
        toolTip: extra.desc
        menuDelegate: items.paneItemMenu
        onTap: items.navigationView.push(url)
    }
}
