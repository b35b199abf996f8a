import FluentUI

RoutedWindow {
    launchMode: FluWindowType.SingleInstance
}
