import QtQuick
import QtQuick.Templates as T
import FluentUI

// A ring: spinning arc when indeterminate, otherwise the share of `value` in [from, to].
T.ProgressBar {
    id: control

    property color color: FluTheme.primaryColor
    property color backgroundColor: FluTheme.dark ? "#33ffffff" : "#22000000"
    property int strokeWidth: Math.max(2, Math.round(control.width / 10))

    implicitWidth: 40
    implicitHeight: 40
    indeterminate: true

    background: Item {}

    contentItem: Canvas {
        id: canvas

        readonly property real span: control.indeterminate ? 0.25 : control.position
        readonly property color arcColor: control.color
        readonly property color trackColor: control.backgroundColor

        onSpanChanged: canvas.requestPaint()
        onArcColorChanged: canvas.requestPaint()
        onTrackColorChanged: canvas.requestPaint()
        onWidthChanged: canvas.requestPaint()
        onPaint: {
            const ctx = canvas.getContext("2d")
            const r = Math.min(canvas.width, canvas.height) / 2 - control.strokeWidth / 2
            ctx.reset()
            ctx.lineWidth = control.strokeWidth
            ctx.lineCap = "round"
            ctx.strokeStyle = canvas.trackColor
            ctx.beginPath()
            ctx.arc(canvas.width / 2, canvas.height / 2, r, 0, 2 * Math.PI)
            ctx.stroke()
            if (canvas.span <= 0)
                return
            ctx.strokeStyle = canvas.arcColor
            ctx.beginPath()
            ctx.arc(canvas.width / 2, canvas.height / 2, r, -Math.PI / 2, -Math.PI / 2 + 2 * Math.PI * canvas.span)
            ctx.stroke()
        }

        RotationAnimator on rotation {
            running: control.indeterminate && control.visible
            from: 0
            to: 360
            duration: 1000
            loops: Animation.Infinite
        }
    }
}
