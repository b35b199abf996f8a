import QtQuick
import FluentUI

// A page that reports its destruction, so tests can see NoStack drop it.
FluPage {
    id: page

    title: "页面"
    animationEnabled: false

    Component.onDestruction: FluEventBus.post("testPageDestroyed", { title: page.title })
}
