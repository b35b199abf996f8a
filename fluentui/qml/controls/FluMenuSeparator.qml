import QtQuick
import QtQuick.Templates as T
import FluentUI

T.MenuSeparator {
    implicitHeight: 9
    verticalPadding: 4

    contentItem: Rectangle {
        implicitHeight: 1
        color: FluTheme.dividerColor
    }
}
