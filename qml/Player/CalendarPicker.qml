import QtQuick
import "../component"

// The date chooser of the playback panes.
DateChooser {
    placeholder: qsTr("日期选择")
}
