import QtQuick
import FluentUI

// Shown instead of the login after the program crashed and relaunched itself: the way
// to the dump, and a way back in. Closing it in any other way ends the program.
FluWindow {
    id: window

    property string crashFilePath: ""

    width: 300
    height: 400
    fixSize: true
    showMinimize: false
    stayTop: true
    title: "Friendly Reminder"
    closeListener: () => FluRouter.exit(0)

    // Says why nothing opens: the dump is gone, or no file manager takes the folder.
    function reportLogs() {
        if (!FluTools.exists(window.crashFilePath))
            window.showError(qsTr("The crash report no longer exists: %1").arg(window.crashFilePath), 5000)
        else if (!FluTools.showFileInFolder(window.crashFilePath))
            window.showError(qsTr("No file manager could show %1").arg(window.crashFilePath), 5000)
    }

    onInitArgument: argument => window.crashFilePath = argument.crashFilePath || ""
    Component.onCompleted: window.moveWindowToDesktopCenter()

    Image {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 40 - window.appBarHeight
        width: 270
        height: 142.5
        source: "qrc:/res/image/ic_crash.png"
        sourceSize: Qt.size(540, 285)
        fillMode: Image.PreserveAspectFit
    }

    FluText {
        x: 20
        y: 240 - window.appBarHeight
        width: parent.width - 40
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: qsTr("We apologize for the inconvenience caused by an unexpected error")
        font: FluTextStyle.Body
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 20
        spacing: 12

        FluButton {
            objectName: "reportButton"
            width: 128
            text: qsTr("Report Logs")
            onClicked: window.reportLogs()
        }

        FluButton {
            objectName: "restartButton"
            width: 128
            text: qsTr("Restart Program")
            highlighted: true
            // The start-up code relaunches the program on this code.
            onClicked: FluRouter.exit(931)
        }
    }
}
