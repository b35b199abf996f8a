import QtQuick
import QtQuick.Controls
import QtQuick.Window

// Root document until the application windows land: a plain notice after a crash,
// otherwise a plain placeholder window.
Window {
    id: window

    readonly property var args: Qt.application.arguments
    readonly property bool crashed: window.args.length >= 2 && String(window.args[1]).startsWith("-crashed=")
    readonly property string dumpPath: window.crashed ? String(window.args[1]).substring("-crashed=".length) : ""

    width: 640
    height: 400
    visible: true
    title: Qt.application.displayName

    Column {
        anchors.centerIn: parent
        spacing: 12

        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            font.pixelSize: 20
            text: window.crashed ? qsTr("程序发生了意外错误") : Qt.application.displayName
        }
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: window.crashed
            text: qsTr("崩溃信息已保存到: %1").arg(window.dumpPath)
        }
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("版本 %1").arg(AppInfo.version)
        }
    }
}
