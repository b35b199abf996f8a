import QtQml

// An ordered holder of pane items, walkable through `children`.
QtObject {
    default property list<QtObject> children
}
