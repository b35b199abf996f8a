pragma Singleton

import QtQuick
import FluentUI

// The signed-in user's state and the platform's addresses. The settings file may name
// the backend and the voice service, so the program can be pointed at another platform
// (the simulated one included) without a rebuild.
QtObject {
    id: globalModel

    property int displayMode: FluNavigationViewType.Auto
    property string systemName: "Kelmora"
    property string apiBaseUrl: SettingsHelper.getValue("apiBaseUrl", "https://api.kelmora.example:8443")
    property string updateApi: globalModel.apiBaseUrl + "/update"
    property string software_down: "https://www.kelmora.example/download"
    property string voiceServiceIP: SettingsHelper.getValue("voiceServiceIP", "voice.kelmora.example")
    // The settings file gives numbers back as text; a value that is no port keeps the default.
    property int voiceServicePort: parseInt(SettingsHelper.getValue("voiceServicePort", ""), 10) || 65000

    // The home page's tiles: the operator's company and where the platform's web systems
    // and app downloads live.
    property string companyName: SettingsHelper.getValue("companyName", "奥维安全科技")
    property string companySlogan: SettingsHelper.getValue("companySlogan", "科技守护每一次绽放")
    property string companyUrl: SettingsHelper.getValue("companyUrl", "https://www.orva.example.com")
    property string supervisionWebUrl: SettingsHelper.getValue("supervisionWebUrl", "https://tvo.kelmora.example")
    property string enterpriseWebUrl: SettingsHelper.getValue("enterpriseWebUrl", "https://qel.kelmora.example")
    property string supervisionAppUrl: SettingsHelper.getValue("supervisionAppUrl",
                                                               "https://www.kelmora.example/download/tvo.apk")
    property string enterpriseAppUrl: SettingsHelper.getValue("enterpriseAppUrl",
                                                              "https://www.kelmora.example/download/qel.apk")

    property string loginApi: globalModel.apiBaseUrl + "/login"
    property string userToken: ""
    property string orgId: ""
    property string orgName: ""
    property int orglayer: 0

    property string getProvincelist: globalModel.apiBaseUrl + "/organize/list/province"
    property string getChildlist: globalModel.apiBaseUrl + "/organize/list/child"
    property string getEnterpriselist: globalModel.apiBaseUrl + "/enterprise/list"
    property string getDevicePage: globalModel.apiBaseUrl + "/device/page"
    property string getDeviceChannelPage: globalModel.apiBaseUrl + "/device/channel/page"
    property string getDeviceChannellist: globalModel.apiBaseUrl + "/device/channel/list"
    property string getDeviceEntity: globalModel.apiBaseUrl + "/device/entity"
    property string getChannelEntity: globalModel.apiBaseUrl + "/channel/entity"
    property string getChannelPage: globalModel.apiBaseUrl + "/channel/page"
    property string getloopChannelPage: globalModel.apiBaseUrl + "/loopchannel/page"
    property string getOrgCameraPage: globalModel.apiBaseUrl + "/orgcamera/page"
    property string getOrgCameraEntity: globalModel.apiBaseUrl + "/orgcamera/entity"
    property string getSoundPage: globalModel.apiBaseUrl + "/sound/page"
    property string getSoundEntity: globalModel.apiBaseUrl + "/sound/entity"
    property string getSoundCamera: globalModel.apiBaseUrl + "/sound/camera"
}
