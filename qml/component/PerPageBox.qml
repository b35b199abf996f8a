import QtQuick
import FluentUI

// The rows-per-page choice of a pager.
FluComboBox {
    id: control

    property PagerBase pager

    objectName: "perPageBox"
    implicitWidth: 80
    model: control.pager.itemPerPageOptions
    currentIndex: control.pager.itemPerPageOptions.indexOf(control.pager.rowsPerPage)
    onActivated: index => control.pager.changeItemPerPage(control.pager.itemPerPageOptions[index])
}
