pragma Singleton

import QtQuick

// Where the panes of a multi-pane screen sit for each pane count, and how the loaded
// channels are cut into pages of one pane each.
QtObject {
    id: paneLayout

    readonly property var counts: [1, 4, 6, 8, 9, 16]
    readonly property int defaultCount: 8
    // The grid always holds this many panes; those at or above the count are hidden.
    readonly property int paneTotal: 16

    // Rows (and columns) of the grid.
    function gridSize(count) {
        switch (count) {
        case 1: return 1
        case 4: return 2
        case 6:
        case 9: return 3
        default: return 4
        }
    }

    // Rows and columns spanned by pane 0: the large pane of the 6 and 8 layouts.
    function firstSpan(count) {
        return count === 6 ? 2 : count === 8 ? 3 : 1
    }

    // { row, column, span } of a pane; the small panes fill the cells that pane 0 leaves,
    // row by row, so they run down the right and then along the bottom.
    function cell(index, count) {
        const span = paneLayout.firstSpan(count)
        if (index === 0)
            return { row: 0, column: 0, span: span }
        const size = paneLayout.gridSize(count)
        let left = index
        for (let row = 0; row < size; ++row) {
            for (let column = 0; column < size; ++column) {
                if (row < span && column < span)
                    continue
                if (--left === 0)
                    return { row: row, column: column, span: 1 }
            }
        }
        return { row: 0, column: 0, span: 0 }
    }

    function pageCount(rowCount, count) {
        return Math.max(1, Math.ceil(rowCount / count))
    }

    // The rows that page `page` (1-based) puts into panes 0, 1, 2, ...
    function pageRows(rows, page, count) {
        return rows.slice((page - 1) * count, Math.min(page * count, rows.length))
    }

    // The pane next to pane `index` in the direction (`rows`, `columns`), each -1, 0 or 1;
    // `index` itself at the grid's edge. A large pane is left across its whole span.
    function neighbour(index, count, rows, columns) {
        const from = paneLayout.cell(index, count)
        const row = from.row + (rows > 0 ? from.span : rows)
        const column = from.column + (columns > 0 ? from.span : columns)
        for (let i = 0; i < count; ++i) {
            const cell = paneLayout.cell(i, count)
            if (row >= cell.row && row < cell.row + cell.span && column >= cell.column && column < cell.column + cell.span)
                return i
        }
        return index
    }
}
