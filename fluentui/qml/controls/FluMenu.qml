import QtQuick
import QtQuick.Templates as T
import FluentUI

// A context or drop-down menu. `contextItem` is whatever the menu was opened for
// (the navigation view sets the pane item there).
T.Menu {
    id: control

    property var contextItem: null

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset, contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset, contentHeight + topPadding + bottomPadding)
    padding: 4
    margins: 0
    overlap: 1

    delegate: FluMenuItem {}

    contentItem: ListView {
        implicitHeight: contentHeight
        model: control.contentModel
        interactive: Window.window ? contentHeight + control.topPadding + control.bottomPadding > Window.window.height : false
        clip: true
        currentIndex: control.currentIndex
    }

    background: Rectangle {
        implicitWidth: 160
        implicitHeight: 36
        color: FluTheme.popupColor
        radius: 8
        border.width: 1
        border.color: FluTheme.dividerColor

        FluShadow {
            radius: 8
        }
    }
}
