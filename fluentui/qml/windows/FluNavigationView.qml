import QtQuick
import QtQuick.Templates as T
import FluentUI

// A pane of items beside the page area. Taps reach the items (`tap`), which push their page;
// the selection follows the page actually shown. Under NoStack each push destroys the
// previous page. The open pane is `cellWidth` plus the 48-px icon column wide.
Item {
    id: control

    property FluObject items: null
    property FluObject footerItems: null
    property int displayMode: FluNavigationViewType.Auto
    property int pageMode: FluNavigationViewType.NoStack
    property int cellWidth: 200
    property url logo
    property string title: ""
    property real topPadding: 0
    readonly property int compactWidth: 48
    readonly property int effectiveDisplayMode: control.displayMode !== FluNavigationViewType.Auto ? control.displayMode
        : control.width >= 1000 ? FluNavigationViewType.Open
        : control.width >= 640 ? FluNavigationViewType.Compact : FluNavigationViewType.Minimal
    readonly property bool paneOpen: control.effectiveDisplayMode === FluNavigationViewType.Open || internal.overlayOpen
    readonly property real paneWidth: pane.width
    readonly property var currentItem: internal.currentItem
    readonly property Item currentPage: pageLoader.item
    readonly property alias buttonMenu: buttonMenu
    readonly property alias buttonBack: buttonBack
    readonly property alias imageLogo: imageLogo

    // Shows `url` in the page area; the entry being tapped (or the one with that url) is selected.
    function push(url) {
        const item = internal.tapping !== null ? internal.tapping : internal.findByUrl(url)
        if (item)
            internal.select(item)
        internal.overlayOpen = false
        if (pageLoader.source.toString() !== url.toString())
            pageLoader.source = url
    }

    // Selects and taps the item, as a click on it would.
    function startPageByItem(item) {
        internal.tap(item, true)
    }

    function setCurrentIndex(index) {
        const all = internal.paneItems()
        if (index >= 0 && index < all.length)
            internal.tap(all[index], true)
    }

    function getCurrentIndex() {
        return internal.paneItems().indexOf(internal.currentItem)
    }

    function openMenu(item) {
        if (!item.menuDelegate)
            return
        const menu = item.menuDelegate.createObject(control, { contextItem: item })
        menu.closed.connect(() => menu.destroy())
        menu.popup()
    }

    function back() {
        if (internal.history.length < 2)
            return
        internal.history.pop()
        internal.tap(internal.history[internal.history.length - 1], false)
    }

    QtObject {
        id: internal

        property var tapping: null
        property var currentItem: null
        property var history: []
        property bool recordHistory: true
        property bool overlayOpen: false

        function tap(item, record) {
            const previous = internal.tapping
            internal.tapping = item
            internal.recordHistory = record
            item.tap()
            internal.tapping = previous
            internal.recordHistory = true
        }

        function select(item) {
            internal.currentItem = item
            if (internal.recordHistory && internal.history[internal.history.length - 1] !== item)
                internal.history = internal.history.concat([item])
        }

        function walk(object, out) {
            if (!object)
                return out
            for (let i = 0; i < object.children.length; ++i) {
                const entry = object.children[i]
                if (entry.kind === "paneItem")
                    out.push(entry)
                else if (entry.kind === "expander")
                    internal.walk(entry, out)
            }
            return out
        }

        function paneItems() {
            return internal.walk(control.footerItems, internal.walk(control.items, []))
        }

        function findByUrl(url) {
            const found = internal.paneItems().find(item => item.url.toString() === url.toString())
            return found === undefined ? null : found
        }
    }

    Item {
        id: header

        y: control.topPadding
        width: parent.width
        height: 40
        z: 3

        Row {
            anchors.left: parent.left
            anchors.leftMargin: 6
            anchors.verticalCenter: parent.verticalCenter
            spacing: 4

            FluIconButton {
                id: buttonBack

                width: 36
                height: 36
                iconSource: FluentIcons.Back
                iconSize: 14
                enabled: internal.history.length > 1
                text: qsTr("返回")
                onClicked: control.back()
            }

            FluIconButton {
                id: buttonMenu

                width: 36
                height: 36
                iconSource: FluentIcons.GlobalNavButton
                iconSize: 16
                visible: control.effectiveDisplayMode !== FluNavigationViewType.Open
                onClicked: internal.overlayOpen = !internal.overlayOpen
            }

            Image {
                id: imageLogo

                anchors.verticalCenter: parent.verticalCenter
                width: 20
                height: 20
                source: control.logo
                visible: control.logo.toString() !== ""
                sourceSize: Qt.size(40, 40)
                fillMode: Image.PreserveAspectFit
            }

            FluText {
                anchors.verticalCenter: parent.verticalCenter
                leftPadding: 6
                text: control.title
                font: FluTextStyle.Caption
            }
        }
    }

    Rectangle {
        id: pane

        y: header.y + header.height
        z: 2
        width: control.paneOpen ? control.cellWidth + control.compactWidth
             : control.effectiveDisplayMode === FluNavigationViewType.Compact ? control.compactWidth : 0
        height: parent.height - y
        clip: true
        color: internal.overlayOpen ? FluTheme.popupColor : "transparent"
        border.width: internal.overlayOpen ? 1 : 0
        border.color: FluTheme.dividerColor
        radius: internal.overlayOpen ? 8 : 0

        Behavior on width {
            enabled: FluTheme.animationEnabled
            NumberAnimation { duration: 167; easing.type: Easing.OutCubic }
        }

        Flickable {
            objectName: "paneItems"
            anchors.fill: parent
            anchors.margins: 4
            anchors.bottomMargin: footer.height + 4
            contentHeight: itemColumn.height
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            // While entries lie out of sight the bar stays, so nobody takes the pane for whole.
            T.ScrollBar.vertical: FluScrollBar {
                objectName: "paneScrollBar"
                policy: size < 1 ? T.ScrollBar.AlwaysOn : T.ScrollBar.AsNeeded
            }

            Column {
                id: itemColumn

                width: parent.width

                Repeater {
                    model: control.items ? control.items.children : []

                    FluPaneEntry {
                        required property var modelData

                        entry: modelData
                        view: control
                    }
                }
            }
        }

        Column {
            id: footer

            anchors.bottom: parent.bottom
            anchors.bottomMargin: 4
            x: 4
            width: parent.width - 8

            Repeater {
                model: control.footerItems ? control.footerItems.children : []

                FluPaneEntry {
                    required property var modelData

                    entry: modelData
                    view: control
                }
            }
        }
    }

    MouseArea {
        anchors.fill: parent
        visible: internal.overlayOpen
        z: 1
        onClicked: internal.overlayOpen = false
    }

    Item {
        id: pageArea

        x: control.effectiveDisplayMode === FluNavigationViewType.Open ? pane.width
         : control.effectiveDisplayMode === FluNavigationViewType.Compact ? control.compactWidth : 0
        y: header.y + header.height
        width: parent.width - x
        height: parent.height - y

        Loader {
            id: pageLoader

            anchors.fill: parent
            anchors.margins: 4
            anchors.leftMargin: 0
        }
    }
}
