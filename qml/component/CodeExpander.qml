import QtQuick
import FluentUI

// An example's source under a folding header, FluentUI's names highlighted, with a
// button that copies the plain text.
FluExpander {
    id: control

    property string code: ""

    headerText: qsTr("Source")
    contentHeight: codeText.implicitHeight + 24

    QtObject {
        id: internal

        function escaped(text) {
            return text.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
        }

        // FluentUI's component and singleton names stand out in the theme colour.
        function highlighted(text, color) {
            return internal.escaped(text)
                .replace(/\b(Flu[A-Za-z]+)\b/g, '<span style="color:' + color + ';font-weight:bold">$1</span>')
                .replace(/\n/g, "<br>")
        }
    }

    TextEdit {
        id: codeText

        objectName: "codeText"
        x: 12
        y: 12
        width: parent.width - 24 - copyButton.width
        readOnly: true
        selectByMouse: true
        wrapMode: TextEdit.WrapAnywhere
        textFormat: TextEdit.RichText
        color: FluTheme.fontPrimaryColor
        selectionColor: FluTheme.primaryColor
        font.family: "monospace"
        font.pixelSize: 13
        text: internal.highlighted(control.code, FluTheme.primaryColor)
    }

    FluIconButton {
        id: copyButton

        objectName: "copyButton"
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 6
        iconSource: FluentIcons.Copy
        iconSize: 16
        text: qsTr("复制")
        onClicked: {
            FluTools.clipText(control.code)
            control.Window.window.showSuccess(qsTr("The Copy is Successful"))
        }
    }
}
