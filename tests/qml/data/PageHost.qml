import QtQuick
import FluentUI

// A window showing one page document, as the navigation view or a page window would.
FluWindow {
    id: window

    property url url
    readonly property alias page: loader.item

    width: 1600
    height: 900
    title: "page host"

    FluLoader {
        id: loader

        anchors.fill: parent
        anchors.margins: 8
        animationEnabled: false
        url: window.url
    }
}
