.pragma library

// The icon buttons a table draws in its rows' action cells for the action `text`.
function drawn(root, text) {
    const found = []
    const visit = item => {
        if (item.objectName === "rowAction" && item.modelData.text === text)
            found.push(item)
        for (let i = 0; i < item.children.length; ++i)
            visit(item.children[i])
    }
    visit(root)
    return found
}
