pragma Singleton

import QtQuick
import FluentUI

// Below the screens: the settings, and the product's web page.
NavigationItems {
    id: items

    readonly property string aboutUrl: "https://www.kelmora.example/about"

    FluPaneItemSeparator {
        spacing: 10
        size: 1
    }

    FluPaneItem {
        title: qsTr("系统设置")
        icon: FluentIcons.Settings
        url: "qrc:/qml/page/T_Settings.qml"
        menuDelegate: items.paneItemMenu
        onTap: items.navigationView.push(url)
    }

    FluPaneItem {
        title: qsTr("关于我们")
        icon: FluentIcons.Contact
        onTap: ExternalLink.open(items.aboutUrl, items.navigationView ? items.navigationView.Window.window : null)
    }
}
