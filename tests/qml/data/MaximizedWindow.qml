import FluentUI

// Maximises itself on completion, then takes its normal size from the argument.
RoutedWindow {
    id: window

    Component.onCompleted: window.showMaximized()
    onInitArgument: argument => {
        if (argument.width)
            window.width = argument.width
        if (argument.height)
            window.height = argument.height
    }
}
