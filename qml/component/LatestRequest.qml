import QtQuick
import Norvale 1.0
import "../global"

// One kind of request of a screen, sent again and again (paging, searching, choosing):
// requests may overlap, and only the answer to the newest one counts. Older answers are
// dropped unread, so the screen never shows an older request's data over a newer one.
Item {
    id: control

    // The window's loading overlay stands while the newest request runs.
    property bool showsProgress: false
    readonly property bool busy: internal.running
    // The window that shows toasts and the loading overlay; none in a plain window.
    readonly property var feedback: control.Window.window && typeof control.Window.window.showLoading === "function"
                                    ? control.Window.window : null

    // The newest request's answer text, with the context it was sent with.
    signal answered(string result, var context)
    signal failed(int status, string errorString, string result)

    // An error toast in the window, where the window has toasts.
    function showError(text) {
        if (control.feedback)
            control.feedback.showError(text)
    }

    // The request on its way, if any, is no longer wanted: its answer is dropped unread.
    function forget() {
        ++internal.sequence
        internal.end()
    }

    function send(url, keys, context) {
        const callable = callableComponent.createObject(control, { sequence: ++internal.sequence, context: context })
        internal.begin()
        BackendApi.request("get", url, keys, callable, control)
    }

    visible: false
    // Requests still on their way when the screen goes are cancelled: nobody is left
    // to tell, but the window's loading overlay must not outlive the screen.
    Component.onDestruction: {
        internal.end()
        internal.gone = true
    }

    QtObject {
        id: internal

        property int sequence: 0
        property bool running: false
        property bool gone: false

        // The window that shows the overlay now, so the overlay goes from that window.
        property var overlaidWindow: null

        function begin() {
            if (!internal.running && control.showsProgress && control.feedback) {
                internal.overlaidWindow = control.feedback
                internal.overlaidWindow.showLoading(qsTr("加载中..."))
            }
            internal.running = true
        }

        function end() {
            if (internal.overlaidWindow)
                internal.overlaidWindow.hideLoading()
            internal.overlaidWindow = null
            internal.running = false
        }
    }

    Component {
        id: callableComponent

        NetworkCallable {
            id: callable

            property int sequence: 0
            property var context
            readonly property bool newest: callable.sequence === internal.sequence && !internal.gone

            onSuccess: result => {
                if (callable.newest)
                    control.answered(result, callable.context)
            }
            onError: (status, errorString, result) => {
                if (callable.newest)
                    control.failed(status, errorString, result)
            }
            onFinish: {
                if (callable.newest)
                    internal.end()
                callable.destroy()
            }
        }
    }
}
