import QtQuick
import QtQuick.Layouts
import FluentUI
import "qrc:/qml/global"

// Shown instead of the login after the program crashed and relaunched itself: where the
// dump went, and a way back in. Closing it ends the program.
FluWindow {
    id: window

    property string crashFilePath: ""

    width: 560
    height: 300
    fixSize: true
    showMinimize: false
    showMaximize: false
    title: GlobalModel.systemName
    closeListener: () => FluRouter.exit(0)

    onInitArgument: argument => window.crashFilePath = argument.crashFilePath || ""
    Component.onCompleted: window.moveWindowToDesktopCenter()

    ColumnLayout {
        anchors.centerIn: parent
        spacing: 12

        FluText {
            Layout.alignment: Qt.AlignHCenter
            text: qsTr("程序发生了意外错误")
            font: FluTextStyle.Subtitle
        }

        FluText {
            Layout.alignment: Qt.AlignHCenter
            Layout.maximumWidth: window.width - 40
            wrapMode: Text.WrapAnywhere
            text: qsTr("崩溃信息已保存到: %1").arg(window.crashFilePath)
        }

        FluText {
            Layout.alignment: Qt.AlignHCenter
            text: qsTr("版本 %1").arg(AppInfo.version)
        }

        Row {
            Layout.alignment: Qt.AlignHCenter
            spacing: 12

            FluButton {
                text: qsTr("重启程序")
                highlighted: true
                // The start-up code relaunches the program on this code.
                onClicked: FluRouter.exit(931)
            }

            FluButton {
                text: qsTr("退出")
                onClicked: FluRouter.exit(0)
            }
        }
    }
}
