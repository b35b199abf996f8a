import QtQuick
import QtQuick.Window
import FluentUI

// A top-level window of the module. Items inside reach it through the attached
// `Window.window` and call its functions (showInfo, showLoading, setResult, ...).
Window {
    id: window

    property int launchMode: FluWindowType.Standard
    property bool fitsAppBarWindows: false
    property bool useSystemAppBar: FluApp.useSystemAppBar
    property bool stayTop: false
    property bool fixSize: false
    property bool showClose: true
    property bool showMinimize: true
    property bool showMaximize: true
    property bool showDark: false
    property bool showStayTop: false
    property color backgroundColor: FluTheme.windowBackgroundColor
    // Called instead of closing, for a close from the app bar or from the system.
    property var closeListener: null
    property Item appBar: FluAppBar {}
    property string effect: "normal"
    readonly property var availableEffects: ["normal"]
    readonly property bool effective: false
    property real tintOpacity: 0.65
    property int blurRadius: 60
    readonly property bool appBarVisible: !window.useSystemAppBar
        && (window.showClose || window.showMinimize || window.showMaximize || window.showDark || window.showStayTop)
    readonly property real appBarHeight: window.appBarVisible && window.appBar ? window.appBar.height : 0
    // Where the toasts start; a window with a heading of its own moves them below it.
    property real toastTopMargin: window.appBarHeight + 16
    default property alias content: container.data

    signal initArgument(var argument)

    function showInfo(text, duration) {
        infoBar.show("info", text, duration)
    }

    function showSuccess(text, duration) {
        infoBar.show("success", text, duration)
    }

    function showError(text, duration) {
        infoBar.show("error", text, duration)
    }

    function showLoading(text) {
        loading.show(text === undefined ? qsTr("加载中...") : text)
    }

    function hideLoading() {
        loading.hide()
    }

    function setResult(data) {
        FluRouter.setResult(window, data)
    }

    function moveWindowToDesktopCenter() {
        const area = window.screen
        window.x = area.virtualX + Math.max(0, (area.width - window.width) / 2)
        window.y = area.virtualY + Math.max(0, (area.height - window.height) / 2)
    }

    // Lets `item` take clicks although the app bar lies over it.
    function setHitTestVisible(item) {
        if (item && internal.hitTestItems.indexOf(item) < 0)
            internal.hitTestItems.push(item)
    }

    function isHitTestVisible(x, y) {
        return internal.hitTestItems.some(item => {
            if (!item || !item.visible)
                return false
            const point = item.mapFromItem(null, x, y)
            return item.contains(point)
        })
    }

    function toggleMaximized() {
        if (window.visibility === Window.Maximized)
            window.showNormal()
        else
            window.showMaximized()
    }

    color: window.backgroundColor
    flags: Qt.Window
        | (window.useSystemAppBar ? 0 : Qt.FramelessWindowHint)
        | (window.stayTop ? Qt.WindowStaysOnTopHint : 0)
    maximumWidth: window.fixSize ? window.width : 16777215
    maximumHeight: window.fixSize ? window.height : 16777215

    onClosing: event => {
        if (typeof window.closeListener === "function") {
            event.accepted = false
            window.closeListener()
            return
        }
        FluRouter.removeWindow(window)
    }

    Component.onCompleted: {
        if (window.appBar) {
            window.appBar.parent = appBarHost
            window.appBar.width = Qt.binding(() => appBarHost.width)
        }
    }

    QtObject {
        id: internal

        property var hitTestItems: []
    }

    // Also painted inside the scene, so grabs of the content show the window's colour.
    Rectangle {
        anchors.fill: parent
        color: window.backgroundColor
        z: -1
    }

    Item {
        id: container

        anchors.fill: parent
        anchors.topMargin: window.fitsAppBarWindows ? 0 : window.appBarHeight
    }

    Item {
        id: appBarHost

        width: parent.width
        height: window.appBarHeight
        visible: window.appBarVisible
        z: 8
    }

    FluInfoBar {
        id: infoBar

        objectName: "infoBar"
        anchors.horizontalCenter: parent.horizontalCenter
        y: window.toastTopMargin
        z: 10
    }

    FluLoadingOverlay {
        id: loading

        objectName: "loadingOverlay"
        anchors.fill: parent
        z: 11
    }

    FluResizeFrame {
        anchors.fill: parent
        enabled: !window.useSystemAppBar && !window.fixSize
            && window.visibility !== Window.Maximized && window.visibility !== Window.FullScreen
        z: 12
    }
}
