import QtQuick

// A picture that reacts to the pointer: full strength under it, a little faded otherwise.
MouseArea {
    id: control

    property url imageSource

    hoverEnabled: true
    cursorShape: Qt.PointingHandCursor
    implicitWidth: picture.implicitWidth
    implicitHeight: picture.implicitHeight

    Image {
        id: picture

        anchors.fill: parent
        source: control.imageSource
        opacity: control.containsMouse ? 1 : 0.8
        fillMode: Image.PreserveAspectFit
    }
}
