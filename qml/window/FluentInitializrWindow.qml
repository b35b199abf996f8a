import QtQuick
import QtQuick.Layouts
import Qt.labs.platform as Platform
import FluentUI

// Creates a starter project for a FluentUI application in a chosen folder. Errors keep
// the dialog open so the input can be corrected.
FluContentDialog {
    id: dialog

    property string name: ""
    property string folder: ""

    title: "FluentUI Initializr"
    width: 600
    height: 400
    autoClose: false
    negativeText: qsTr("Cancel")
    positiveText: qsTr("Create")
    onNegativeClicked: dialog.close()
    onPositiveClicked: {
        internal.waiting = true
        InitializrHelper.generate(dialog.name, dialog.folder)
    }

    contentDelegate: Component {
        GridLayout {
            columns: 3
            rowSpacing: 14
            columnSpacing: 10

            FluText {
                text: qsTr("Name")
            }

            FluTextBox {
                id: nameBox

                objectName: "nameBox"
                Layout.columnSpan: 2
                Layout.fillWidth: true
                text: dialog.name
                onTextEdited: dialog.name = nameBox.text
            }

            FluText {
                text: qsTr("Create In")
            }

            FluTextBox {
                id: folderBox

                objectName: "folderBox"
                Layout.fillWidth: true
                text: dialog.folder
                onTextEdited: dialog.folder = folderBox.text
            }

            FluButton {
                text: qsTr("Browse")
                onClicked: folderDialog.open()
            }
        }
    }

    QtObject {
        id: internal

        // Only this dialog's own requests are answered here.
        property bool waiting: false
    }

    Connections {
        target: InitializrHelper
        enabled: internal.waiting

        function onError(message) {
            internal.waiting = false
            dialog.contentItem.Window.window.showError(message)
        }

        // `path` names the project's CMakeLists.txt; the user wants the folder.
        function onSuccess(path) {
            internal.waiting = false
            const folder = path.replace(/\/CMakeLists\.txt$/, "")
            dialog.contentItem.Window.window.showSuccess(qsTr("Project created in %1").arg(folder), 4000)
            dialog.close()
        }
    }

    Platform.FolderDialog {
        id: folderDialog

        onAccepted: dialog.folder = FluTools.toLocalFile(folderDialog.folder)
    }
}
