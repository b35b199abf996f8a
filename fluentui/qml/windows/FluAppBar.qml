import QtQuick
import QtQuick.Templates as T
import FluentUI

// The window's own title bar: icon and title, drag to move, double click to maximise,
// and the stay-on-top, dark-mode, minimise, maximise and close buttons.
Rectangle {
    id: control

    readonly property var window: control.Window.window
    readonly property bool inFluWindow: control.window !== null && control.window.launchMode !== undefined
    property string title: control.window ? control.window.title : ""
    property url icon: FluApp.windowIcon
    property bool showClose: control.inFluWindow ? control.window.showClose : true
    property bool showMinimize: control.inFluWindow ? control.window.showMinimize : true
    property bool showMaximize: control.inFluWindow ? control.window.showMaximize && !control.window.fixSize : true
    property bool showDark: control.inFluWindow ? control.window.showDark : false
    property bool showStayTop: control.inFluWindow ? control.window.showStayTop : false
    property color textColor: FluTheme.fontPrimaryColor
    // Replaces the plain close; the main window asks before quitting.
    property var closeClickListener: null
    // Replaces the plain theme switch; receives the button, the centre of a reveal.
    property var darkClickListener: null
    readonly property alias buttonDark: buttonDark

    component BarButton: T.AbstractButton {
        id: button

        property int iconSource: FluentIcons.None
        property color hoverColor: FluTheme.itemHoverColor
        property color pressColor: FluTheme.itemPressColor
        property color iconColor: control.textColor

        width: 46
        height: control.height
        hoverEnabled: true
        focusPolicy: Qt.NoFocus

        background: Rectangle {
            color: button.pressed ? button.pressColor : button.hovered ? button.hoverColor : "transparent"
        }

        contentItem: FluIcon {
            iconSource: button.iconSource
            iconSize: 14
            iconColor: button.iconColor
        }
    }

    height: 30
    color: "transparent"

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton
        onPressed: mouse => {
            const scene = mapToItem(null, mouse.x, mouse.y)
            if (control.window.isHitTestVisible(scene.x, scene.y)) {
                mouse.accepted = false
                return
            }
            control.window.startSystemMove()
        }
        onDoubleClicked: {
            if (control.showMaximize)
                control.window.toggleMaximized()
        }
    }

    Row {
        anchors.left: parent.left
        anchors.leftMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8

        Image {
            anchors.verticalCenter: parent.verticalCenter
            width: 18
            height: 18
            source: control.icon
            visible: control.icon.toString() !== ""
            sourceSize: Qt.size(36, 36)
        }

        FluText {
            anchors.verticalCenter: parent.verticalCenter
            text: control.title
            font: FluTextStyle.Caption
            textColor: control.textColor
        }
    }

    Row {
        anchors.right: parent.right
        height: parent.height

        BarButton {
            iconSource: FluentIcons.Pin
            visible: control.showStayTop
            iconColor: control.window && control.window.stayTop ? FluTheme.primaryColor : control.textColor
            onClicked: control.window.stayTop = !control.window.stayTop
        }

        BarButton {
            id: buttonDark

            objectName: "appBarDarkButton"
            iconSource: FluTheme.dark ? FluentIcons.Sunny : FluentIcons.ClearNight
            visible: control.showDark
            onClicked: {
                if (typeof control.darkClickListener === "function")
                    control.darkClickListener(buttonDark)
                else
                    FluTheme.darkMode = FluTheme.dark ? FluThemeType.Light : FluThemeType.Dark
            }
        }

        BarButton {
            iconSource: FluentIcons.ChromeMinimize
            visible: control.showMinimize
            onClicked: control.window.showMinimized()
        }

        BarButton {
            iconSource: control.window && control.window.visibility === Window.Maximized
                ? FluentIcons.ChromeRestore : FluentIcons.ChromeMaximize
            visible: control.showMaximize
            onClicked: control.window.toggleMaximized()
        }

        BarButton {
            objectName: "appBarCloseButton"
            iconSource: FluentIcons.ChromeClose
            visible: control.showClose
            hoverColor: "#c42b1c"
            pressColor: "#c83c2e"
            iconColor: hovered ? "#ffffff" : control.textColor
            onClicked: {
                if (typeof control.closeClickListener === "function")
                    control.closeClickListener()
                else
                    control.window.close()
            }
        }
    }
}
