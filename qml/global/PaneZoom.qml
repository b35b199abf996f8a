pragma Singleton

import QtQuick

// The digital zoom of a pane as a view on its picture: `scale` from 1 to 8 and the offset
// (`x`, `y`, zero or less) of the magnified picture in a pane of `size`. Every view these
// functions give keeps the picture covering the pane: it never leaves it.
QtObject {
    id: paneZoom

    readonly property real minimum: 1
    readonly property real maximum: 8
    readonly property var whole: ({ scale: 1, x: 0, y: 0 })

    // `factor` times the scale, the picture's point under `point` staying where it is.
    function zoomAt(view, point, factor, size) {
        const scale = Math.max(paneZoom.minimum, Math.min(paneZoom.maximum, view.scale * factor))
        const ratio = scale / view.scale
        return paneZoom.clamp({ scale: scale, x: point.x - (point.x - view.x) * ratio,
                                y: point.y - (point.y - view.y) * ratio }, size)
    }

    function panBy(view, dx, dy, size) {
        return paneZoom.clamp({ scale: view.scale, x: view.x + dx, y: view.y + dy }, size)
    }

    function clamp(view, size) {
        return { scale: view.scale, x: Math.max(size.width * (1 - view.scale), Math.min(0, view.x)),
                 y: Math.max(size.height * (1 - view.scale), Math.min(0, view.y)) }
    }
}
