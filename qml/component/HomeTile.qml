import QtQuick
import FluentUI
import "qrc:/qml/global"

// One link tile of the home page: frosted over the header picture, opens its address in
// the browser. The wheel over it moves the tile list sideways.
Item {
    id: control

    property url icon
    property string title: ""
    property string desc: ""
    property string url: ""
    // The header picture the acrylic blurs, and the list the tile lives in.
    property Item backdrop: null
    property ListView list: null

    width: 200
    height: 220

    function scrollSideways(delta) {
        const view = control.list
        const end = Math.max(0, view.contentWidth + view.leftMargin + view.rightMargin - view.width) - view.leftMargin
        view.contentX = Math.max(-view.leftMargin, Math.min(end, view.contentX - delta))
    }

    FluShadow {
        radius: 5
        elevation: area.containsMouse ? 8 : 5
    }

    FluClip {
        anchors.fill: parent
        radius: 5

        FluAcrylic {
            anchors.fill: parent
            target: control.backdrop
            // The list and the backdrop share a parent; the tile sits in the list's content.
            targetRect: Qt.rect(control.list.x + control.x - control.list.contentX - control.backdrop.x,
                                control.list.y + control.y - control.list.contentY - control.backdrop.y,
                                control.width, control.height)
            tintOpacity: FluTheme.dark ? 0.8 : 0.9
            blurRadius: 40
        }

        Rectangle {
            anchors.fill: parent
            color: area.pressed ? FluTheme.itemPressColor : area.containsMouse ? FluTheme.itemHoverColor : "transparent"
        }
    }

    Rectangle {
        anchors.fill: parent
        radius: 5
        color: "transparent"
        border.width: 1
        border.color: FluTheme.dark ? Qt.rgba(1, 1, 1, 0.08) : Qt.rgba(0, 0, 0, 0.06)
    }

    Column {
        x: 10
        y: 10
        width: parent.width - 20
        spacing: 8

        Image {
            width: 180
            height: 100
            source: control.icon
            sourceSize: Qt.size(360, 200)
            fillMode: Image.PreserveAspectFit
            smooth: true
        }

        FluText {
            width: parent.width
            text: control.title
            font: FluTextStyle.BodyStrong
            elide: Text.ElideRight
        }

        FluText {
            width: parent.width
            text: control.desc
            font.pixelSize: 12
            textColor: FluTheme.fontSecondaryColor
            wrapMode: Text.WrapAnywhere
            maximumLineCount: 3
            elide: Text.ElideRight
        }
    }

    FluIcon {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 10
        iconSource: FluentIcons.OpenInNewWindow
        iconSize: 15
        iconColor: FluTheme.primaryColor
    }

    MouseArea {
        id: area

        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: ExternalLink.open(control.url, control.Window.window)
        onWheel: wheel => control.scrollSideways(wheel.angleDelta.y !== 0 ? wheel.angleDelta.y : wheel.angleDelta.x)
    }
}
