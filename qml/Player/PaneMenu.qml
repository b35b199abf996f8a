import QtQuick
import QtQml
import FluentUI

// A menu of a pane's commands: `entries` are PaneActions, or plain objects with `name`,
// `menuText`, `icon` and `run()` (a channel to play in a free pane).
FluMenu {
    id: control

    property var entries: []

    // The entry named `name`, or null: what a test clicks.
    function entry(name) {
        for (let i = 0; i < control.count; ++i) {
            if (control.itemAt(i).objectName === "menu_" + name)
                return control.itemAt(i)
        }
        return null
    }

    Instantiator {
        model: control.entries

        delegate: FluMenuItem {
            id: menuEntry

            required property var modelData

            objectName: "menu_" + menuEntry.modelData.name
            text: menuEntry.modelData.menuText
            iconSource: menuEntry.modelData.icon || FluentIcons.None
            showsState: menuEntry.modelData.hasState === true
            stateOn: menuEntry.modelData.on === true
            onTriggered: menuEntry.modelData.run()
        }

        onObjectAdded: (index, object) => control.insertItem(index, object)
        onObjectRemoved: (index, object) => control.removeItem(object)
    }
}
