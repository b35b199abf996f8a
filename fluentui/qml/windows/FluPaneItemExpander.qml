import QtQml
import FluentUI

// A titled group of pane items, folded open in the pane.
QtObject {
    readonly property string kind: "expander"
    property string key: FluTools.uuid()
    property string title: ""
    property int icon: FluentIcons.None
    property bool visible: true
    default property list<QtObject> children
}
