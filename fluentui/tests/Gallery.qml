import QtQuick
import QtQuick.Layouts
import FluentUI

// Every component of the module on one window, for looking at the set in both themes.
FluWindow {
    id: window

    property alias dialog: dialog
    property alias table: table
    property alias menu: menu
    property alias combo: combo

    width: 1440
    height: 980
    title: "FluentUI 组件库"
    showDark: true
    showStayTop: true

    component Section: Column {
        property string heading

        spacing: 10

        FluText {
            text: parent.heading
            font: FluTextStyle.Subtitle
        }
    }

    component Card: FluFrame {
        padding: 16
    }

    FluObject {
        id: navItems

        FluPaneItem { title: "首页"; icon: FluentIcons.Home }
        FluPaneItemSeparator {}
        FluPaneItem { title: "实时视频"; icon: FluentIcons.ViewDashboard }
        FluPaneItem { title: "视频回放"; icon: FluentIcons.RotateCamera }
        FluPaneItem { title: "企业音箱"; icon: FluentIcons.SettingsDisplaySound }
        FluPaneItemExpander {
            title: "设备"
            icon: FluentIcons.Devices

            FluPaneItem { title: "视频服务器"; icon: FluentIcons.Devices }
            FluPaneItem { title: "企业摄像头"; icon: FluentIcons.Video }
        }
    }

    FluObject {
        id: navFooter

        FluPaneItemSeparator {}
        FluPaneItem { title: "系统设置"; icon: FluentIcons.Settings }
    }

    Component {
        id: stateCell

        FluText {
            horizontalAlignment: Text.AlignHCenter
            text: options.onLine ? "在线" : "离线"
            color: options.onLine ? "#4CAF50" : "#F44336"
        }
    }

    Component {
        id: actionCell

        Row {
            spacing: 4
            anchors.centerIn: parent

            FluIconButton { iconSource: FluentIcons.Video; text: "实时视频" }
            FluIconButton { iconSource: FluentIcons.History; text: "视频回放" }
            FluIconButton { iconSource: FluentIcons.Info; text: "通道信息" }
        }
    }

    FluMenu {
        id: menu

        x: 700
        y: 300
        width: 186

        FluMenuItem { text: "打开窗口"; iconSource: FluentIcons.OpenInNewWindow }
        FluMenuItem { text: "复制"; iconSource: FluentIcons.Copy }
        FluMenuSeparator {}
        FluMenuItem { text: "删除"; iconSource: FluentIcons.Delete }
    }

    FluContentDialog {
        id: dialog

        title: "退出"
        message: "您确定要退出程序吗？"
        buttonFlags: FluContentDialogType.NeutralButton | FluContentDialogType.NegativeButton | FluContentDialogType.PositiveButton
        neutralText: "最小化"
        negativeText: "取消"
        positiveText: "退出"
    }

    RowLayout {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 16

        FluFrame {
            Layout.preferredWidth: 230
            Layout.fillHeight: true
            padding: 0

            FluNavigationView {
                id: nav

                anchors.fill: parent
                displayMode: FluNavigationViewType.Open
                cellWidth: 170
                title: "视频监控"
                items: navItems
                footerItems: navFooter
                Component.onCompleted: nav.setCurrentIndex(1)
            }
        }

        GridLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            columns: 3
            columnSpacing: 16
            rowSpacing: 16

            Card {
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop

                Section {
                    heading: "按钮"

                    FluMenuBar {
                        FluMenu { title: "File"; FluMenuItem { text: "New..." } }
                        FluMenu { title: "Edit"; FluMenuItem { text: "Cut" } }
                        FluMenu { title: "Help"; FluMenuItem { text: "About" } }
                    }

                    Flow {
                        width: 310
                        spacing: 8

                        FluButton { text: "搜索" }
                        FluButton { text: "确定"; highlighted: true }
                        FluButton { text: "禁用"; enabled: false }
                        FluButton { text: "开始录音"; iconSource: FluentIcons.Microphone }
                        FluTextButton { text: "<上一页" }
                        FluToggleButton { text: "1"; checked: true }
                        FluToggleButton { text: "2" }
                        FluLoadingButton { text: "检查更新"; loading: true }
                    }

                    Row {
                        spacing: 4

                        Repeater {
                            model: [FluentIcons.ArrowUpLeft, FluentIcons.Up, FluentIcons.ArrowUpRight, FluentIcons.Sync,
                                FluentIcons.ZoomIn, FluentIcons.ZoomOut, FluentIcons.Screenshot, FluentIcons.Volume, FluentIcons.FullScreen]

                            FluIconButton {
                                required property int modelData

                                iconSource: modelData
                            }
                        }
                    }
                }
            }

            Card {
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop

                Section {
                    heading: "输入"

                    FluTextBox { width: 300; placeholderText: "请输入账号或手机号" }
                    FluTextBox { width: 300; placeholderText: "请输入关键字查询"; iconSource: FluentIcons.Search }
                    FluPasswordBox { width: 300; text: "secret" }
                    FluTextBox { width: 300; text: "只读的内容"; enabled: false }
                    FluMultilineTextBox { width: 300; height: 60; text: "多行文本\n第二行" }
                }
            }

            Card {
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop

                Section {
                    heading: "选择"

                    Row {
                        spacing: 8

                        FluComboBox { id: combo; width: 120; model: ["全部", "在线", "离线"]; currentIndex: 1 }
                        FluSpinBox { from: 20; to: 120; value: 30 }
                    }

                    FluSlider { width: 280; from: 0; to: 1; value: 0.6 }
                    Row {
                        spacing: 12

                        FluCheckBox { text: "使用系统应用栏"; checked: true }
                        FluCheckBox { text: "沉浸式" }
                    }
                    FluRadioButtons {
                        orientation: Qt.Horizontal
                        spacing: 12
                        currentIndex: 0

                        FluRadioButton { text: "主码流" }
                        FluRadioButton { text: "子码流" }
                    }
                    Row {
                        spacing: 12

                        FluToggleSwitch { text: "记住密码"; checked: true }
                        FluToggleSwitch { text: "动画" }
                    }
                }
            }

            Card {
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop

                Section {
                    heading: "进度与文字"

                    FluProgressBar { width: 300; indeterminate: true }
                    FluProgressBar { width: 300; indeterminate: false; value: 0.4 }
                    Row {
                        spacing: 16

                        FluProgressRing { width: 32; height: 32 }
                        FluProgressRing { width: 32; height: 32; indeterminate: false; value: 0.7 }
                        FluProgressRing { width: 20; height: 20 }
                    }
                    FluText { text: "Kelmora 标题"; font: FluTextStyle.Title }
                    FluText { text: "正文：实时播放烟花爆竹企业监控视频。" }
                    FluText { text: "说明文字 Caption"; font: FluTextStyle.Caption; color: FluColors.Grey120 }
                    FluText { text: "启动中..."; font.family: "宋体"; font.pixelSize: 16; color: "#4c4c4c" }
                }
            }

            Card {
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop

                Section {
                    heading: "图标与颜色"

                    Grid {
                        columns: 8
                        spacing: 10

                        Repeater {
                            model: [FluentIcons.Home, FluentIcons.ViewDashboard, FluentIcons.RotateCamera, FluentIcons.SettingsDisplaySound,
                                FluentIcons.Devices, FluentIcons.Video, FluentIcons.Video360, FluentIcons.Settings,
                                FluentIcons.Contact, FluentIcons.TVMonitorSelected, FluentIcons.TVMonitor, FluentIcons.OpenInNewWindow,
                                FluentIcons.Play, FluentIcons.Pause, FluentIcons.Delete, FluentIcons.Send]

                            FluIcon {
                                required property int modelData

                                iconSource: modelData
                                iconSize: 22
                            }
                        }
                    }

                    Row {
                        spacing: 6

                        FluColorPicker { width: 30; height: 30 }

                        Repeater {
                            model: [FluColors.Yellow, FluColors.Orange, FluColors.Red, FluColors.Magenta,
                                FluColors.Purple, FluColors.Blue, FluColors.Teal, FluColors.Green]

                            Rectangle {
                                required property var modelData

                                width: 30
                                height: 30
                                radius: 4
                                color: modelData.normal

                                FluIcon {
                                    anchors.centerIn: parent
                                    iconSource: FluentIcons.CheckMark
                                    iconColor: "#ffffff"
                                    visible: parent.modelData === FluColors.Blue
                                }
                            }
                        }
                    }
                }
            }

            Card {
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop

                Section {
                    heading: "容器与效果"

                    Row {
                        spacing: 12

                        Item {
                            width: 140
                            height: 110

                            FluShadow { radius: 5 }

                            FluClip {
                                anchors.fill: parent
                                radius: 5

                                Rectangle {
                                    anchors.fill: parent
                                    gradient: Gradient {
                                        GradientStop { position: 0; color: "#0078d4" }
                                        GradientStop { position: 1; color: "#00b7c3" }
                                    }
                                }

                                FluAcrylic {
                                    y: 60
                                    width: parent.width
                                    height: 50
                                    target: gradientSource
                                    targetRect: Qt.rect(0, 60, 140, 50)
                                }

                                FluText {
                                    x: 10
                                    y: 70
                                    text: "实时视频"
                                }
                            }

                            Rectangle {
                                id: gradientSource

                                width: 140
                                height: 110
                                visible: false
                                gradient: Gradient {
                                    GradientStop { position: 0; color: "#0078d4" }
                                    GradientStop { position: 1; color: "#00b7c3" }
                                }
                            }
                        }

                        FluExpander {
                            width: 180
                            headerText: "Source"
                            expanded: true
                            contentHeight: 60

                            FluText {
                                anchors.fill: parent
                                anchors.margins: 10
                                text: "FluButton {\n  text: \"确定\"\n}"
                                font.family: "monospace"
                                font.pixelSize: 12
                            }
                        }
                    }
                }
            }

            FluTableView {
                id: table

                Layout.columnSpan: 3
                Layout.fillWidth: true
                Layout.fillHeight: true
                startRowIndex: 31
                columnSource: [
                    { title: "名称", dataIndex: "name", width: 180, frozen: true },
                    { title: "序列号", dataIndex: "serial", width: 220 },
                    { title: "品牌", dataIndex: "brand", width: 120 },
                    { title: "状态", dataIndex: "state", width: 120 },
                    { title: "地址", dataIndex: "ip", width: 260 },
                    { title: "企业名称", dataIndex: "enterprise", width: 260 },
                    { title: "操作", dataIndex: "action", width: 140, frozen: true }
                ]
                Component.onCompleted: {
                    const rows = []
                    for (let i = 0; i < 5; ++i) {
                        rows.push({
                            _key: "nvr" + i,
                            _minimumHeight: 40,
                            name: "视频服务器 " + (i + 1),
                            serial: "DS-7816N-" + (1000 + i),
                            brand: i % 2 ? "大华" : "海康",
                            state: table.customItem(stateCell, { onLine: i !== 2 }),
                            ip: "127.0.0." + (11 + i) + ":8000",
                            enterprise: "浏阳花炮有限公司",
                            action: table.customItem(actionCell, {})
                        })
                    }
                    table.dataSource = rows
                    table.selectRow(1)
                }
            }
        }
    }
}
