import QtQuick
import QtTest
import FluentUI
import NorvaleTest 1.0
import "data/Warnings.js" as Warnings

TestCase {
    id: testCase

    name: "FluTools"

    function init() {
        testCase.failOnWarning(Warnings.failing)
    }

    function test_exists_data() {
        return [
            { tag: "a file", path: () => files.path("present.txt"), exists: true },
            { tag: "a folder", path: () => files.folder, exists: true },
            { tag: "a vanished file", path: () => files.path("missing.txt"), exists: false },
            { tag: "nothing", path: () => "", exists: false }
        ]
    }

    function test_exists(data) {
        testCase.verify(files.write("present.txt", "x"))
        testCase.compare(FluTools.exists(data.path()), data.exists)
    }

    function test_toLocalFile_data() {
        return [
            { tag: "file URL", url: "file:///data/a b.qml", path: "/data/a b.qml" },
            { tag: "escaped file URL", url: "file:///data/a%20b/%E4%B8%AD.qml", path: "/data/a b/中.qml" },
            { tag: "not a file", url: "https://example.com/a", path: "https://example.com/a" }
        ]
    }

    function test_toLocalFile(data) {
        testCase.compare(FluTools.toLocalFile(data.url), data.path)
    }

    function test_showingAMissingFileFails() {
        testCase.ignoreWarning(/cannot show a missing file/)
        testCase.verify(!FluTools.showFileInFolder(files.path("missing.txt")))
    }

    TestFiles {
        id: files
    }
}
