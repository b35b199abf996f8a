RoutedWindow {}
