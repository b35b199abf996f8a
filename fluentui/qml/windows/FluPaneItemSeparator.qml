import QtQml

QtObject {
    readonly property string kind: "separator"
    property int spacing: 10
    property int size: 1
    property bool visible: true
}
