import QtQuick
import FluentUI

// A menu of a pane's commands: `entries` are PaneActions, or plain objects with `name`,
// `menuText`, `icon` and `run()` (a channel to play in a free pane). A list in a popup
// rather than a Menu, whose items cannot follow a changing list of entries.
FluPopup {
    id: control

    property var entries: []
    readonly property int count: list.count

    function popup(item, x, y) {
        const at = item.mapToItem(control.parent, x, y)
        control.x = at.x
        control.y = at.y
        control.open()
    }

    function itemAt(index) {
        return list.itemAtIndex(index)
    }

    // The entry named `name`, or null: what a test clicks.
    function entry(name) {
        for (let i = 0; i < list.count; ++i) {
            if (list.itemAtIndex(i) && list.itemAtIndex(i).objectName === "menu_" + name)
                return list.itemAtIndex(i)
        }
        return null
    }

    padding: 4
    // Kept inside the window, and scrolled where taller.
    margins: 0

    QtObject {
        id: internal

        property real widest: 0
    }

    contentItem: ListView {
        id: list

        implicitWidth: Math.max(160, internal.widest)
        implicitHeight: list.contentHeight
        model: control.entries
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        // Every entry is built at once, so that all can be measured and found.
        cacheBuffer: 10000

        delegate: FluMenuItem {
            id: menuEntry

            required property var modelData

            width: menuEntry.ListView.view.width
            objectName: "menu_" + menuEntry.modelData.name
            text: menuEntry.modelData.menuText
            iconSource: menuEntry.modelData.icon || FluentIcons.None
            showsState: menuEntry.modelData.hasState === true
            stateOn: menuEntry.modelData.on === true
            enabled: menuEntry.modelData.usable !== false
            Component.onCompleted: internal.widest = Math.max(internal.widest, menuEntry.implicitWidth)
            onClicked: {
                control.close()
                menuEntry.modelData.run()
            }
        }
    }
}
