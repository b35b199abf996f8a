import QtQuick
import QtQuick.Window
import FluentUI
import Norvale 1.0
import "qrc:/qml/global"

// Signs the user in against the platform; on success the main window takes over and
// whoever opened this window gets the user record.
FluWindow {
    id: window

    width: Screen.width
    height: Screen.height
    minimumWidth: 800
    minimumHeight: 600
    fixSize: true
    stayTop: true
    modality: Qt.ApplicationModal
    launchMode: FluWindowType.SingleTask
    useSystemAppBar: false
    showClose: false
    showMinimize: false
    showMaximize: false
    showDark: false
    showStayTop: false
    title: GlobalModel.systemName
    // Below the heading, which the toasts would otherwise cover.
    toastTopMargin: 100

    onInitArgument: argument => {
        const account = SettingsHelper.getLoginAccount()
        const password = SettingsHelper.getLoginPassword()
        const remember = SettingsHelper.getRememberPassword()
        if (account !== "")
            accountBox.text = account
        if (password !== "" && remember)
            passwordBox.text = password
        rememberSwitch.checked = remember
        if (argument.username)
            accountBox.text = argument.username
        passwordBox.forceActiveFocus()
    }

    Component.onCompleted: window.showMaximized()

    component LoginBox: FluTextBox {
        width: 300
        height: 40
        opacity: 0.8
        normalColor: "#1E3A8A"
        hoverColor: "#1E3A8A"
        focusColor: "#1E3A8A"
        borderColor: "#3B82F6"
        accentColor: "#60A5FA"
        textColor: "white"
        placeholderTextColor: "#9fb3d9"
    }

    component LoginButton: FluButton {
        width: 145
        height: 40
        opacity: 0.8
        normalColor: "#1E3A8A"
        hoverColor: "#3B82F6"
        borderColor: "#3B82F6"
        textColor: "white"
    }

    QtObject {
        id: internal

        // The record handed back to the caller; every field has a value even when the
        // backend leaves it out.
        function userRecord(data, account) {
            return {
                userId: data.userId ?? "",
                code: data.code ?? "",
                userName: data.userName ?? "",
                account: data.account ?? account,
                departmentId: data.departmentId ?? "",
                objectId: data.objectId ?? "",
                isSystem: data.isSystem ?? false,
                token: data.token ?? "",
                organizeId: data.organizeId ?? "",
                organizeName: data.organizeName ?? "",
                // Without a layer the user still gets in, with the narrowest choice of levels.
                layer: parseInt(data.layer, 10) || 0
            }
        }

        function login() {
            if (accountBox.text === "") {
                window.showError(qsTr("请输入账号或手机号"))
                accountBox.forceActiveFocus()
                return
            }
            if (passwordBox.text === "") {
                window.showError(qsTr("请输入密码"))
                passwordBox.forceActiveFocus()
                return
            }
            BackendApi.request("postJson", GlobalModel.loginApi,
                               { account: accountBox.text, password: Qt.md5(passwordBox.text) },
                               loginCallable, window)
        }

        function accept(result) {
            let answer
            try {
                answer = JSON.parse(result)
            } catch (error) {
                window.showError(qsTr("登录失败: ") + qsTr("未知错误"))
                return
            }
            if (!answer || (answer.success !== true && Number(answer.code) !== 200)) {
                window.showError(qsTr("登录失败: ") + ((answer && answer.info) || qsTr("账号密码错误")))
                return
            }
            const account = accountBox.text
            SettingsHelper.saveLoginAccount(account)
            SettingsHelper.saveRememberPassword(rememberSwitch.checked)
            SettingsHelper.saveLoginPassword(rememberSwitch.checked ? passwordBox.text : "")
            const user = internal.userRecord(answer.data || {}, account)
            GlobalModel.userToken = user.token
            GlobalModel.orgId = user.organizeId
            GlobalModel.orglayer = user.layer
            GlobalModel.orgName = user.organizeName
            window.setResult(user)
            FluRouter.navigate("/")
            window.close()
        }
    }

    NetworkCallable {
        id: loginCallable

        onStart: {
            loginButton.enabled = false
            window.showLoading(qsTr("登录中..."))
        }
        onFinish: {
            loginButton.enabled = true
            window.hideLoading()
        }
        onSuccess: result => internal.accept(result)
        onError: (status, errorString) => window.showError(qsTr("登录失败: ") + (errorString || qsTr("未知错误")))
    }

    Image {
        anchors.fill: parent
        fillMode: Image.Stretch
        source: "qrc:/res/image/login/login_background.png"
    }

    Text {
        objectName: "systemNameHeading"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 40
        text: GlobalModel.systemName
        color: "#fcfbfb"
        font.pixelSize: 30
    }

    Image {
        id: panel

        anchors.centerIn: parent
        width: 600
        height: 400
        source: "qrc:/res/image/login/login_input_bg.png"

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 40
            text: qsTr("系统登录")
            color: "white"
            font.pixelSize: 30
        }

        Grid {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 120
            columns: 2
            rowSpacing: 20
            columnSpacing: 12
            verticalItemAlignment: Grid.AlignVCenter

            Text {
                text: qsTr("账号:")
                color: "white"
                font.pixelSize: 18
            }

            LoginBox {
                id: accountBox

                objectName: "accountBox"
                placeholderText: qsTr("请输入账号或手机号")
                onAccepted: passwordBox.forceActiveFocus()
            }

            Text {
                text: qsTr("密码:")
                color: "white"
                font.pixelSize: 18
            }

            LoginBox {
                id: passwordBox

                objectName: "passwordBox"
                echoMode: TextInput.Password
                placeholderText: qsTr("请输入密码")
                onAccepted: internal.login()
            }

            Item {
                width: 1
                height: 1
            }

            FluToggleSwitch {
                id: rememberSwitch

                objectName: "rememberSwitch"
                text: qsTr("记住密码")
                checked: true

                contentItem: Text {
                    leftPadding: rememberSwitch.indicator.width + rememberSwitch.spacing
                    verticalAlignment: Text.AlignVCenter
                    text: rememberSwitch.text
                    font: rememberSwitch.font
                    color: "white"
                }
            }
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 310
            spacing: 30

            LoginButton {
                id: loginButton

                objectName: "loginButton"
                text: qsTr("登录")
                onClicked: internal.login()
            }

            LoginButton {
                objectName: "exitButton"
                text: qsTr("退出")
                onClicked: FluRouter.exit()
            }
        }
    }
}
