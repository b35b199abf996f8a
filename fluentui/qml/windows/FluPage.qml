import QtQuick
import FluentUI

// A page shown by a navigation view or a FluLoader. Its window is `Window.window`.
Item {
    id: control

    property string title: ""
    property int launchMode: FluPageType.Standard
    property bool animationEnabled: FluTheme.animationEnabled
    property Component header: defaultHeader
    // Space between the page's edge and its header and content.
    property real padding: 0
    property real leftPadding: control.padding
    property real rightPadding: control.padding
    property real topPadding: control.padding
    property real bottomPadding: control.padding
    readonly property real headerHeight: headerLoader.item ? headerLoader.height : 0
    default property alias content: container.data

    // The page became the one shown (also on every return under a stacking view).
    signal activated()

    Component.onCompleted: Qt.callLater(internal.enter)

    QtObject {
        id: internal

        function enter() {
            if (control.animationEnabled && FluTheme.animationEnabled)
                entry.start()
            control.activated()
        }
    }

    Component {
        id: defaultHeader

        FluText {
            text: control.title
            font: FluTextStyle.Title
            visible: control.title !== ""
            height: visible ? implicitHeight + 12 : 0
        }
    }

    Loader {
        id: headerLoader

        x: control.leftPadding
        y: control.topPadding
        width: parent.width - control.leftPadding - control.rightPadding
        sourceComponent: control.header
    }

    Item {
        id: container

        anchors.fill: parent
        anchors.leftMargin: control.leftPadding
        anchors.rightMargin: control.rightPadding
        anchors.topMargin: control.topPadding + control.headerHeight
        anchors.bottomMargin: control.bottomPadding
        transform: Translate { id: shift }
    }

    ParallelAnimation {
        id: entry

        NumberAnimation { target: container; property: "opacity"; from: 0; to: 1; duration: 167 }
        NumberAnimation { target: shift; property: "y"; from: 40; to: 0; duration: 300; easing.type: Easing.OutCubic }
    }
}
