import FluentUI

RoutedWindow {
    launchMode: FluWindowType.SingleTask
}
