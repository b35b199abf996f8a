import QtQuick
import FluentUI

// A window opened by route that records what happened to it, in order.
FluWindow {
    id: window

    property var received: []
    property var events: []

    width: 320
    height: 200
    title: "routed"

    Component.onCompleted: window.events.push("completed:" + (window.visible ? "shown" : "hidden"))
    onInitArgument: argument => {
        window.received.push(argument)
        window.events.push("argument:" + (window.visible ? "shown" : "hidden"))
    }
    Component.onDestruction: FluEventBus.post("routedWindowDestroyed", { serial: window.received.length })
}
