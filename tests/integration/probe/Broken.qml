import QtQml

QtObject {
    property int broken: undefinedName.
}
