import QtQuick

// What both pagers share: the page arithmetic and when to ask for a page. The hosting
// page loads the page asked for and reports `pageCurrent` and `itemCount` back.
Item {
    id: control

    property int pageCurrent: 0
    property int itemCount: 0
    property int itemPerPage: 30
    property var itemPerPageOptions: [30, 50, 100, 500]
    property int pageButtonCount: 5
    readonly property int rowsPerPage: control.itemPerPageOptions.indexOf(control.itemPerPage) >= 0 ? control.itemPerPage : 30
    readonly property int pageCount: control.itemCount > 0 ? Math.ceil(control.itemCount / control.rowsPerPage) : 0

    signal requestPage(int page, int count)

    // Pages outside 1..pageCount and the current page ask for nothing.
    function calcNewPage(page) {
        if (page < 1 || page > control.pageCount || page === control.pageCurrent)
            return
        control.pageCurrent = page
        control.requestPage(page, control.rowsPerPage)
    }

    function changeItemPerPage(count) {
        control.itemPerPage = count
        control.pageCurrent = 1
        control.requestPage(1, control.rowsPerPage)
    }

    onItemPerPageChanged: {
        if (control.itemPerPageOptions.indexOf(control.itemPerPage) < 0)
            control.itemPerPage = 30
    }
    Component.onCompleted: control.itemPerPageChanged()
}
