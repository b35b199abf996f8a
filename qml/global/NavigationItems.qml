import QtQuick
import FluentUI

// What both navigation item singletons offer the main window and the pages that list
// or open screens.
FluObject {
    id: items

    property var navigationView: null
    property Component paneItemMenu: null

    // Module tiles of the enterprise video group, the most used first.
    function get_ent_moduleData() {
        return internal.moduleItems("ent_module").sort((a, b) => b.extra.order - a.extra.order)
    }

    function get_org_moduleData() {
        return internal.moduleItems("org_module")
    }

    function startPageByItem(data) {
        items.navigationView.startPageByItem(data)
    }

    function rename(item, newName) {
        if (newName && newName.trim().length > 0)
            item.title = newName
    }

    function getSearchData() {
        if (!items.navigationView)
            return undefined
        const found = []
        internal.walk(items.navigationView.items, "", found)
        internal.walk(items.navigationView.footerItems, "", found)
        return found.map(entry => ({ title: entry.title, key: entry.item.key }))
    }

    // Not a child: the children are the pane entries.
    readonly property QtObject internal: QtObject {
        id: internal

        // Pane items under `holder` with their search titles; an expander's items are
        // shown as "expander -> item".
        function walk(holder, prefix, found) {
            if (!holder)
                return found
            for (let i = 0; i < holder.children.length; ++i) {
                const entry = holder.children[i]
                if (entry.kind === "paneItem")
                    found.push({ title: prefix + entry.title, item: entry })
                else if (entry.kind === "expander")
                    internal.walk(entry, prefix + entry.title + " -> ", found)
            }
            return found
        }

        function moduleItems(flag) {
            if (!items.navigationView)
                return []
            const found = []
            internal.walk(items.navigationView.items, "", found)
            internal.walk(items.navigationView.footerItems, "", found)
            return found.map(entry => entry.item).filter(item => item.extra && item.extra[flag] === true)
        }
    }
}
