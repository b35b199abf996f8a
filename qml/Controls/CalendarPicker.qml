import QtQuick
import "../component"

// The date chooser of the playback pages.
DateChooser {
    placeholder: qsTr("选择日期")
}
