import QtQuick
import FluentUI
import "qrc:/qml/global"

// A video module of the navigation pane as a card: a click opens its screen there.
Rectangle {
    id: control

    // The FluPaneItem the card stands for.
    property var item: null

    width: 300
    height: 100
    radius: 8
    color: area.pressed ? FluTheme.controlPressColor : area.containsMouse ? FluTheme.controlHoverColor
                                                                           : FluTheme.controlColor
    border.width: 1
    border.color: area.containsMouse ? FluTheme.controlBorderColor : FluTheme.dividerColor

    Image {
        id: picture

        x: 20
        anchors.verticalCenter: parent.verticalCenter
        width: 40
        height: 40
        source: control.item ? "qrc:/res/image/control/" + control.item.extra.image : ""
        sourceSize: Qt.size(80, 80)
    }

    Column {
        anchors.left: picture.right
        anchors.leftMargin: 16
        anchors.right: parent.right
        anchors.rightMargin: 28
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4

        FluText {
            width: parent.width
            text: control.item ? control.item.title : ""
            font: FluTextStyle.BodyStrong
            elide: Text.ElideRight
        }

        FluText {
            width: parent.width
            text: control.item ? control.item.extra.desc : ""
            font: FluTextStyle.Caption
            textColor: FluTheme.fontSecondaryColor
            wrapMode: Text.WrapAnywhere
            maximumLineCount: 2
            elide: Text.ElideRight
        }
    }

    Rectangle {
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 10
        width: 12
        height: 12
        radius: 6
        color: FluTheme.primaryColor
    }

    MouseArea {
        id: area

        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: ItemsOriginal.startPageByItem(control.item)
    }
}
