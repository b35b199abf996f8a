.pragma library

// The text of the newest toast a window shows, or "" while it shows none.
function lastIn(window) {
    const bar = window ? Array.from(window.contentItem.children).find(child => child.objectName === "infoBar") : null
    return bar && bar.children.length > 0 ? bar.children[bar.children.length - 1].text : ""
}
