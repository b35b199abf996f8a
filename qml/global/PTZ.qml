pragma Singleton

import QtQuick

// Codes of the live player's pan-tilt-zoom calls: a direction and what to do with it.
QtObject {
    readonly property int ptzUp: 0
    readonly property int ptzDown: 1
    readonly property int ptzLeft: 2
    readonly property int ptzRight: 3
    readonly property int ptzUpLeft: 4
    readonly property int ptzUpRight: 5
    readonly property int ptzDownLeft: 6
    readonly property int ptzDownRight: 7
    readonly property int ptzZoomIn: 8
    readonly property int ptzZoomOut: 9
    readonly property int ptzFocusNear: 10
    readonly property int ptzFocusFar: 11
    readonly property int ptzApertureAdd: 12
    readonly property int ptzApertureDec: 13
    readonly property int ptzAuto: 14

    readonly property int ptzActionStart: 0
    readonly property int ptzActionStop: 1
    readonly property int ptzActionAuto: 2
}
