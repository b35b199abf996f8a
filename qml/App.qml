import QtQuick
import FluentUI
import "qrc:/qml/global"

// The root: sets up the shared services and opens the first window. After a crash the
// relaunched program shows the crash window instead of splash and login.
FluLauncher {
    id: app

    readonly property var routes: ({
        "/": "qrc:/qml/window/MainWindow.qml",
        "/splash": "qrc:/qml/window/SplashScreen.qml",
        "/login": "qrc:/qml/window/LoginWindow.qml",
        "/hotload": "qrc:/qml/window/HotloadWindow.qml",
        "/crash": "qrc:/qml/window/CrashWindow.qml",
        "/singleTaskWindow": "qrc:/qml/window/SingleTaskWindow.qml",
        "/standardWindow": "qrc:/qml/window/StandardWindow.qml",
        "/singleInstanceWindow": "qrc:/qml/window/SingleInstanceWindow.qml",
        "/pageWindow": "qrc:/qml/window/PageWindow.qml",
        "/hotkey": "qrc:/qml/window/HotkeyWindow.qml",
        "/ChannelListWindow": "qrc:/qml/window/device/ChannelListWindow.qml",
        "/SendSound": "qrc:/qml/window/device/SendSound.qml",
        "/PlayCameraWindow": "qrc:/qml/window/play/PlayCameraWindow.qml",
        "/PlayDeviceWindow": "qrc:/qml/window/play/PlayDeviceWindow.qml",
        "/PlayBackWindow": "qrc:/qml/window/play/PlayBackWindow.qml",
        "/PlayOrgCameraWindow": "qrc:/qml/window/play/PlayOrgCameraWindow.qml",
        "/PlayOrgBackWindow": "qrc:/qml/window/play/PlayOrgBackWindow.qml"
    })

    // The first window for a command line: only a second argument can name a crash dump.
    function firstRoute(args) {
        const marker = "-crashed="
        if (args.length >= 2 && String(args[1]).startsWith(marker))
            return { route: "/crash", argument: { crashFilePath: String(args[1]).substring(marker.length) } }
        return { route: "/splash", argument: {} }
    }

    Component.onCompleted: {
        Network.openLog = false
        // Requests before the login still need a "Token" header; the backend expects a
        // placeholder of zeros rather than none.
        Network.setInterceptor(function(params) {
            params.addHeader("Token", GlobalModel.userToken !== "" ? GlobalModel.userToken : "0".repeat(21))
        })
        FluApp.init(app, TranslateHelper.current)
        FluApp.windowIcon = "qrc:/res/image/logo.png"
        FluApp.useSystemAppBar = SettingsHelper.getUseSystemAppBar()
        FluTheme.darkMode = SettingsHelper.getDarkMode()
        FluTheme.animationEnabled = true
        FluRouter.routes = app.routes
        const first = app.firstRoute(Qt.application.arguments)
        FluRouter.navigate(first.route, first.argument)
    }

    SettingsWriteBack {}
}
