import QtQml
import FluentUI

// One entry of a navigation view. `kind` tells entries apart while walking a FluObject.
QtObject {
    readonly property string kind: "paneItem"
    property string key: FluTools.uuid()
    property string title: ""
    property int icon: FluentIcons.None
    property url url
    property var extra: ({})
    // Shown when the pointer rests on the entry; a folded pane shows the title without it.
    property string toolTip: ""
    // A Component of a FluMenu, opened on right-click with the item as its contextItem.
    property Component menuDelegate: null
    property bool visible: true

    signal tap()
}
