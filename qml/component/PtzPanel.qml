import QtQuick
import QtQuick.Layouts
import FluentUI
import "../global"

// Pan, tilt, zoom, focus and (where `showIris`) iris of the `target` pane. A move lasts
// while its button is held; it is stopped on release, and also when the target changes
// or the window loses the focus (the button may never hear its release then). While the
// panel has the keyboard focus, the arrow keys pan and tilt as their buttons do: held,
// the camera moves; let go, or the focus gone elsewhere, it stops.
Rectangle {
    id: control

    property var target: null
    property int currentSpeed: 4
    property int ptzDirection: 0
    property bool isCruising: false
    property bool expanded: true
    property bool showIris: false
    property bool closable: false
    // Over the video the surface lets the picture show through; the buttons stay solid.
    property real surfaceOpacity: 1
    // The camera window's focus row runs the other way round.
    property int focusMinusCode: PTZ.ptzFocusFar
    property int focusPlusCode: PTZ.ptzFocusNear
    readonly property int minimumSpeed: 1
    readonly property int maximumSpeed: 7

    signal closeRequested()

    function press(code) {
        control.release()
        if (!control.target)
            return
        control.ptzDirection = code
        internal.heldTarget = control.target
        control.target.ptzControl(code, PTZ.ptzActionStart, control.currentSpeed)
    }

    function release() {
        const pane = internal.heldTarget
        internal.heldTarget = null
        if (control.ptzDirection < 0)
            return
        if (pane)
            pane.ptzControl(control.ptzDirection, PTZ.ptzActionStop, control.currentSpeed)
        control.ptzDirection = -1
    }

    function toggleCruise() {
        control.isCruising = !control.isCruising
        if (control.target)
            control.target.ptzControl(PTZ.ptzAuto, control.isCruising ? PTZ.ptzActionStart : PTZ.ptzActionStop, 4)
    }

    implicitWidth: 250
    implicitHeight: control.expanded ? (control.showIris ? 345 : 310) : 40
    color: FluTheme.dark ? Qt.rgba(0.12, 0.12, 0.12, control.surfaceOpacity) : Qt.rgba(0.97, 0.97, 0.97, control.surfaceOpacity)
    clip: true
    onTargetChanged: control.release()
    onVisibleChanged: {
        if (!control.visible)
            control.release()
    }
    Component.onDestruction: control.release()
    activeFocusOnTab: true
    Keys.onPressed: event => internal.keyPressed(event)
    Keys.onReleased: event => internal.keyReleased(event)

    Connections {
        target: control.Window.window

        function onActiveChanged() {
            if (control.Window.window && !control.Window.window.active)
                control.release()
        }

        // A key let go elsewhere never reaches the panel.
        function onActiveFocusItemChanged() {
            const item = control.Window.window ? control.Window.window.activeFocusItem : null
            if (internal.heldKey !== 0 && !internal.holds(item))
                internal.letGoOfKey()
        }
    }

    QtObject {
        id: internal

        property var heldTarget: null
        property int heldKey: 0
        readonly property var keyCodes: ({ [Qt.Key_Up]: PTZ.ptzUp, [Qt.Key_Down]: PTZ.ptzDown, [Qt.Key_Left]: PTZ.ptzLeft,
                                           [Qt.Key_Right]: PTZ.ptzRight })

        function keyPressed(event) {
            const code = internal.keyCodes[event.key]
            if (code === undefined)
                return
            event.accepted = true
            if (event.isAutoRepeat || internal.heldKey === event.key)
                return
            internal.heldKey = event.key
            control.press(code)
        }

        function keyReleased(event) {
            if (internal.keyCodes[event.key] === undefined)
                return
            event.accepted = true
            if (!event.isAutoRepeat && event.key === internal.heldKey)
                internal.letGoOfKey()
        }

        // The panel or one of its buttons has `item`, the window's focus.
        function holds(item) {
            for (let at = item; at; at = at.parent) {
                if (at === control)
                    return true
            }
            return false
        }

        function letGoOfKey() {
            internal.heldKey = 0
            control.release()
        }
    }

    // A click on the panel gives it the keyboard.
    TapHandler {
        onTapped: control.forceActiveFocus()
    }

    // The panel's focus shows as a frame.
    Rectangle {
        anchors.fill: parent
        color: "transparent"
        border.width: control.activeFocus ? 2 : 0
        border.color: FluTheme.primaryColor
        radius: 4
    }

    RowLayout {
        id: header

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 12
        anchors.rightMargin: 6
        height: 40

        FluText {
            Layout.fillWidth: true
            text: qsTr("云台控制")
            font: FluTextStyle.BodyStrong
        }

        FluIconButton {
            objectName: "ptzFoldButton"
            iconSource: control.closable ? FluentIcons.ChromeClose : control.expanded ? FluentIcons.ChevronDown : FluentIcons.ChevronUp
            text: control.closable ? qsTr("关闭") : control.expanded ? qsTr("收起") : qsTr("展开")
            onClicked: control.closable ? control.closeRequested() : control.expanded = !control.expanded
        }
    }

    ColumnLayout {
        anchors.top: header.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 6
        visible: control.expanded

        // Eight directions around the cruise button.
        Item {
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 140
            Layout.preferredHeight: 140

            Repeater {
                model: [
                    { code: PTZ.ptzUpLeft, icon: FluentIcons.ArrowUpLeft, text: qsTr("左上"), row: 0, column: 0 },
                    { code: PTZ.ptzUp, icon: FluentIcons.Up, text: qsTr("上") + " (↑)", row: 0, column: 1 },
                    { code: PTZ.ptzUpRight, icon: FluentIcons.ArrowUpRight, text: qsTr("右上"), row: 0, column: 2 },
                    { code: PTZ.ptzLeft, icon: FluentIcons.Left, text: qsTr("左") + " (←)", row: 1, column: 0 },
                    { code: PTZ.ptzRight, icon: FluentIcons.Right, text: qsTr("右") + " (→)", row: 1, column: 2 },
                    { code: PTZ.ptzDownLeft, icon: FluentIcons.ArrowDownLeft, text: qsTr("左下"), row: 2, column: 0 },
                    { code: PTZ.ptzDown, icon: FluentIcons.Down, text: qsTr("下") + " (↓)", row: 2, column: 1 },
                    { code: PTZ.ptzDownRight, icon: FluentIcons.ArrowDownRight, text: qsTr("右下"), row: 2, column: 2 }
                ]

                delegate: PtzButton {
                    id: direction

                    required property var modelData

                    objectName: "ptz_" + direction.modelData.code
                    x: direction.modelData.column * 54
                    y: direction.modelData.row * 54
                    code: direction.modelData.code
                    iconSource: direction.modelData.icon
                    text: direction.modelData.text
                    onHeld: code => control.press(code)
                    onLetGo: control.release()
                }
            }

            FluIconButton {
                objectName: "cruiseButton"
                x: 54
                y: 54
                width: 32
                height: 32
                iconSource: control.isCruising ? FluentIcons.Pause : FluentIcons.Sync
                iconSize: 20
                text: control.isCruising ? qsTr("停止巡航") : qsTr("开始巡航")
                onClicked: control.toggleCruise()
            }
        }

        RowLayout {
            spacing: 8

            FluText {
                Layout.preferredWidth: 40
                text: qsTr("速度")
            }

            FluIconButton {
                objectName: "speedDownButton"
                iconSource: FluentIcons.Remove
                text: qsTr("减速")
                enabled: control.currentSpeed > control.minimumSpeed
                onClicked: control.currentSpeed = Math.max(control.minimumSpeed, control.currentSpeed - 1)
            }

            FluText {
                objectName: "speedText"
                Layout.preferredWidth: 32
                horizontalAlignment: Text.AlignHCenter
                text: control.currentSpeed
            }

            FluIconButton {
                objectName: "speedUpButton"
                iconSource: FluentIcons.Add
                text: qsTr("加速")
                enabled: control.currentSpeed < control.maximumSpeed
                onClicked: control.currentSpeed = Math.min(control.maximumSpeed, control.currentSpeed + 1)
            }
        }

        Repeater {
            model: [
                { name: qsTr("缩放"), key: "zoom", minus: PTZ.ptzZoomOut, plus: PTZ.ptzZoomIn, minusIcon: FluentIcons.ZoomOut, plusIcon: FluentIcons.ZoomIn },
                { name: qsTr("焦距"), key: "focus", minus: control.focusMinusCode, plus: control.focusPlusCode, minusIcon: FluentIcons.Remove, plusIcon: FluentIcons.Add },
                { name: qsTr("光圈"), key: "iris", minus: PTZ.ptzApertureDec, plus: PTZ.ptzApertureAdd, minusIcon: FluentIcons.Remove, plusIcon: FluentIcons.Add }
            ]

            delegate: RowLayout {
                id: row

                required property var modelData

                visible: row.modelData.key !== "iris" || control.showIris
                spacing: 8

                FluText {
                    Layout.preferredWidth: 40
                    text: row.modelData.name
                }

                PtzButton {
                    objectName: row.modelData.key + "MinusButton"
                    code: row.modelData.minus
                    iconSource: row.modelData.minusIcon
                    text: row.modelData.name + " -"
                    onHeld: code => control.press(code)
                    onLetGo: control.release()
                }

                Item { Layout.preferredWidth: 30 }

                PtzButton {
                    objectName: row.modelData.key + "PlusButton"
                    code: row.modelData.plus
                    iconSource: row.modelData.plusIcon
                    text: row.modelData.name + " +"
                    onHeld: code => control.press(code)
                    onLetGo: control.release()
                }
            }
        }
    }
}
