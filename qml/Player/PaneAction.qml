import QtQuick

// One command of a pane. The pane declares it once; its chrome draws it as a tool bar
// button, in the compact bar or its overflow menu, and in the context menu.
QtObject {
    id: action

    // The full tool bar's button is `name` + "Button", the compact bar's "compact_" + `name`,
    // a menu's entry "menu_" + `name`.
    property string name: ""
    property int icon: 0
    // What a click does, as tool tip and menu text.
    property string text: ""
    // Where the full tool bar holds it: "left", "center", "right" or "title".
    property string group: "right"
    // Lower comes first where the compact bar has room for a few only.
    property int rank: 50
    property string shortcut: ""
    property bool available: true
    // Why the command cannot be given here, shown instead of it; empty while it can.
    property string unavailableReason: ""
    // An on/off state the menus show with a tick beside `stateText`.
    property bool hasState: false
    property bool on: false
    property string stateText: ""
    // Run at once instead of after the click handler has returned.
    property bool immediate: false
    readonly property bool usable: action.unavailableReason === ""
    readonly property string tip: !action.usable ? action.text + ": " + action.unavailableReason
                                  : action.shortcut === "" ? action.text : action.text + " (" + action.shortcut + ")"
    readonly property string menuText: action.hasState ? action.stateText : action.text

    signal triggered()

    function run() {
        if (!action.usable)
            return
        if (action.immediate)
            action.triggered()
        else
            Qt.callLater(() => action.triggered())
    }
}
