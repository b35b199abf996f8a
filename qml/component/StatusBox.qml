import QtQuick
import FluentUI

// The online-state filter: `currentValue` is "" (all), "1" (online) or "0" (offline).
FluComboBox {
    implicitWidth: 120
    textRole: "text"
    valueRole: "value"
    model: [{ text: qsTr("全部"), value: "" }, { text: qsTr("在线"), value: "1" }, { text: qsTr("离线"), value: "0" }]
}
