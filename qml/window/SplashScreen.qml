import QtQuick
import FluentUI
import "qrc:/qml/global"

// Shown for a moment while the program starts, then fades out into the login window.
FluWindow {
    id: window

    property int splashDuration: 1000

    width: 675
    // Tall enough for the bottom row: the logo ends at 425.
    height: 440
    fixSize: true
    stayTop: true
    useSystemAppBar: false
    showClose: false
    showMinimize: false
    showMaximize: false
    showDark: false
    showStayTop: false
    backgroundColor: "transparent"
    title: GlobalModel.systemName

    Behavior on opacity {
        NumberAnimation {
            duration: 500
            easing.type: Easing.InOutQuad
        }
    }

    Component.onCompleted: {
        window.moveWindowToDesktopCenter()
        timer.start()
    }

    Timer {
        id: timer

        interval: window.splashDuration
        onTriggered: {
            window.opacity = 0
            // The login window opens first, so the program never has no window at all.
            FluRouter.navigate("/login")
            window.close()
        }
    }

    Rectangle {
        objectName: "splashCard"
        anchors.fill: parent
        radius: 5
        color: "white"

        Image {
            x: 8
            y: 8
            width: 659
            height: 289
            fillMode: Image.PreserveAspectFit
            source: "qrc:/res/image/splash/SplashBackground.png"
        }

        Text {
            x: 12
            y: 299
            text: qsTr("启动中...")
            color: "#4c4c4c"
            font.pixelSize: 16
            font.family: "宋体"
        }

        FluProgressBar {
            x: 12
            y: 322
            width: 651
            height: 6
            indeterminate: true
            color: "#3B82F6"
            backgroundColor: "#60A5FA"
        }

        Image {
            x: 27
            y: 333
            width: 85
            height: 92
            fillMode: Image.PreserveAspectFit
            source: "qrc:/res/image/splash/logo.png"
        }

        Repeater {
            model: [
                { x: 159, y: 348, text: qsTr("烟花爆竹安全风险监测视频客户端") },
                { x: 159, y: 385, text: qsTr("版本 %1").arg(AppInfo.version) },
                { x: 440, y: 348, text: qsTr("Copyright © ORVA %1").arg(new Date().getFullYear()) }
            ]

            Text {
                required property var modelData

                x: modelData.x
                y: modelData.y
                text: modelData.text
                color: "#4c4c4c"
                font.pixelSize: 18
                font.family: "宋体"
            }
        }
    }
}
