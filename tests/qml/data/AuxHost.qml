import QtQuick
import FluentUI
import "qrc:/qml/window"
import "qrc:/qml/component"

// A window holding the small documents that live inside windows.
FluWindow {
    readonly property alias initializr: initializr
    readonly property alias codeExpander: codeExpander
    readonly property alias imageButton: imageButton

    width: 800
    height: 600

    FluentInitializrWindow {
        id: initializr
    }

    Column {
        anchors.fill: parent
        anchors.margins: 20
        spacing: 20

        CodeExpander {
            id: codeExpander

            width: parent.width
            expanded: true
            code: "FluTheme.darkMode = FluThemeType.Dark\nlet a = 1 < 2 && FluTools.isLinux()"
        }

        ImageButton {
            id: imageButton

            width: 40
            height: 40
            imageSource: "qrc:/res/image/logo.png"
        }
    }
}
