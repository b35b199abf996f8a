import QtQuick
import FluentUI

// Table cell: `options.text`, centred.
FluText {
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    text: options.text === undefined || options.text === null ? "" : String(options.text)
}
