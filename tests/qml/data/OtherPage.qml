TestPage {
    title: "其他页面"
}
