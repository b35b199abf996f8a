import QtQuick
import FluentUI
import "qrc:/qml/global"

// The home page's head: the header picture fading into the page, the product's name and
// a sideways list of tiles for the platform's web systems and apps.
Item {
    id: control

    // The page's own colour, which the picture fades into.
    readonly property color pageColor: FluTheme.dark ? Qt.rgba(32 / 255, 32 / 255, 32 / 255, 1) : "white"
    readonly property var tiles: [
        { icon: "qrc:/res/image/company.png", title: GlobalModel.companyName, desc: GlobalModel.companySlogan,
          url: GlobalModel.companyUrl },
        { icon: "qrc:/res/image/tvo_image.png", title: qsTr("监管端系统"), desc: qsTr("Kelmora-监管WEB端"),
          url: GlobalModel.supervisionWebUrl },
        { icon: "qrc:/res/image/qel_image.png", title: qsTr("企业端系统"), desc: qsTr("Kelmora-企业WEB端"),
          url: GlobalModel.enterpriseWebUrl },
        { icon: "qrc:/res/image/tvo_app.png", title: qsTr("监管端系统APP"), desc: qsTr("Kelmora-监管APP端"),
          url: GlobalModel.supervisionAppUrl },
        { icon: "qrc:/res/image/qel_app.png", title: qsTr("企业端系统APP"), desc: qsTr("Kelmora-企业APP端"),
          url: GlobalModel.enterpriseAppUrl }
    ]

    implicitHeight: 320

    // The picture and its fade, without the tiles: what the tiles blur behind them.
    FluClip {
        id: picture

        anchors.fill: parent
        anchors.margins: 1
        anchors.bottomMargin: 0
        radius: 5

        Image {
            anchors.fill: parent
            source: "qrc:/res/image/bg_home_header.png"
            fillMode: Image.PreserveAspectCrop
            verticalAlignment: Image.AlignTop
            sourceSize: Qt.size(960, 640)
        }

        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                GradientStop { position: 0.8; color: Qt.rgba(control.pageColor.r, control.pageColor.g, control.pageColor.b, 0) }
                GradientStop { position: 1.0; color: control.pageColor }
            }
        }
    }

    FluText {
        x: 20
        y: 20
        text: GlobalModel.systemName
        font: FluTextStyle.TitleLarge
        textColor: "white"
        style: Text.Raised
        styleColor: Qt.rgba(0, 0, 0, 0.25)
    }

    ListView {
        id: tileList

        objectName: "tileList"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 240
        orientation: ListView.Horizontal
        spacing: 16
        leftMargin: 20
        rightMargin: 20
        topMargin: 6
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: control.tiles

        delegate: HomeTile {
            id: tile

            required property var modelData

            objectName: "homeTile"
            icon: tile.modelData.icon
            title: tile.modelData.title
            desc: tile.modelData.desc
            url: tile.modelData.url
            backdrop: picture
            list: tileList
        }
    }
}
