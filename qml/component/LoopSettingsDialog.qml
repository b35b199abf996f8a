import QtQuick
import QtQuick.Layouts
import FluentUI

// "轮询设置": the tour's order, interval and stream, edited on copies that only "确定"
// hands back; "取消" leaves the tour as it was.
FluContentDialog {
    id: control

    // How the first order reads: by enterprise or by organization.
    property string orderText: qsTr("按企业顺序")
    property int loopMode: 0
    property int loopInterval: 30
    property bool isMainStream: false

    signal applied(int loopMode, int loopInterval, bool isMainStream)

    function edit(loopMode, loopInterval, isMainStream) {
        control.loopMode = loopMode
        control.loopInterval = loopInterval
        control.isMainStream = isMainStream
        control.open()
    }

    objectName: "loopSettingsDialog"
    title: qsTr("轮询设置")
    implicitWidth: 400
    implicitHeight: 350
    onPositiveClicked: control.applied(control.loopMode, control.loopInterval, control.isMainStream)
    contentDelegate: Component {
        GridLayout {
            columns: 2
            rowSpacing: 16
            columnSpacing: 12

            // A choice clicked and then cancelled must not show the next time.
            Connections {
                target: control

                function onAboutToShow() {
                    modeChoice.currentIndex = control.loopMode
                    intervalBox.value = control.loopInterval
                    streamChoice.currentIndex = control.isMainStream ? 0 : 1
                }
            }

            FluText { text: qsTr("轮询模式:") }

            FluRadioButtons {
                id: modeChoice

                objectName: "loopModeChoice"
                orientation: Qt.Horizontal
                onCurrentIndexChanged: control.loopMode = modeChoice.currentIndex

                FluRadioButton { text: control.orderText }
                FluRadioButton { text: qsTr("随机播放") }
            }

            FluText { text: qsTr("轮询间隔(秒):") }

            FluSpinBox {
                id: intervalBox

                objectName: "loopIntervalBox"
                from: 20
                to: 120
                onValueModified: control.loopInterval = intervalBox.value
            }

            FluText { text: qsTr("码流:") }

            FluRadioButtons {
                id: streamChoice

                objectName: "loopStreamChoice"
                orientation: Qt.Horizontal
                onCurrentIndexChanged: control.isMainStream = streamChoice.currentIndex === 0

                FluRadioButton { text: qsTr("主码流") }
                FluRadioButton { text: qsTr("子码流") }
            }
        }
    }
}
