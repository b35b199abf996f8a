import QtQuick
import QtTest
import NorvaleTest 1.0
import "qrc:/qml/component"
import "qrc:/qml/global"
import "data/Warnings.js" as Warnings

TestCase {
    id: testCase

    property var picker: null
    property var modelBefore: ({})
    readonly property var provinces: [{ orgId: "430000", orgName: "湖南省" }, { orgId: "360000", orgName: "江西省" }]
    readonly property var children: [{ orgId: "c1", orgName: "子级一" }, { orgId: "c2", orgName: "子级二" }]

    name: "OrganizationPicker"
    visible: true
    width: 900
    height: 700
    when: windowShown

    function initTestCase() {
        testCase.modelBefore = { apiBaseUrl: GlobalModel.apiBaseUrl, orgId: GlobalModel.orgId, orgName: GlobalModel.orgName,
                                 orglayer: GlobalModel.orglayer }
        GlobalModel.apiBaseUrl = server.url("")
    }

    function cleanupTestCase() {
        for (const key in testCase.modelBefore)
            GlobalModel[key] = testCase.modelBefore[key]
    }

    function init() {
        testCase.failOnWarning(Warnings.failing)
        server.clearRoutes()
        server.route("/organize/list/province", { body: { code: 200, data: testCase.provinces } })
        server.route("/organize/list/child", { body: { code: 200, data: testCase.children } })
    }

    function cleanup() {
        if (testCase.picker)
            testCase.picker.destroy()
        testCase.picker = null
    }

    function open(layer, orgName, orgId, current) {
        GlobalModel.orglayer = layer
        GlobalModel.orgName = orgName
        GlobalModel.orgId = orgId
        const before = server.requests().length
        testCase.picker = pickerComponent.createObject(testCase, current === undefined ? {} : { current: current })
        return before
    }

    function columns() {
        const found = []
        const row = testCase.picker.popup.contentItem
        for (let i = 0; i < row.children.length; ++i) {
            if (row.children[i].objectName === "organizationColumn")
                found.push(row.children[i])
        }
        return found
    }

    function entry(column, text) {
        const list = testCase.columns()[column].entries
        for (let i = 0; i < list.count; ++i) {
            const item = list.itemAtIndex(i)
            if (item && item.modelData.text === text)
                return item
        }
        return null
    }

    function waitForRequests(count) {
        testCase.tryVerify(() => server.requests().length >= count, 5000, "requests: " + count)
    }

    function test_layer_data() {
        return [
            { tag: "platform operator (8)", layer: 8, orgName: "平台运营中心", orgId: "000000", request: "/organize/list/province",
              columns: 4, shown: "", text: "全部", lastId: "000000" },
            { tag: "ministry (7)", layer: 7, orgName: "应急管理部", orgId: "100000", request: "/organize/list/province",
              columns: 4, shown: "", text: "全部", lastId: "100000" },
            { tag: "province (6)", layer: 6, orgName: "湖南省", orgId: "430000", request: "/organize/list/child",
              columns: 3, shown: "selectedProvince", text: "湖南省", lastId: "430000" },
            { tag: "city (5)", layer: 5, orgName: "长沙市", orgId: "430100", request: "/organize/list/child",
              columns: 2, shown: "selectedCity", text: "长沙市", lastId: "430100" },
            { tag: "county (4)", layer: 4, orgName: "浏阳市", orgId: "430181", request: "/organize/list/child",
              columns: 1, shown: "selectedCounty", text: "浏阳市", lastId: "430181" },
            { tag: "township (3)", layer: 3, orgName: "大瑶镇", orgId: "430181101", request: "",
              columns: 0, shown: "selectedTown", text: "大瑶镇", lastId: "430181101" },
            { tag: "no layer (0)", layer: 0, orgName: "大瑶镇", orgId: "430181101", request: "",
              columns: 0, shown: "selectedTown", text: "大瑶镇", lastId: "430181101" }
        ]
    }

    function test_layer(data) {
        const before = testCase.open(data.layer, data.orgName, data.orgId)
        if (data.request !== "") {
            testCase.waitForRequests(before + 1)
            const request = server.requests()[before]
            testCase.compare(request.path, data.request)
            testCase.compare(request.query.orgId, data.request.endsWith("child") ? data.orgId : undefined)
        }
        testCase.wait(50)
        testCase.compare(server.requests().length, before + (data.request === "" ? 0 : 1))
        if (data.shown !== "") {
            testCase.compare(testCase.picker[data.shown], data.orgName)
            testCase.compare(testCase.picker[data.shown + "Value"], data.orgId)
        }
        testCase.compare(testCase.picker.text, data.text)
        testCase.compare(testCase.picker.getDisplayText(), data.text)
        testCase.compare(testCase.picker.getLastOrganizeId(), data.lastId)

        testCase.mouseClick(testCase.picker)
        testCase.compare(testCase.picker.popup.opened || testCase.picker.popup.visible, data.columns > 0)
        if (data.columns === 0)
            return
        testCase.tryCompare(testCase.picker.popup, "opened", true)
        const shown = testCase.columns()
        testCase.compare(shown.length, data.columns)
        for (const column of shown)
            testCase.verify(Math.abs(column.width - 480 / data.columns) <= 1, column.width)
        testCase.tryCompare(shown[0].entries, "count", data.layer > 6 ? 2 : 2)
    }

    function test_cascade() {
        testCase.open(8, "平台运营中心", "000000")
        testCase.mouseClick(testCase.picker)
        testCase.tryCompare(testCase.picker.popup, "opened", true)
        testCase.tryVerify(() => testCase.entry(0, "湖南省"))
        acceptedSpy.target = testCase.picker
        acceptedSpy.clear()

        testCase.mouseClick(testCase.entry(0, "湖南省"))
        testCase.tryVerify(() => testCase.entry(1, "子级一"))
        testCase.mouseClick(testCase.entry(1, "子级一"))
        testCase.tryVerify(() => testCase.entry(2, "子级二"))
        testCase.mouseClick(testCase.entry(2, "子级二"))
        testCase.tryVerify(() => testCase.entry(3, "子级一"))
        testCase.compare(testCase.picker.getDisplayText(), "湖南省/子级一/子级二")
        testCase.compare(testCase.picker.getLastOrganizeId(), "c2")
        testCase.compare(testCase.picker.current, "湖南省|430000|子级一|c1|子级二|c2||")
        testCase.compare(acceptedSpy.count, 3)

        // Another city: county and town go, with their lists.
        testCase.mouseClick(testCase.entry(1, "子级二"))
        testCase.compare(testCase.picker.selectedCounty, "")
        testCase.compare(testCase.picker.selectedTown, "")
        testCase.compare(testCase.picker.townData.length, 0)
        testCase.compare(testCase.picker.getDisplayText(), "湖南省/子级二")
        testCase.compare(testCase.picker.getLastOrganizeId(), "c2")
        const last = server.requests()[server.requests().length - 1]
        testCase.compare(last.query.orgId, "c2")

        // A town ends the choice.
        testCase.tryVerify(() => testCase.entry(2, "子级一"))
        testCase.mouseClick(testCase.entry(2, "子级一"))
        testCase.tryVerify(() => testCase.entry(3, "子级二"))
        testCase.mouseClick(testCase.entry(3, "子级二"))
        testCase.tryCompare(testCase.picker.popup, "visible", false)
        testCase.compare(testCase.picker.getDisplayText(), "湖南省/子级二/子级一/子级二")
        testCase.compare(acceptedSpy.count, 6)

        testCase.picker.clear()
        testCase.compare(testCase.picker.getDisplayText(), "全部")
        testCase.compare(testCase.picker.current, "")
        testCase.compare(testCase.picker.getLastOrganizeId(), "000000")
        testCase.compare(acceptedSpy.count, 7)
    }

    function test_savedChoiceComesFirst() {
        testCase.open(8, "平台运营中心", "000000", "湖南省|430000|长沙市|430100||||")
        testCase.compare(testCase.picker.getDisplayText(), "湖南省/长沙市")
        testCase.compare(testCase.picker.getLastOrganizeId(), "430100")
    }

    function test_failuresAreOnlyLogged_data() {
        return [
            { tag: "refused", reply: { body: { code: 401, info: "令牌无效" } }, log: "获取省份数据失败: 令牌无效" },
            { tag: "server error", reply: { status: 500, body: "oops" }, log: /^获取省份数据失败:/ },
            { tag: "not JSON", reply: { body: "<html>" }, log: /^数据解析失败: / }
        ]
    }

    function test_failuresAreOnlyLogged(data) {
        server.route("/organize/list/province", data.reply)
        criticalMessages.expect(data.log)
        const before = testCase.open(8, "平台运营中心", "000000")
        testCase.waitForRequests(before + 1)
        testCase.wait(200)
        testCase.compare(testCase.picker.provinceData.length, 0)
    }

    Component {
        id: pickerComponent

        OrganizationPicker {
            x: 20
            y: 20
        }
    }

    LoopbackServer {
        id: server
    }

    CriticalMessages {
        id: criticalMessages
    }

    SignalSpy {
        id: acceptedSpy

        signalName: "accepted"
    }
}
