import QtQuick
import FluentUI

// A page shown by a navigation view or a FluLoader. Its window is `Window.window`.
Item {
    id: control

    property string title: ""
    property int launchMode: FluPageType.Standard
    property bool animationEnabled: FluTheme.animationEnabled
    property Component header: defaultHeader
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

        width: parent.width
        sourceComponent: control.header
    }

    Item {
        id: container

        anchors.fill: parent
        anchors.topMargin: control.headerHeight
        transform: Translate { id: shift }
    }

    ParallelAnimation {
        id: entry

        NumberAnimation { target: container; property: "opacity"; from: 0; to: 1; duration: 167 }
        NumberAnimation { target: shift; property: "y"; from: 40; to: 0; duration: 300; easing.type: Easing.OutCubic }
    }
}
