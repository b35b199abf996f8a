pragma Singleton

import QtQuick

// Outside addresses (web pages, downloads) go to the system's browser; when none can take
// them the user is told so instead of the click doing nothing.
QtObject {
    id: link

    // `window` is the FluWindow that shows the error; returns whether the browser took it.
    function open(url, window) {
        if (Qt.openUrlExternally(url))
            return true
        if (window && typeof window.showError === "function")
            window.showError(qsTr("无法打开链接，请检查是否安装了浏览器: %1").arg(url), 4000)
        return false
    }
}
