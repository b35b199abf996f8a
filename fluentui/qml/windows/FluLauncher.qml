import QtQml

// The non-visual root document of an application: it calls FluApp.init and opens the
// first window through FluRouter on completion. Holds any helper objects as children.
QtObject {
    default property list<QtObject> data
}
