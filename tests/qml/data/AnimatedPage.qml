import FluentUI

FluPage {
    property int activations: 0

    title: "视频服务器"
    onActivated: activations++
}
