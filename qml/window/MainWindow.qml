import QtQuick
import QtQuick.Window
import FluentUI
import Norvale 1.0
import "qrc:/qml/global"

// The program's own window: the navigation pane with every screen. It owns the
// program's life; hidden, only the tray icon remains.
FluWindow {
    id: window

    width: Screen.width * 0.95
    height: Screen.height * 0.9
    minimumWidth: 800
    minimumHeight: 600
    launchMode: FluWindowType.SingleTask
    fitsAppBarWindows: true
    title: qsTr("首页")
    closeListener: () => exitDialog.open()
    // The navigation view's header shows the logo and name in the bar's place.
    appBar: FluAppBar {
        height: 30
        title: ""
        icon: ""
        showDark: true
        closeClickListener: () => exitDialog.open()
        darkClickListener: button => window.switchDarkMode(button)
    }

    // A loud check (from the settings page) also says when nothing is to be done.
    function checkUpdate(loud) {
        internal.loudCheck = loud
        BackendApi.request("get", GlobalModel.updateApi, {}, updateCallable, window)
    }

    function switchDarkMode(button) {
        const mode = FluTheme.dark ? FluThemeType.Light : FluThemeType.Dark
        if (!FluTheme.animationEnabled || FluTools.isMacos()) {
            FluTheme.darkMode = mode
            return
        }
        const center = button.mapToItem(window.contentItem, button.width / 2, button.height / 2)
        const radius = Math.max(Math.hypot(center.x, center.y),
                                Math.hypot(window.width - center.x, center.y),
                                Math.hypot(center.x, window.height - center.y),
                                Math.hypot(window.width - center.x, window.height - center.y))
        const reveal = revealComponent.createObject(window.contentItem, { darkToLight: FluTheme.dark })
        reveal.imageChanged.connect(() => FluTheme.darkMode = mode)
        reveal.animationFinished.connect(() => reveal.destroy())
        reveal.start(window.width * Screen.devicePixelRatio, window.height * Screen.devicePixelRatio,
                     Qt.point(center.x, center.y), radius)
    }

    Component.onCompleted: {
        window.showMaximized()
        window.checkUpdate(false)
    }
    Component.onDestruction: FluRouter.exit()

    QtObject {
        id: internal

        property bool loudCheck: false
    }

    FluEvent {
        name: "checkUpdate"
        onTriggered: window.checkUpdate(true)
    }

    NetworkCallable {
        id: updateCallable

        onSuccess: result => {
            let answer
            try {
                answer = JSON.parse(result)
            } catch (error) {
                console.debug("update check answer is not JSON:", error.message)
                return
            }
            if (!answer || Number(answer.code) !== 200 || !answer.data)
                return
            // Any other version is offered, an older one too: the platform names the one to run.
            if (answer.data.version !== AppInfo.version) {
                updateDialog.newVersion = answer.data.version
                updateDialog.body = answer.data.body ?? ""
                updateDialog.open()
            } else if (internal.loudCheck) {
                window.showInfo(qsTr("当前版本已是最新"))
            }
        }
        onError: (status, errorString) => {
            console.debug("update check failed:", status, errorString)
            if (internal.loudCheck)
                window.showError(qsTr("网络不正常"))
        }
        onFinish: FluEventBus.post("checkUpdateFinish", {})
    }

    Component {
        id: revealComponent

        CircularReveal {
            anchors.fill: parent
            target: window.contentItem
            z: 65535
        }
    }

    Component {
        id: paneItemMenu

        FluMenu {
            id: menu

            width: 186

            FluMenuItem {
                text: qsTr("打开窗口")
                onClicked: FluRouter.navigate("/pageWindow", { title: menu.contextItem.title, url: menu.contextItem.url })
            }
        }
    }

    FluNavigationView {
        id: navigationView

        objectName: "navigationView"
        anchors.fill: parent
        cellWidth: 120
        pageMode: FluNavigationViewType.NoStack
        items: ItemsOriginal
        footerItems: ItemsFooter
        displayMode: GlobalModel.displayMode
        logo: "qrc:/res/image/logo.png"
        title: qsTr("视频监控")
        topPadding: FluTools.isMacos() && !window.useSystemAppBar ? 20 : 0

        Component.onCompleted: {
            for (const items of [ItemsOriginal, ItemsFooter]) {
                items.navigationView = navigationView
                items.paneItemMenu = paneItemMenu
            }
            window.setHitTestVisible(navigationView.buttonMenu)
            window.setHitTestVisible(navigationView.buttonBack)
            window.setHitTestVisible(navigationView.imageLogo)
            navigationView.setCurrentIndex(0)
        }
    }

    FluentInitializrWindow {
        id: fluentInitializr

        objectName: "fluentInitializr"
    }

    FluContentDialog {
        id: exitDialog

        objectName: "exitDialog"
        title: qsTr("退出")
        message: qsTr("您确定要退出程序吗？")
        buttonFlags: FluContentDialogType.NeutralButton | FluContentDialogType.NegativeButton
            | FluContentDialogType.PositiveButton
        neutralText: qsTr("最小化")
        negativeText: qsTr("取消")
        positiveText: qsTr("退出")
        onNeutralClicked: {
            trayIcon.showMessage(qsTr("友情提醒"), qsTr("系统在托盘中处于隐藏状态，单击托盘以再次激活窗口"))
            hideTimer.start()
        }
        onPositiveClicked: FluRouter.exit(0)
    }

    FluContentDialog {
        id: updateDialog

        property string newVersion: ""
        property string body: ""

        objectName: "updateDialog"
        title: qsTr("升级提醒")
        message: qsTr("系统目前最新版本") + updateDialog.newVersion + qsTr(" -- 当前应用版本") + AppInfo.version
            + qsTr(" \n现在去下载新版本？\n\n更新内容: \n") + updateDialog.body
        // The notes come from the backend: shown as they are, never as markup.
        messageFormat: Text.PlainText
        negativeText: qsTr("取消")
        positiveText: qsTr("确定")
        onPositiveClicked: ExternalLink.open(GlobalModel.software_down, window)
    }

    // Lets the tray message show before the window goes.
    Timer {
        id: hideTimer

        interval: 150
        onTriggered: window.hide()
    }

    TrayIcon {
        id: trayIcon

        objectName: "trayIcon"
        visible: true
        icon: "qrc:/res/image/logo.png"
        toolTip: GlobalModel.systemName
        menuTexts: [qsTr("退出")]
        onMenuTriggered: FluRouter.exit(0)
        onClicked: {
            window.show()
            window.raise()
            window.requestActivate()
        }
    }
}
