import QtQuick
import FluentUI

// A button that stays down: checked looks like the accent button (page numbers of a pager).
FluButton {
    checkable: true
    highlighted: checked
}
