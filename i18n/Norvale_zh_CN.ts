<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>BackendApi</name>
    <message>
        <location filename="../qml/global/BackendApi.qml" line="38"/>
        <source>服务器出错 (HTTP %1)，请稍后重试</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/global/BackendApi.qml" line="39"/>
        <source>无法连接服务器: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/global/BackendApi.qml" line="39"/>
        <source>数据获取失败</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BrandCell</name>
    <message>
        <location filename="../qml/component/BrandCell.qml" line="14"/>
        <source>海康</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/component/BrandCell.qml" line="14"/>
        <source>大华</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CalendarPicker</name>
    <message>
        <location filename="../qml/Controls/CalendarPicker.qml" line="6"/>
        <source>选择日期</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Player/CalendarPicker.qml" line="6"/>
        <source>日期选择</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChannelListWindow</name>
    <message>
        <location filename="../qml/window/device/ChannelListWindow.qml" line="52"/>
        <source>请先选择一个视频服务器</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/window/device/ChannelListWindow.qml" line="63"/>
        <source>通道号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/window/device/ChannelListWindow.qml" line="64"/>
        <source>名称</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/window/device/ChannelListWindow.qml" line="65"/>
        <source>IP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/window/device/ChannelListWindow.qml" line="66"/>
        <source>最后心跳</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/window/device/ChannelListWindow.qml" line="67"/>
        <source>状态</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/window/device/ChannelListWindow.qml" line="70"/>
        <source>实时视频</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/window/device/ChannelListWindow.qml" line="71"/>
        <source>实时视频 - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/window/device/ChannelListWindow.qml" line="73"/>
        <source>视频回放</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/window/device/ChannelListWindow.qml" line="74"/>
        <source>视频回放 - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/window/device/ChannelListWindow.qml" line="88"/>
        <source>关键字:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/window/device/ChannelListWindow.qml" line="95"/>
        <source>请输入名称、IP等关键字</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/window/device/ChannelListWindow.qml" line="99"/>
        <source>状态:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/window/device/ChannelListWindow.qml" line="109"/>
        <source>搜索</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/window/device/ChannelListWindow.qml" line="117"/>
        <source>清空</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChannelPanel</name>
    <message>
        <location filename="../qml/component/ChannelPanel.qml" line="58"/>
        <source>通道列表</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/component/ChannelPanel.qml" line="65"/>
        <source>收起</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/component/ChannelPanel.qml" line="65"/>
        <source>展开</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/component/ChannelPanel.qml" line="78"/>
        <source>请输入通道名称等关键字</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/component/ChannelPanel.qml" line="96"/>
        <source>名称</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/component/ChannelPanel.qml" line="97"/>
        <source>企业</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CodeExpander</name>
    <message>
        <location filename="../qml/component/CodeExpander.qml" line="11"/>
        <source>Source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/component/CodeExpander.qml" line="56"/>
        <source>复制</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/component/CodeExpander.qml" line="59"/>
        <source>The Copy is Successful</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CrashWindow</name>
    <message>
        <location filename="../qml/window/CrashWindow.qml" line="22"/>
        <source>The crash report no longer exists: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/window/CrashWindow.qml" line="24"/>
        <source>No file manager could show %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/window/CrashWindow.qml" line="46"/>
        <source>We apologize for the inconvenience caused by an unexpected error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/window/CrashWindow.qml" line="59"/>
        <source>Report Logs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/window/CrashWindow.qml" line="66"/>
        <source>Restart Program</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DateChooser</name>
    <message>
        <location filename="../qml/component/DateChooser.qml" line="36"/>
        <location filename="../qml/component/DateChooser.qml" line="37"/>
        <source>年</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/component/DateChooser.qml" line="36"/>
        <location filename="../qml/component/DateChooser.qml" line="69"/>
        <source>月</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/component/DateChooser.qml" line="153"/>
        <source>上一页</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/component/DateChooser.qml" line="160"/>
        <source>下一页</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/component/DateChooser.qml" line="169"/>
        <source>日</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/component/DateChooser.qml" line="169"/>
        <source>一</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/component/DateChooser.qml" line="169"/>
        <source>二</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/component/DateChooser.qml" line="169"/>
        <source>三</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/component/DateChooser.qml" line="169"/>
        <source>四</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/component/DateChooser.qml" line="169"/>
        <source>五</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/component/DateChooser.qml" line="169"/>
        <source>六</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DeviceSearchFrame</name>
    <message>
        <location filename="../qml/component/DeviceSearchFrame.qml" line="23"/>
        <source>请输入名称、序列号等关键字</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/component/DeviceSearchFrame.qml" line="91"/>
        <source>区域:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/component/DeviceSearchFrame.qml" line="107"/>
        <source>类型:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/component/DeviceSearchFrame.qml" line="121"/>
        <location filename="../qml/component/DeviceSearchFrame.qml" line="179"/>
        <source>全部</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/component/DeviceSearchFrame.qml" line="122"/>
        <source>生产</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/component/DeviceSearchFrame.qml" line="123"/>
        <source>批发</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/component/DeviceSearchFrame.qml" line="124"/>
        <source>零售</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/component/DeviceSearchFrame.qml" line="127"/>
        <source>状态:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/component/DeviceSearchFrame.qml" line="136"/>
        <source>企业:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/component/DeviceSearchFrame.qml" line="151"/>
        <source>关键字:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/component/DeviceSearchFrame.qml" line="167"/>
        <source>品牌:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/component/DeviceSearchFrame.qml" line="179"/>
        <source>海康</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/component/DeviceSearchFrame.qml" line="179"/>
        <source>大华</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/component/DeviceSearchFrame.qml" line="17"/>
        <source>搜索</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/component/DeviceSearchFrame.qml" line="203"/>
        <source>清空</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EnterprisePicker</name>
    <message>
        <location filename="../qml/component/EnterprisePicker.qml" line="19"/>
        <source>全部</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/component/EnterprisePicker.qml" line="20"/>
        <source>请输入关键字查询</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/component/EnterprisePicker.qml" line="129"/>
        <source>编号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/component/EnterprisePicker.qml" line="136"/>
        <source>名称</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EntityQuery</name>
    <message>
        <location filename="../qml/component/EntityQuery.qml" line="33"/>
        <source>数据获取失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/component/EntityQuery.qml" line="35"/>
        <source>数据格式错误，无法显示</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExternalLink</name>
    <message>
        <location filename="../qml/global/ExternalLink.qml" line="15"/>
        <source>无法打开链接，请检查是否安装了浏览器: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FluentInitializrWindow</name>
    <message>
        <location filename="../qml/window/FluentInitializrWindow.qml" line="18"/>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/window/FluentInitializrWindow.qml" line="19"/>
        <source>Create</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/window/FluentInitializrWindow.qml" line="33"/>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/window/FluentInitializrWindow.qml" line="47"/>
        <source>Create In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/window/FluentInitializrWindow.qml" line="60"/>
        <source>Browse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/window/FluentInitializrWindow.qml" line="86"/>
        <source>Project created in %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HomeHeader</name>
    <message>
        <location filename="../qml/component/HomeHeader.qml" line="15"/>
        <source>监管端系统</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/component/HomeHeader.qml" line="15"/>
        <source>Kelmora-监管WEB端</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/component/HomeHeader.qml" line="17"/>
        <source>企业端系统</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/component/HomeHeader.qml" line="17"/>
        <source>Kelmora-企业WEB端</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/component/HomeHeader.qml" line="19"/>
        <source>监管端系统APP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/component/HomeHeader.qml" line="19"/>
        <source>Kelmora-监管APP端</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/component/HomeHeader.qml" line="21"/>
        <source>企业端系统APP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/component/HomeHeader.qml" line="21"/>
        <source>Kelmora-企业APP端</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HotkeyWindow</name>
    <message>
        <location filename="../qml/window/HotkeyWindow.qml" line="12"/>
        <source>Hotkey</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HotloadWindow</name>
    <message>
        <location filename="../qml/window/HotloadWindow.qml" line="62"/>
        <source>The document did not create an item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/window/HotloadWindow.qml" line="83"/>
        <source>Drag in a qml file</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InitializrHelper</name>
    <message>
        <location filename="../src/helper/InitializrHelper.cpp" line="93"/>
        <source>The name cannot be empty</source>
        <translation>名称不能为空</translation>
    </message>
    <message>
        <location filename="../src/helper/InitializrHelper.cpp" line="95"/>
        <source>The creation path cannot be empty</source>
        <translation>创建路径不能为空</translation>
    </message>
    <message>
        <location filename="../src/helper/InitializrHelper.cpp" line="97"/>
        <source>The path does not exist</source>
        <translation>路径不存在</translation>
    </message>
    <message>
        <location filename="../src/helper/InitializrHelper.cpp" line="101"/>
        <source>The name cannot contain path separators or &quot;..&quot;</source>
        <translation>名称不能包含路径分隔符或“..”</translation>
    </message>
    <message>
        <location filename="../src/helper/InitializrHelper.cpp" line="103"/>
        <source>%1 folder already exists</source>
        <translation>%1 文件夹已存在</translation>
    </message>
    <message>
        <location filename="../src/helper/InitializrHelper.cpp" line="128"/>
        <source>Failed to create the project in %1</source>
        <translation>无法在 %1 创建项目</translation>
    </message>
</context>
<context>
    <name>ItemsFooter</name>
    <message>
        <location filename="../qml/global/ItemsFooter.qml" line="18"/>
        <source>系统设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/global/ItemsFooter.qml" line="26"/>
        <source>关于我们</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ItemsOriginal</name>
    <message>
        <location filename="../qml/global/ItemsOriginal.qml" line="12"/>
        <source>首页</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/global/ItemsOriginal.qml" line="25"/>
        <source>实时视频</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/global/ItemsOriginal.qml" line="29"/>
        <source>实时播放烟花爆竹企业监控视频.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/global/ItemsOriginal.qml" line="36"/>
        <source>视频回放</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/global/ItemsOriginal.qml" line="40"/>
        <source>回放烟花爆竹企业监控视频.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/global/ItemsOriginal.qml" line="47"/>
        <location filename="../qml/global/ItemsOriginal.qml" line="112"/>
        <source>视频轮询</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/global/ItemsOriginal.qml" line="51"/>
        <source>轮询播放烟花爆竹企业监控视频.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/global/ItemsOriginal.qml" line="58"/>
        <source>企业音箱</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/global/ItemsOriginal.qml" line="62"/>
        <source>对企业音箱进行喊话.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/global/ItemsOriginal.qml" line="74"/>
        <source>视频服务器</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/global/ItemsOriginal.qml" line="78"/>
        <source>烟花爆竹企业视频服务设备.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/global/ItemsOriginal.qml" line="85"/>
        <source>企业摄像头</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/global/ItemsOriginal.qml" line="89"/>
        <source>烟花爆竹企业监控设备头设备.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/global/ItemsOriginal.qml" line="101"/>
        <source>监管视频</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/global/ItemsOriginal.qml" line="105"/>
        <source>烟花爆竹监管机构视频列表.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/global/ItemsOriginal.qml" line="116"/>
        <source>轮询播放烟花爆竹监管机构视频.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LatestRequest</name>
    <message>
        <location filename="../qml/component/LatestRequest.qml" line="55"/>
        <source>加载中...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LittlePagination</name>
    <message>
        <location filename="../qml/component/LittlePagination.qml" line="21"/>
        <source>首页</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/component/LittlePagination.qml" line="29"/>
        <source>上一页</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/component/LittlePagination.qml" line="42"/>
        <source>下一页</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/component/LittlePagination.qml" line="50"/>
        <source>末页</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LiveWall</name>
    <message>
        <location filename="../qml/Player/LiveWall.qml" line="69"/>
        <location filename="../qml/Player/LiveWall.qml" line="85"/>
        <source>该通道已在播放中</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Player/LiveWall.qml" line="247"/>
        <source>视频回放 - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Player/LiveWall.qml" line="376"/>
        <source>播放当前页</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Player/LiveWall.qml" line="384"/>
        <source>全部停止</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Player/LiveWall.qml" line="406"/>
        <source>上一页</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Player/LiveWall.qml" line="427"/>
        <source>下一页</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Player/LiveWall.qml" line="448"/>
        <source>分屏</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Player/LiveWall.qml" line="476"/>
        <location filename="../qml/Player/LiveWall.qml" line="499"/>
        <source>设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Player/LiveWall.qml" line="41"/>
        <source>全屏</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Player/LiveWall.qml" line="42"/>
        <source>退出全屏</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Player/LiveWall.qml" line="515"/>
        <source>码流:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Player/LiveWall.qml" line="524"/>
        <source>主码流</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Player/LiveWall.qml" line="525"/>
        <source>子码流</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LoginWindow</name>
    <message>
        <location filename="../qml/window/LoginWindow.qml" line="93"/>
        <location filename="../qml/window/LoginWindow.qml" line="198"/>
        <source>请输入账号或手机号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/window/LoginWindow.qml" line="98"/>
        <location filename="../qml/window/LoginWindow.qml" line="213"/>
        <source>请输入密码</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/window/LoginWindow.qml" line="112"/>
        <location filename="../qml/window/LoginWindow.qml" line="116"/>
        <location filename="../qml/window/LoginWindow.qml" line="146"/>
        <source>登录失败: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/window/LoginWindow.qml" line="112"/>
        <location filename="../qml/window/LoginWindow.qml" line="146"/>
        <source>未知错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/window/LoginWindow.qml" line="116"/>
        <source>账号密码错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/window/LoginWindow.qml" line="139"/>
        <source>登录中...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/window/LoginWindow.qml" line="175"/>
        <source>系统登录</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/window/LoginWindow.qml" line="189"/>
        <source>账号:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/window/LoginWindow.qml" line="203"/>
        <source>密码:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/window/LoginWindow.qml" line="226"/>
        <source>记住密码</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/window/LoginWindow.qml" line="248"/>
        <source>登录</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/window/LoginWindow.qml" line="254"/>
        <source>退出</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LoopSettingsDialog</name>
    <message>
        <location filename="../qml/component/LoopSettingsDialog.qml" line="11"/>
        <source>按企业顺序</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/component/LoopSettingsDialog.qml" line="26"/>
        <source>轮询设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/component/LoopSettingsDialog.qml" line="47"/>
        <source>轮询模式:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/component/LoopSettingsDialog.qml" line="57"/>
        <source>随机播放</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/component/LoopSettingsDialog.qml" line="60"/>
        <source>轮询间隔(秒):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/component/LoopSettingsDialog.qml" line="71"/>
        <source>码流:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/component/LoopSettingsDialog.qml" line="80"/>
        <source>主码流</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/component/LoopSettingsDialog.qml" line="81"/>
        <source>子码流</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LoopingPage</name>
    <message>
        <location filename="../qml/component/LoopingPage.qml" line="83"/>
        <source>视频轮询</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/component/LoopingPage.qml" line="148"/>
        <source>请输入名称、IP等关键字</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/component/LoopingPage.qml" line="149"/>
        <source>暂停</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/component/LoopingPage.qml" line="149"/>
        <source>开始</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/component/LoopingPage.qml" line="163"/>
        <source>隐藏控制面板</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/component/LoopingPage.qml" line="164"/>
        <source>显示控制面板</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/component/LoopingPage.qml" line="173"/>
        <source>暂停轮询</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/component/LoopingPage.qml" line="173"/>
        <source>开始轮询</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/component/LoopingPage.qml" line="185"/>
        <source>切屏</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/component/LoopingPage.qml" line="196"/>
        <source>设置</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../qml/window/MainWindow.qml" line="18"/>
        <source>首页</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/window/MainWindow.qml" line="90"/>
        <source>当前版本已是最新</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/window/MainWindow.qml" line="96"/>
        <source>网络不正常</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/window/MainWindow.qml" line="120"/>
        <source>打开窗口</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/window/MainWindow.qml" line="137"/>
        <source>视频监控</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/window/MainWindow.qml" line="162"/>
        <location filename="../qml/window/MainWindow.qml" line="168"/>
        <location filename="../qml/window/MainWindow.qml" line="206"/>
        <source>退出</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/window/MainWindow.qml" line="163"/>
        <source>您确定要退出程序吗？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/window/MainWindow.qml" line="166"/>
        <source>最小化</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/window/MainWindow.qml" line="167"/>
        <location filename="../qml/window/MainWindow.qml" line="186"/>
        <source>取消</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/window/MainWindow.qml" line="170"/>
        <source>友情提醒</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/window/MainWindow.qml" line="170"/>
        <source>系统在托盘中处于隐藏状态，单击托盘以再次激活窗口</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/window/MainWindow.qml" line="183"/>
        <source>升级提醒</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/window/MainWindow.qml" line="184"/>
        <source>系统目前最新版本</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/window/MainWindow.qml" line="184"/>
        <source> -- 当前应用版本</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/window/MainWindow.qml" line="185"/>
        <source> 
现在去下载新版本？

更新内容: 
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/window/MainWindow.qml" line="187"/>
        <source>确定</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OnlineStateCell</name>
    <message>
        <location filename="../qml/component/OnlineStateCell.qml" line="14"/>
        <source>在线</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/component/OnlineStateCell.qml" line="14"/>
        <source>离线</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OrganizationPicker</name>
    <message>
        <location filename="../qml/component/OrganizationPicker.qml" line="26"/>
        <source>全部</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PagedQuery</name>
    <message>
        <location filename="../qml/component/PagedQuery.qml" line="41"/>
        <source>数据格式错误，无法显示</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Pagination</name>
    <message>
        <location filename="../qml/component/Pagination.qml" line="41"/>
        <source>&lt;上一页</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/component/Pagination.qml" line="70"/>
        <source>下一页&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/component/Pagination.qml" line="77"/>
        <source>共 %1 条，每页</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/component/Pagination.qml" line="86"/>
        <source>条，共 %1 页</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PaneChrome</name>
    <message>
        <location filename="../qml/Player/PaneChrome.qml" line="82"/>
        <source>未在播放状态，无法截图</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Player/PaneChrome.qml" line="86"/>
        <source>截图已保存: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Player/PaneChrome.qml" line="86"/>
        <source>截图保存失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Player/PaneChrome.qml" line="96"/>
        <source>开启声音</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Player/PaneChrome.qml" line="96"/>
        <source>静音</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Player/PaneChrome.qml" line="156"/>
        <source>关闭</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Player/PaneChrome.qml" line="321"/>
        <source>更多</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Player/PaneChrome.qml" line="142"/>
        <source>退出电子放大</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Player/PaneChrome.qml" line="142"/>
        <location filename="../qml/Player/PaneChrome.qml" line="147"/>
        <source>电子放大</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PaneRestore</name>
    <message>
        <location filename="../qml/Player/PaneRestore.qml" line="20"/>
        <location filename="../qml/Player/PaneRestore.qml" line="37"/>
        <source>未能恢复: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Player/PaneRestore.qml" line="32"/>
        <source>未能恢复: 数据格式错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Player/PaneRestore.qml" line="35"/>
        <source>摄像头已不存在</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Player/PaneRestore.qml" line="37"/>
        <source>数据获取失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Player/PaneRestore.qml" line="39"/>
        <source>%1 离线</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlayCameraWindow</name>
    <message>
        <location filename="../qml/window/play/PlayCameraWindow.qml" line="17"/>
        <source>视频回放 - </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlayDeviceWindow</name>
    <message>
        <location filename="../qml/window/play/PlayDeviceWindow.qml" line="91"/>
        <source>通道列表</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/window/play/PlayDeviceWindow.qml" line="103"/>
        <source>搜索通道名称...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/window/play/PlayDeviceWindow.qml" line="110"/>
        <source>搜索</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/window/play/PlayDeviceWindow.qml" line="124"/>
        <source>通道名称</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlayOrgCameraWindow</name>
    <message>
        <location filename="../qml/window/play/PlayOrgCameraWindow.qml" line="15"/>
        <source>视频回放 - </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlaybackTimeline</name>
    <message>
        <location filename="../qml/Player/PlaybackTimeline.qml" line="59"/>
        <source>日期:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PtzPanel</name>
    <message>
        <location filename="../qml/component/PtzPanel.qml" line="153"/>
        <source>云台控制</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/component/PtzPanel.qml" line="160"/>
        <source>关闭</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/component/PtzPanel.qml" line="160"/>
        <source>收起</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/component/PtzPanel.qml" line="160"/>
        <source>展开</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/component/PtzPanel.qml" line="179"/>
        <source>左上</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/component/PtzPanel.qml" line="180"/>
        <source>上</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/component/PtzPanel.qml" line="181"/>
        <source>右上</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/component/PtzPanel.qml" line="182"/>
        <source>左</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/component/PtzPanel.qml" line="183"/>
        <source>右</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/component/PtzPanel.qml" line="184"/>
        <source>左下</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/component/PtzPanel.qml" line="185"/>
        <source>下</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/component/PtzPanel.qml" line="186"/>
        <source>右下</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/component/PtzPanel.qml" line="213"/>
        <source>停止巡航</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/component/PtzPanel.qml" line="213"/>
        <source>开始巡航</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/component/PtzPanel.qml" line="223"/>
        <source>速度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/component/PtzPanel.qml" line="229"/>
        <source>减速</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/component/PtzPanel.qml" line="244"/>
        <source>加速</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/component/PtzPanel.qml" line="252"/>
        <source>缩放</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/component/PtzPanel.qml" line="253"/>
        <source>焦距</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/component/PtzPanel.qml" line="254"/>
        <source>光圈</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QPlayBack</name>
    <message>
        <location filename="../qml/Player/QPlayBack.qml" line="89"/>
        <source>查询录像...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Player/QPlayBack.qml" line="248"/>
        <location filename="../qml/Player/QPlayBack.qml" line="379"/>
        <location filename="../qml/Player/QPlayBack.qml" line="382"/>
        <source>慢放</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Player/QPlayBack.qml" line="249"/>
        <source>正常速度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Player/QPlayBack.qml" line="250"/>
        <location filename="../qml/Player/QPlayBack.qml" line="403"/>
        <location filename="../qml/Player/QPlayBack.qml" line="406"/>
        <source>快进</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Player/QPlayBack.qml" line="277"/>
        <source>所选日期没有录像</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Player/QPlayBack.qml" line="278"/>
        <source>所选时间之后没有录像</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Player/QPlayBack.qml" line="283"/>
        <source>所选时间没有录像，从 %1 开始回放</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Player/QPlayBack.qml" line="370"/>
        <source>暂停</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Player/QPlayBack.qml" line="370"/>
        <source>播放</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Player/QPlayBack.qml" line="391"/>
        <location filename="../qml/Player/QPlayBack.qml" line="394"/>
        <source>正常</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Player/QPlayBack.qml" line="414"/>
        <source>截图</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Player/QPlayBack.qml" line="423"/>
        <source>静音</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Player/QPlayBack.qml" line="423"/>
        <source>开启声音</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Player/QPlayBack.qml" line="426"/>
        <source>声音</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Player/QPlayBack.qml" line="434"/>
        <source>退出全屏</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Player/QPlayBack.qml" line="434"/>
        <source>全屏</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QPlayCamera</name>
    <message>
        <location filename="../qml/Player/QPlayCamera.qml" line="131"/>
        <source>喊话 - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Player/QPlayCamera.qml" line="187"/>
        <source>切换主码流</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Player/QPlayCamera.qml" line="187"/>
        <source>切换子码流</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Player/QPlayCamera.qml" line="306"/>
        <source>开启声音</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Player/QPlayCamera.qml" line="306"/>
        <source>静音</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Player/QPlayCamera.qml" line="258"/>
        <source>暂停</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Player/QPlayCamera.qml" line="258"/>
        <source>播放</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Player/QPlayCamera.qml" line="268"/>
        <source>回放</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Player/QPlayCamera.qml" line="278"/>
        <source>喊话</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Player/QPlayCamera.qml" line="286"/>
        <location filename="../qml/Player/QPlayCamera.qml" line="289"/>
        <source>主码流</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Player/QPlayCamera.qml" line="286"/>
        <source>子码流</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Player/QPlayCamera.qml" line="297"/>
        <source>截图</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Player/QPlayCamera.qml" line="309"/>
        <source>声音</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Player/QPlayCamera.qml" line="317"/>
        <source>退出全屏</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Player/QPlayCamera.qml" line="317"/>
        <source>全屏</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecordBrowser</name>
    <message>
        <location filename="../qml/component/RecordBrowser.qml" line="148"/>
        <source>操作</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecordFinder</name>
    <message>
        <location filename="../src/playback/RecordFinder.cpp" line="29"/>
        <source>录像查询超时</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SendSound</name>
    <message>
        <location filename="../qml/window/device/SendSound.qml" line="116"/>
        <source>发送成功</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/window/device/SendSound.qml" line="126"/>
        <source>语音喊话</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/window/device/SendSound.qml" line="133"/>
        <source>麦克风：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/window/device/SendSound.qml" line="149"/>
        <source>刷新麦克风列表</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/window/device/SendSound.qml" line="158"/>
        <source>录音时长：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/window/device/SendSound.qml" line="162"/>
        <source> 秒</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/window/device/SendSound.qml" line="172"/>
        <source>停止录音</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/window/device/SendSound.qml" line="172"/>
        <source>开始录音</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/window/device/SendSound.qml" line="181"/>
        <source>停止播放</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/window/device/SendSound.qml" line="181"/>
        <source>播放录音</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/window/device/SendSound.qml" line="189"/>
        <source>清空录音</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/window/device/SendSound.qml" line="197"/>
        <source>发送</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/window/device/SendSound.qml" line="205"/>
        <source>提示：建议录音时长不超过60秒。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SingleInstanceWindow</name>
    <message>
        <location filename="../qml/window/SingleInstanceWindow.qml" line="13"/>
        <source>SingleInstance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/window/SingleInstanceWindow.qml" line="29"/>
        <source>I&apos;m a SingleInstance window, and if I exist, I&apos;ll destroy the previous window and create a new one</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SingleTaskWindow</name>
    <message>
        <location filename="../qml/window/SingleTaskWindow.qml" line="12"/>
        <source>SingleTask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/window/SingleTaskWindow.qml" line="19"/>
        <source>I&apos;m a SingleTask mode window, and if I exist, I activate the window</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SplashScreen</name>
    <message>
        <location filename="../qml/window/SplashScreen.qml" line="67"/>
        <source>启动中...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/window/SplashScreen.qml" line="94"/>
        <source>烟花爆竹安全风险监测视频客户端</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/window/SplashScreen.qml" line="95"/>
        <source>版本 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/window/SplashScreen.qml" line="96"/>
        <source>Copyright © ORVA %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StandardWindow</name>
    <message>
        <location filename="../qml/window/StandardWindow.qml" line="12"/>
        <source>Standard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/window/StandardWindow.qml" line="18"/>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/window/StandardWindow.qml" line="20"/>
        <source>New...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/window/StandardWindow.qml" line="21"/>
        <source>Open...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/window/StandardWindow.qml" line="22"/>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/window/StandardWindow.qml" line="23"/>
        <source>Save As...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/window/StandardWindow.qml" line="25"/>
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/window/StandardWindow.qml" line="29"/>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/window/StandardWindow.qml" line="31"/>
        <source>Cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/window/StandardWindow.qml" line="32"/>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/window/StandardWindow.qml" line="33"/>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/window/StandardWindow.qml" line="37"/>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/window/StandardWindow.qml" line="39"/>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/window/StandardWindow.qml" line="48"/>
        <source>I&apos;m a Standard mode window, and every time I create a new window</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StatusBox</name>
    <message>
        <location filename="../qml/component/StatusBox.qml" line="9"/>
        <source>全部</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/component/StatusBox.qml" line="9"/>
        <source>在线</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/component/StatusBox.qml" line="9"/>
        <source>离线</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>T_Camera</name>
    <message>
        <location filename="../qml/page/T_Camera.qml" line="14"/>
        <source>企业摄像头</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/page/T_Camera.qml" line="18"/>
        <source>请输入名称、IP等关键字</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/page/T_Camera.qml" line="19"/>
        <source>请先选择一个摄像头</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/page/T_Camera.qml" line="30"/>
        <source>企业</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/page/T_Camera.qml" line="31"/>
        <source>名称</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/page/T_Camera.qml" line="32"/>
        <source>IP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/page/T_Camera.qml" line="33"/>
        <source>通道</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/page/T_Camera.qml" line="34"/>
        <source>最后心跳</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/page/T_Camera.qml" line="35"/>
        <source>状态</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/page/T_Camera.qml" line="38"/>
        <source>实时视频</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/page/T_Camera.qml" line="39"/>
        <source>实时视频 - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/page/T_Camera.qml" line="40"/>
        <source>视频回放</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/page/T_Camera.qml" line="41"/>
        <source>视频回放 - </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>T_Device</name>
    <message>
        <location filename="../qml/page/T_Device.qml" line="15"/>
        <source>视频服务器</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/page/T_Device.qml" line="18"/>
        <source>请先选择一个视频服务器</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/page/T_Device.qml" line="33"/>
        <source>企业</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/page/T_Device.qml" line="34"/>
        <source>名称</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/page/T_Device.qml" line="35"/>
        <source>品牌</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/page/T_Device.qml" line="36"/>
        <source>IP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/page/T_Device.qml" line="37"/>
        <source>端口号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/page/T_Device.qml" line="38"/>
        <source>最后心跳</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/page/T_Device.qml" line="39"/>
        <source>状态</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/page/T_Device.qml" line="40"/>
        <source>序列号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/page/T_Device.qml" line="41"/>
        <source>建立人员</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/page/T_Device.qml" line="42"/>
        <source>建立时间</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/page/T_Device.qml" line="45"/>
        <source>通道信息</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/page/T_Device.qml" line="46"/>
        <source>通道信息 - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/page/T_Device.qml" line="47"/>
        <source>实时视频</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/page/T_Device.qml" line="48"/>
        <source>实时视频 - </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>T_Home</name>
    <message>
        <location filename="../qml/page/T_Home.qml" line="28"/>
        <source>企业视频</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/page/T_Home.qml" line="37"/>
        <source>监管视频</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>T_Live</name>
    <message>
        <location filename="../qml/page/T_Live.qml" line="23"/>
        <source>实时视频</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>T_OrgCamera</name>
    <message>
        <location filename="../qml/page/T_OrgCamera.qml" line="15"/>
        <source>监控视频</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/page/T_OrgCamera.qml" line="20"/>
        <source>请输入名称、IP等关键字</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/page/T_OrgCamera.qml" line="21"/>
        <source>请先选择一个摄像头</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/page/T_OrgCamera.qml" line="35"/>
        <source>机构</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/page/T_OrgCamera.qml" line="36"/>
        <source>名称</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/page/T_OrgCamera.qml" line="37"/>
        <source>品牌</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/page/T_OrgCamera.qml" line="38"/>
        <source>IP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/page/T_OrgCamera.qml" line="39"/>
        <source>端口</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/page/T_OrgCamera.qml" line="40"/>
        <source>主码流</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/page/T_OrgCamera.qml" line="41"/>
        <source>子码流</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/page/T_OrgCamera.qml" line="42"/>
        <source>最后心跳</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/page/T_OrgCamera.qml" line="43"/>
        <source>状态</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/page/T_OrgCamera.qml" line="46"/>
        <source>实时视频</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/page/T_OrgCamera.qml" line="47"/>
        <source>实时视频 - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/page/T_OrgCamera.qml" line="48"/>
        <source>视频回放</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/page/T_OrgCamera.qml" line="49"/>
        <source>视频回放 - </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>T_OrgCameraLooping</name>
    <message>
        <location filename="../qml/page/T_OrgCameraLooping.qml" line="16"/>
        <source>按机构顺序</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>T_PlayBack</name>
    <message>
        <location filename="../qml/page/T_PlayBack.qml" line="46"/>
        <source>视频回放</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/page/T_PlayBack.qml" line="102"/>
        <source>回放时间</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>T_Settings</name>
    <message>
        <location filename="../qml/page/T_Settings.qml" line="12"/>
        <source>设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/page/T_Settings.qml" line="33"/>
        <source>友情提醒</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/page/T_Settings.qml" line="34"/>
        <source>此操作需要重启程序才能生效，是否重新启动?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/page/T_Settings.qml" line="35"/>
        <source>取消</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/page/T_Settings.qml" line="36"/>
        <source>确定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/page/T_Settings.qml" line="42"/>
        <source>当前版本</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/page/T_Settings.qml" line="54"/>
        <source>检查更新</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/page/T_Settings.qml" line="68"/>
        <source>使用系统应用栏</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/page/T_Settings.qml" line="82"/>
        <source>沉浸式应用栏</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/page/T_Settings.qml" line="94"/>
        <source>启动时恢复上次画面</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/page/T_Settings.qml" line="102"/>
        <source>夜间模式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/page/T_Settings.qml" line="103"/>
        <source>跟随系统</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/page/T_Settings.qml" line="103"/>
        <source>浅色</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/page/T_Settings.qml" line="103"/>
        <source>深色</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/page/T_Settings.qml" line="110"/>
        <source>导航视图</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/page/T_Settings.qml" line="111"/>
        <source>开放</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/page/T_Settings.qml" line="111"/>
        <source>紧凑</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/page/T_Settings.qml" line="111"/>
        <source>极简</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/page/T_Settings.qml" line="111"/>
        <source>自动</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/page/T_Settings.qml" line="118"/>
        <source>语言</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>T_SoundBox</name>
    <message>
        <location filename="../qml/page/T_SoundBox.qml" line="21"/>
        <source>喊话 - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/page/T_SoundBox.qml" line="28"/>
        <source>企业音箱</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/page/T_SoundBox.qml" line="32"/>
        <source>请先选择一个音箱</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/page/T_SoundBox.qml" line="42"/>
        <source>企业</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/page/T_SoundBox.qml" line="43"/>
        <source>名称</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/page/T_SoundBox.qml" line="44"/>
        <source>IP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/page/T_SoundBox.qml" line="45"/>
        <source>最后心跳</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/page/T_SoundBox.qml" line="46"/>
        <source>状态</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/page/T_SoundBox.qml" line="49"/>
        <source>喊话</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>T_Theme</name>
    <message>
        <location filename="../qml/page/T_Theme.qml" line="16"/>
        <source>Theme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/page/T_Theme.qml" line="69"/>
        <source>Customize the Theme Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/page/T_Theme.qml" line="90"/>
        <source>Dark Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/page/T_Theme.qml" line="99"/>
        <source>Native Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/page/T_Theme.qml" line="108"/>
        <source>Open Animation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/page/T_Theme.qml" line="117"/>
        <source>Open Blur Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/page/T_Theme.qml" line="132"/>
        <source>window effect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/page/T_Theme.qml" line="160"/>
        <source>window tintOpacity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/page/T_Theme.qml" line="176"/>
        <source>window blurRadius</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>T_VideoLooping</name>
    <message>
        <location filename="../qml/page/T_VideoLooping.qml" line="12"/>
        <source>按企业顺序</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Talvenix::DeviceHK</name>
    <message>
        <location filename="../src/device/DeviceHK.cpp" line="41"/>
        <source>登录失败:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Talvenix::ErrorMessage</name>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="20"/>
        <source>网络中断(0)。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="21"/>
        <source>用户名密码错误。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="22"/>
        <source>权限不足。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="23"/>
        <source>SDK未初始化。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="24"/>
        <source>通道号错误。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="25"/>
        <source>设备总的连接数超过最大。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="26"/>
        <source>版本不匹配。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="27"/>
        <source>设备不在线或网络超时。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="28"/>
        <source>向设备发送失败。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="29"/>
        <source>从设备接收数据失败。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="30"/>
        <source>从设备接收数据超时。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="31"/>
        <source>摄像机不在线或传送的数据有误。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="32"/>
        <source>调用次序错误。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="33"/>
        <source>无此权限。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="34"/>
        <source>设备命令执行超时。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="35"/>
        <source>串口号错误。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="36"/>
        <source>报警端口错误。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="37"/>
        <source>参数错误。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="38"/>
        <source>设备通道处于错误状态</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="39"/>
        <source>设备无硬盘。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="40"/>
        <source>硬盘号错误。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="41"/>
        <source>设备硬盘满。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="42"/>
        <source>设备硬盘出错</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="43"/>
        <source>设备不支持。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="44"/>
        <source>设备忙。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="45"/>
        <source>设备修改不成功。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="46"/>
        <source>密码输入格式不正确。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="47"/>
        <source>硬盘正在格式化，不能启动操作。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="48"/>
        <source>设备资源不足。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="49"/>
        <source>设备操作失败。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="50"/>
        <source>打开PC声音失败。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="51"/>
        <source>设备语音对讲被占用。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="52"/>
        <source>时间输入不正确。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="53"/>
        <source>回放时设备没有指定的文件。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="54"/>
        <source>创建文件出错。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="55"/>
        <source>打开文件出错。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="56"/>
        <source>上次的操作还没有完成。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="57"/>
        <source>获取当前播放的时间出错。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="58"/>
        <source>播放出错。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="59"/>
        <source>文件格式不正确。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="60"/>
        <source>路径错误。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="61"/>
        <source>SDK资源分配错误。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="62"/>
        <source>声卡模式错误。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="63"/>
        <source>缓冲区太小。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="64"/>
        <source>创建SOCKET出错。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="65"/>
        <source>设置SOCKET出错。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="66"/>
        <source>个数达到最大。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="67"/>
        <source>用户不存在。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="68"/>
        <source>写FLASH出错。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="69"/>
        <source>设备升级失败。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="70"/>
        <source>解码卡已经初始化过。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="71"/>
        <source>调用播放库中某个函数失败。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="72"/>
        <source>登录设备的用户数达到最大。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="73"/>
        <source>获得本地PC的IP地址或物理地址失败。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="74"/>
        <source>设备该通道没有启动编码。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="75"/>
        <source>IP地址不匹配。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="76"/>
        <source>MAC地址不匹配。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="77"/>
        <source>升级文件语言不匹配。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="78"/>
        <source>播放器路数达到最大。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="79"/>
        <source>备份设备中没有足够空间进行备份。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="80"/>
        <source>没有找到指定的备份设备。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="81"/>
        <source>图像素位数不符，限24色。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="82"/>
        <source>图片高*宽超限，限128*256。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="83"/>
        <source>图片大小超限，限100K。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="84"/>
        <source>载入当前目录下播放库(PlayCtrl.dll、SuperRender.dll、AudioRender.dll)出错。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="85"/>
        <source>找不到播放库中某个函数入口。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="86"/>
        <source>载入当前目录下DsSdk出错。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="87"/>
        <source>找不到DsSdk中某个函数入口。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="88"/>
        <source>调用硬解码库DsSdk中某个函数失败。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="89"/>
        <source>声卡被独占。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="90"/>
        <source>加入多播组失败。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="91"/>
        <source>建立日志文件目录失败。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="92"/>
        <source>绑定套接字失败。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="93"/>
        <source>socket连接中断。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="94"/>
        <source>注销时用户ID正在进行某操作。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="95"/>
        <source>监听失败。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="96"/>
        <source>程序异常。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="97"/>
        <source>写文件失败。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="98"/>
        <source>禁止格式化只读硬盘。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="99"/>
        <source>用户配置结构中存在相同的用户名。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="100"/>
        <source>导入参数时设备型号不匹配。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="101"/>
        <source>导入参数时语言不匹配。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="102"/>
        <source>导入参数时软件版本不匹配。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="103"/>
        <source>预览时外接IP通道不在线。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="104"/>
        <source>加载标准协议通讯库StreamTransClient失败。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="105"/>
        <source>加载转封装库失败。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="106"/>
        <source>超出最大的IP接入通道数。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="107"/>
        <source>添加录像标签或其他操作超出最多支持的个数。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="108"/>
        <source>图像增强仪参数模式错误。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="109"/>
        <source>视频综合平台码分器不在线。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="110"/>
        <source>设备正在备份。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="111"/>
        <source>通道不支持该操作。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="112"/>
        <source>高度线位置太集中或长度线不够倾斜。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="113"/>
        <source>取消标定冲突，已设置规则及全局的实际大小尺寸过滤。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="114"/>
        <source>标定点超出范围。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="115"/>
        <source>尺寸过滤器不符合要求。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="116"/>
        <source>设备没有注册到DDNS上。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="117"/>
        <source>DDNS服务器内部错误。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="118"/>
        <source>此功能不支持该操作系统。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="119"/>
        <source>解码通道绑定显示输出次数受限。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="120"/>
        <source>加载当前目录下的语音对讲库失败。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="121"/>
        <source>没有正确的升级包。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="122"/>
        <source>用户还没登录成功。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="123"/>
        <source>正在使用日志开关文件。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="124"/>
        <source>端口池中用于绑定的端口已耗尽。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="125"/>
        <source>码流封装格式错误。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="126"/>
        <source>IP接入配置时IPID有误。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="129"/>
        <source>预览组件加载失败。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="130"/>
        <source>语音组件加载失败。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="131"/>
        <source>报警组件加载失败。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="132"/>
        <source>回放组件加载失败。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="133"/>
        <source>显示组件加载失败。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="134"/>
        <source>行业应用组件加载失败。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="135"/>
        <source>通用配置管理组件加载失败。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="136"/>
        <source>设备配置核心组件加载失败。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="137"/>
        <source>单独加载组件时，组件与core版本不匹配。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="138"/>
        <source>预览组件与core版本不匹配。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="139"/>
        <source>语音组件与core版本不匹配。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="140"/>
        <source>报警组件与core版本不匹配。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="141"/>
        <source>回放组件与core版本不匹配。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="142"/>
        <source>显示组件与core版本不匹配。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="143"/>
        <source>行业应用组件与core版本不匹配。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="144"/>
        <source>通用配置管理组件与core版本不匹配。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="145"/>
        <source>预览组件与HCNetSDK版本不匹配。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="146"/>
        <source>语音组件与HCNetSDK版本不匹配。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="147"/>
        <source>报警组件与HCNetSDK版本不匹配。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="148"/>
        <source>回放组件与HCNetSDK版本不匹配。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="149"/>
        <source>显示组件与HCNetSDK版本不匹配。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="150"/>
        <source>行业应用组件与HCNetSDK版本不匹配。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="151"/>
        <source>通用配置管理组件与HCNetSDK版本不匹配。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="154"/>
        <source>别名重复。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="155"/>
        <source>用户名不存在（V5.1.7~V5.3.1版本的IPC、IPD的错误码）。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="156"/>
        <source>用户名被锁定。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="157"/>
        <source>无效用户ID。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="158"/>
        <source>登录版本低。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="159"/>
        <source>加载libeay32.dll库失败。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="160"/>
        <source>加载ssleay32.dll库失败。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="161"/>
        <source>加载libiconv库失败。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="164"/>
        <source>连接测试服务器失败。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="165"/>
        <source>NAS服务器挂载目录失败，目录无效。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="166"/>
        <source>NAS服务器挂载目录失败，没有权限。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="167"/>
        <source>服务器使用域名，没有配置DNS。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="168"/>
        <source>没有配置网关，可能导致发送邮件失败。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="169"/>
        <source>测试服务器的用户名或密码错误。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="170"/>
        <source>设备和SMTP服务器交互异常。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="171"/>
        <source>FTP服务器创建目录失败。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="172"/>
        <source>FTP服务器没有写入权限。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="173"/>
        <source>IP冲突。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="174"/>
        <source>存储池空间已满。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="175"/>
        <source>云服务器存储池无效，没有配置存储池或者存储池ID错误。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="176"/>
        <source>生效需要重启。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="177"/>
        <source>断网续传布防连接已经存在。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="178"/>
        <source>断网续传上传连接已经存在。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="179"/>
        <source>导入文件格式不正确。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="180"/>
        <source>导入文件内容不正确。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="181"/>
        <source>HRUDP连接数超过设备限制。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="182"/>
        <source>接入秘钥或加密秘钥错误。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="183"/>
        <source>创建端口复用失败。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="184"/>
        <source>不支持非阻塞抓图。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="185"/>
        <source>已开启异步，该功能无效。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="186"/>
        <source>已达到最大端口复用数目。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="187"/>
        <source>链接尚未建立或链接无效。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="190"/>
        <source>名称已存在</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="191"/>
        <source>阵列达到上限</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="192"/>
        <source>虚拟磁盘达到上限</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="193"/>
        <source>虚拟磁盘槽位已满</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="194"/>
        <source>重建阵列所需物理磁盘状态错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="195"/>
        <source>重建阵列所需物理磁盘为指定热备</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="196"/>
        <source>重建阵列所需物理磁盘非空闲</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="197"/>
        <source>不能从当前的阵列类型迁移到新的阵列类型</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="198"/>
        <source>迁移操作已暂停</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="199"/>
        <source>正在执行的迁移操作已取消</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="200"/>
        <source>阵列上存在虚拟磁盘，无法删除阵列</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="201"/>
        <source>对象物理磁盘为虚拟磁盘组成部分且工作正常</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="202"/>
        <source>指定的物理磁盘已被分配为虚拟磁盘</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="203"/>
        <source>物理磁盘数量与指定的RAID等级不匹配</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="204"/>
        <source>阵列正常，不能重建</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="205"/>
        <source>存在正在执行的后台任务</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="206"/>
        <source>不能用ATAPI盘创建虚拟磁盘</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="207"/>
        <source>阵列不需要迁移</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="208"/>
        <source>物理磁盘不属于同一类型</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="209"/>
        <source>无虚拟磁盘，无法进行此项操作</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="210"/>
        <source>磁盘空间过小，无法被指定为热备盘</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="211"/>
        <source>磁盘已被分配为某阵列热备盘</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="212"/>
        <source>阵列缺少盘</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="213"/>
        <source>名称为空</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="214"/>
        <source>输入参数有误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="215"/>
        <source>物理磁盘不可用</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="216"/>
        <source>阵列不可用</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="217"/>
        <source>物理磁盘数不正确</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="218"/>
        <source>虚拟磁盘太小</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="219"/>
        <source>指定的对象不存在</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="220"/>
        <source>不支持该操作</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="221"/>
        <source>阵列状态不是正常状态</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="222"/>
        <source>虚拟磁盘设备节点不存在</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="223"/>
        <source>槽位达到上限</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="224"/>
        <source>阵列上不存在虚拟磁盘</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="225"/>
        <source>虚拟磁盘槽位无效</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="226"/>
        <source>所需物理磁盘空间不足</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="227"/>
        <source>只有处于正常状态的阵列才能进行迁移</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="228"/>
        <source>阵列空间不足</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="229"/>
        <source>正在执行安全拔盘或重新扫描</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="230"/>
        <source>不支持创建大于16T的阵列</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="233"/>
        <source>设备未激活</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="234"/>
        <source>有风险的密码</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="235"/>
        <source>设备已激活</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="238"/>
        <source>配置ID不合理</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="239"/>
        <source>多边形不符合要求</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="240"/>
        <source>规则参数不合理</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="241"/>
        <source>配置信息冲突</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="242"/>
        <source>当前没有标定信息</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="243"/>
        <source>摄像机参数不合理</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="244"/>
        <source>长度不够倾斜，不利于标定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="245"/>
        <source>标定出错，所有点共线或者位置太集中</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="246"/>
        <source>摄像机标定参数值计算失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="247"/>
        <source>输入的样本标定线超出了样本外接矩形框</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="248"/>
        <source>没有设置进入区域</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="249"/>
        <source>交通事件规则中没有包括车道</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="250"/>
        <source>当前没有设置车道</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="251"/>
        <source>事件规则中包含两种不同方向</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="252"/>
        <source>车道和数据规则冲突</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="253"/>
        <source>不支持的事件类型</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="254"/>
        <source>车道没有方向</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="255"/>
        <source>尺寸过滤框不合理</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="256"/>
        <source>特征点定位时输入的图像没有人脸</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="257"/>
        <source>特征点定位时输入的图像太小</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="258"/>
        <source>单张图像人脸检测时输入的图像没有人脸</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="259"/>
        <source>建模时人脸太小</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="260"/>
        <source>建模时人脸图像质量太差</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="261"/>
        <source>高级参数设置错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="262"/>
        <source>标定样本数目错误，或数据值错误，或样本点超出地平线</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="263"/>
        <source>所配置规则不允许取消标定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="264"/>
        <source>最大过滤框的宽高最小值超过最小过滤框的宽高最大值两倍以上</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="265"/>
        <source>当前检测区域范围过大，检测区最大为图像的2/3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="266"/>
        <source>试用版评估期已结束</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="267"/>
        <source>设备类型与配置文件冲突</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="268"/>
        <source>人脸特征点定位失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="269"/>
        <source>人脸图像质量评价失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="270"/>
        <source>人脸特征提取失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="271"/>
        <source>特征点定位时检测置信度过低</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="272"/>
        <source>特征点定位置信度过低</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="273"/>
        <source>数据长度不匹配</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="274"/>
        <source>人脸模型数据中的模型版本错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="275"/>
        <source>识别库中人脸检测失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="276"/>
        <source>人脸属性归一化错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="277"/>
        <source>加密狗与前端取流设备类型不匹配</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="278"/>
        <source>前端取流设备版本不匹配</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="279"/>
        <source>设备的其他通道已经添加过该前端设备</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="280"/>
        <source>连接检索服务器失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="281"/>
        <source>可存储的硬盘空间不足</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="282"/>
        <source>数据库连接失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="283"/>
        <source>数据库用户名或密码错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="284"/>
        <source>YUV解码失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="285"/>
        <source>图片分辨率不合法</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="286"/>
        <source>通道工作模式错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="289"/>
        <source>认证失败(没有权限)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="290"/>
        <source>RTSP分配资源失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="291"/>
        <source>RTSP参数错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="292"/>
        <source>指定的URL地址不存在</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="293"/>
        <source>用户中途强行退出</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="294"/>
        <source>RTSP得到端口错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="295"/>
        <source>RTSP DESCRIBE 交互错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="296"/>
        <source>RTSP DESCRIBE 发送超时</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="297"/>
        <source>RTSP DESCRIBE 发送失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="298"/>
        <source>RTSP DESCRIBE 接收超时</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="299"/>
        <source>RTSP DESCRIBE 接收数据错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="300"/>
        <source>RTSP DESCRIBE 接收失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="301"/>
        <source>RTSP DESCRIBE 服务器返回错误状态。例如服务器返回400，可能是不支持子码流</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="302"/>
        <source>RTSP SETUP 交互错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="303"/>
        <source>RTSP SETUP 发送超时</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="304"/>
        <source>RTSP SETUP 发送失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="305"/>
        <source>RTSP SETUP 接收超时</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="306"/>
        <source>RTSP SETUP 接收数据错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="307"/>
        <source>RTSP SETUP 接收失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="308"/>
        <source>超过服务器最大连接数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="309"/>
        <source>RTSP SETUP 服务器返回错误状态</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="310"/>
        <source>RTSP PLAY 交互错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="311"/>
        <source>RTSP PLAY 发送超时</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="312"/>
        <source>RTSP PLAY 发送失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="313"/>
        <source>RTSP PLAY 接收超时</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="314"/>
        <source>RTSP PLAY 接收数据错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="315"/>
        <source>RTSP PLAY 接收失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="316"/>
        <source>RTSP PLAY 服务器返回错误状态</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="317"/>
        <source>RTSP TEARDOWN 交互错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="318"/>
        <source>RTSP TEARDOWN 发送超时</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="319"/>
        <source>RTSP TEARDOWN 发送失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="320"/>
        <source>RTSP TEARDOWN 接收超时</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="321"/>
        <source>RTSP TEARDOWN 接收数据错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="322"/>
        <source>RTSP TEARDOWN 接收失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="323"/>
        <source>RTSP TEARDOWN 服务器返回错误状态</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="326"/>
        <location filename="../src/vendor/ErrorMessage.cpp" line="358"/>
        <location filename="../src/vendor/ErrorMessage.cpp" line="828"/>
        <source>没有错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="327"/>
        <source>输入参数非法</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="328"/>
        <source>调用顺序不对</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="329"/>
        <source>多媒体时钟设置失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="330"/>
        <source>视频解码失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="331"/>
        <source>音频解码失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="332"/>
        <source>分配内存失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="333"/>
        <source>文件操作失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="334"/>
        <source>创建线程事件等失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="335"/>
        <source>创建DirectDraw失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="336"/>
        <source>创建后端缓存失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="337"/>
        <source>缓冲区满，输入流失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="338"/>
        <source>创建音频设备失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="339"/>
        <source>设置音量失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="340"/>
        <source>只能在播放文件时才能使用此接口</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="341"/>
        <source>只能在播放流时才能使用此接口</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="342"/>
        <source>系统不支持，解码器只能工作在Pentium 3以上</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="343"/>
        <source>没有文件头</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="344"/>
        <source>解码器和编码器版本不对应</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="345"/>
        <source>初始化解码器失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="346"/>
        <source>文件太短或码流无法识别</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="347"/>
        <source>初始化多媒体时钟失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="348"/>
        <source>位拷贝失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="349"/>
        <source>显示overlay失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="350"/>
        <source>打开混合流文件失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="351"/>
        <source>打开视频流文件失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="352"/>
        <source>JPEG压缩错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="353"/>
        <source>不支持该文件版本</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="354"/>
        <source>提取文件数据失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="357"/>
        <source>音频编解码库加载失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="359"/>
        <source>语音对讲不支持该功能</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="360"/>
        <source>语音对讲内存申请错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="361"/>
        <source>语音对讲参数错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="362"/>
        <source>语音对讲调用次序错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="363"/>
        <source>未发现音频设备</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="364"/>
        <source>不能打开音频设备</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="365"/>
        <source>音频设备上下文出错</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="366"/>
        <source>WAV文件出错</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="367"/>
        <source>无效的WAV参数类型</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="368"/>
        <source>语音编码失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="369"/>
        <source>语音解码失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="370"/>
        <source>语音播放失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="371"/>
        <source>语音降噪失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="372"/>
        <location filename="../src/vendor/ErrorMessage.cpp" line="827"/>
        <source>未知错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="375"/>
        <source>码流传输通道建立失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="376"/>
        <source>码流传输连接已断开</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="377"/>
        <source>码流传输超时</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="378"/>
        <source>码流转发能力达到上限</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="379"/>
        <source>码流转发源不存在</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="380"/>
        <source>码流转发目标地址无效</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="381"/>
        <source>码流转发已在进行</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="382"/>
        <source>流媒体服务器不在线</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="383"/>
        <source>流媒体服务器连接数达到上限</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="384"/>
        <source>流媒体服务器拒绝取流请求</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="385"/>
        <source>流媒体服务器认证失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="386"/>
        <source>流媒体服务器取流超时</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="387"/>
        <source>流媒体服务器返回数据错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="390"/>
        <source>会议不存在</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="391"/>
        <source>终端忙，终端处于会议中</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="392"/>
        <source>资源被其他功能占用</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="395"/>
        <source>网络流量超过设备能力上限</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="396"/>
        <source>录像文件在录像，无法被锁定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="397"/>
        <source>由于硬盘太小无法格式化</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="398"/>
        <source>远端无法连接</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="399"/>
        <source>备机不能添加备机</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="400"/>
        <source>备份盘异常</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="401"/>
        <source>备机数已达上限</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="402"/>
        <source>添加的备机是工作机</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="403"/>
        <source>添加顺序出错</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="404"/>
        <source>工作机不能添加工作机</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="405"/>
        <source>工作机CVR服务异常</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="406"/>
        <source>备机CVR服务异常</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="407"/>
        <source>添加的工作机是备机</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="408"/>
        <source>性能达到上限</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="409"/>
        <source>添加的设备已经存在</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="410"/>
        <source>审讯恢复中</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="411"/>
        <source>审讯备份中</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="412"/>
        <source>光盘回放中</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="413"/>
        <source>审讯已开启</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="414"/>
        <source>本地操作进行中</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="415"/>
        <source>审讯未开启</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="416"/>
        <source>通道未绑定或绑定语音对讲失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="417"/>
        <source>云存储当前处于N+1模式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="418"/>
        <source>云存储模式已开启</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="419"/>
        <source>设备处于N+0被接管状态，不允许该操作</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="420"/>
        <source>设备处于N+0被接管状态，需要获取重定位信息后重新操作</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="421"/>
        <source>红外输出口错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="422"/>
        <source>红外输出口命令号错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="423"/>
        <source>设备不处于审讯状态</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="424"/>
        <source>设备不处于暂停状态</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="425"/>
        <source>校验密码错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="426"/>
        <source>校验密码不能为空</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="427"/>
        <source>无法标定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="428"/>
        <source>请先完成标定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="429"/>
        <source>全景标定为空</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="430"/>
        <source>标定失败，请重试</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="431"/>
        <source>规则线配置错误，请保证线在红色区域内</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="434"/>
        <source>超过人脸图片数目上限</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="435"/>
        <source>图片识别失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="436"/>
        <source>报警输入已用于触发车辆抓拍</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="437"/>
        <source>人脸库中数据库版本不匹配</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="438"/>
        <source>人脸库数据错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="439"/>
        <source>人脸数据PID无效</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="440"/>
        <source>人脸库ID无效</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="441"/>
        <source>超过人脸库数目上限</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="442"/>
        <source>图片中未识别到目标</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="443"/>
        <source>子图建模失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="444"/>
        <source>无对应的智能分析引擎支持图片分析</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="445"/>
        <source>无分析引擎资源</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="446"/>
        <source>分析引擎使用率过载，已达100%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="447"/>
        <source>超过开启防误报的最大通道个数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="448"/>
        <source>人脸库名称错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="449"/>
        <source>人脸库名称已存在</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="450"/>
        <source>人脸库正在导入图片</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="451"/>
        <source>图片格式错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="452"/>
        <source>图片分辨率无效</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="453"/>
        <source>图片过大</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="454"/>
        <source>图片目标个数超过上限</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="455"/>
        <source>分析引擎初始化中</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="456"/>
        <source>分析引擎异常</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="457"/>
        <source>分析引擎正在导入图片到人脸库</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="458"/>
        <source>无待建模数据</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="459"/>
        <source>设备正在进行图片建模操作，不支持并发处理</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="460"/>
        <source>超过设备支持的最大人脸数量</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="461"/>
        <source>分析引擎已关联通道</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="462"/>
        <source>自定义ID的长度至少为32个字符</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="463"/>
        <source>自定义人脸库ID重复</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="464"/>
        <source>自定义人员ID重复</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="465"/>
        <source>URL下载失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="466"/>
        <source>URL未开始下载</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="467"/>
        <source>配置文件安全校验秘钥错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="468"/>
        <source>测温区域越界</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="469"/>
        <source>无温度传感器</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="470"/>
        <source>瞳距过大</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="473"/>
        <source>开窗通道号错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="474"/>
        <source>窗口层数错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="475"/>
        <source>窗口的块数错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="476"/>
        <source>输出分辨率错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="477"/>
        <source>布局号错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="478"/>
        <source>输入分辨率不支持</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="479"/>
        <source>子设备不在线</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="480"/>
        <source>没有空闲解码通道</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="481"/>
        <source>开窗个数达到能力上限</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="482"/>
        <source>电视墙调用顺序有误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="483"/>
        <source>正在执行预案</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="484"/>
        <source>解码板正在使用</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="485"/>
        <source>输出板数据量超限</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="486"/>
        <source>用户名相同</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="487"/>
        <source>无效用户名</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="488"/>
        <source>输入矩阵正在使用</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="489"/>
        <source>通道类型不同</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="490"/>
        <source>输入通道已经被其他矩阵绑定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="491"/>
        <source>正在使用的矩阵输出通道个数超过绑定的通道个数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="492"/>
        <source>输入信号源个数达到上限</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="493"/>
        <source>输入通道正在使用</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="494"/>
        <source>管理员已经登录，操作失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="495"/>
        <source>该用户已经登录，操作失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="496"/>
        <source>场景正在初始化，操作失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="497"/>
        <source>底图大小不符</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="498"/>
        <source>窗口正在执行其他操作，本次操作失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="499"/>
        <source>信号源开窗个数达到上限</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="500"/>
        <source>窗口大小超限</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="501"/>
        <source>达到最大窗口重叠数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="502"/>
        <source>流ID和通道号同时有效</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="503"/>
        <source>设备无零通道</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="504"/>
        <source>需要重定向</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="505"/>
        <source>解码资源不足</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="506"/>
        <source>电视墙不存在</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="507"/>
        <source>屏幕不存在</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="508"/>
        <source>屏幕已被其他电视墙使用</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="509"/>
        <source>信号源不存在</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="510"/>
        <source>信号源已被删除</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="511"/>
        <source>信号源类型不支持</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="512"/>
        <source>虚拟LED个数达到上限</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="513"/>
        <source>虚拟LED区域超出屏幕范围</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="514"/>
        <source>预案不存在</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="515"/>
        <source>预案个数达到上限</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="516"/>
        <source>轮巡已在进行</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="517"/>
        <source>轮巡配置无效</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="518"/>
        <source>场景个数达到上限</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="521"/>
        <source>不支持能力节点获取</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="522"/>
        <source>能力集输出内存不足</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="523"/>
        <source>无法找到对应的本地能力集XML</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="524"/>
        <source>加载本地能力集XML出错</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="525"/>
        <source>设备能力数据格式错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="526"/>
        <source>能力集类型错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="527"/>
        <source>XML能力节点格式错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="528"/>
        <source>输入的能力XML节点值错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="529"/>
        <source>XML版本不匹配</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="532"/>
        <source>透明通道已打开，操作失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="533"/>
        <source>设备处于升级状态</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="534"/>
        <source>升级包类型不匹配</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="535"/>
        <source>设备处于格式化状态</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="536"/>
        <source>升级包版本不匹配</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="537"/>
        <source>云台已锁定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="538"/>
        <source>非法的验证码</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="539"/>
        <source>缺少验证码</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="540"/>
        <source>该IP地址已被禁止</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="543"/>
        <source>正在搜索外接模块</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="544"/>
        <source>正在注册外接模块</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="545"/>
        <source>正在获取防区参数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="546"/>
        <source>正在获取触发器</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="547"/>
        <source>系统处于布防状态</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="548"/>
        <source>系统处于编程模式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="549"/>
        <source>系统处于步测模式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="550"/>
        <source>防区处于旁路状态</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="551"/>
        <source>功能未使能</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="552"/>
        <source>防区不支持该操作</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="553"/>
        <source>模块地址不能被修改</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="554"/>
        <source>模块未注册</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="555"/>
        <source>公共子系统不能关联自身</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="556"/>
        <source>超过公共子系统最大关联个数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="557"/>
        <source>子系统已被其他公共子系统关联</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="558"/>
        <source>防区处于故障状态</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="559"/>
        <source>触发报警输出的开启与关闭中有相同的事件类型</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="560"/>
        <source>防区处于报警状态</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="561"/>
        <source>扩展总线短路</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="562"/>
        <source>密码冲突</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="563"/>
        <source>探测器已被其他防区注册</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="564"/>
        <source>探测器已被其他主机注册</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="565"/>
        <source>探测器不在线</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="566"/>
        <source>设备正在通话中</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="567"/>
        <source>无线模块未注册</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="568"/>
        <source>子系统不存在</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="569"/>
        <source>报警输出口正在使用</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="570"/>
        <source>布防延时中，操作失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="571"/>
        <source>主机处于防拆报警状态</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="572"/>
        <source>GSM模块不在线</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="573"/>
        <source>手机号码错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="576"/>
        <source>车道数超出</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="577"/>
        <source>牌识区域过大</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="578"/>
        <source>信号灯接入参数错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="579"/>
        <source>车道线配置错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="580"/>
        <source>停止线配置错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="581"/>
        <source>左转/右转分界线配置错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="582"/>
        <source>叠加车道号重复</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="583"/>
        <source>牌识多边形不符合要求</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="584"/>
        <source>视频检测交通灯信号灯数目超出最大值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="585"/>
        <source>视频检测交通灯信号灯子灯数目不合法</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="586"/>
        <source>视频检测交通灯输入信号灯框大小不合法</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="587"/>
        <source>视频检测交通灯输入信号灯颜色不合法</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="588"/>
        <source>视频检测交通灯输入灯方向属性不合法</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="589"/>
        <source>IO口实际支持的能力不足</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="590"/>
        <source>FTP端口号错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="591"/>
        <source>FTP目录错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="592"/>
        <source>FTP上传方式错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="593"/>
        <source>配置参数时写flash失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="594"/>
        <source>配置参数时读flash失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="595"/>
        <source>FTP图片命名分隔符错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="596"/>
        <source>FTP图片命名项错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="597"/>
        <source>牌识方式错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="598"/>
        <source>抓拍次数错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="599"/>
        <source>线圈距离错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="600"/>
        <source>线圈输入状态错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="601"/>
        <source>相机组关联IO冲突</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="602"/>
        <source>连拍间隔时间错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="603"/>
        <source>标志限速值错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="604"/>
        <source>图像翻转操作冲突</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="605"/>
        <source>关联车道数错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="606"/>
        <source>抓拍机触发模式错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="607"/>
        <source>延时时间错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="608"/>
        <source>超过RS485个数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="609"/>
        <source>雷达类型错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="610"/>
        <source>雷达角度错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="611"/>
        <source>雷达有效时间错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="612"/>
        <source>雷达线性矫正错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="613"/>
        <source>雷达常量矫正错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="614"/>
        <source>录像参数无效</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="615"/>
        <source>视频检测交通灯信号灯数目和信号灯颜色、方向不全</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="616"/>
        <source>视频检测交通灯信号灯没有设置检测区域</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="617"/>
        <source>牌识省份参数错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="618"/>
        <source>IO测速超时时间错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="619"/>
        <source>NTP时区参数错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="620"/>
        <source>NTP校时间隔错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="621"/>
        <source>网卡数目错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="622"/>
        <source>默认路由错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="623"/>
        <source>绑定工作模式错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="624"/>
        <source>slave网卡错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="625"/>
        <source>primary网卡错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="626"/>
        <source>DHCP和PPPoE不能同时启动</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="627"/>
        <source>网络接口错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="628"/>
        <source>MTU错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="629"/>
        <source>子网掩码错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="630"/>
        <source>IP地址不合法</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="631"/>
        <source>多播地址不合法</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="632"/>
        <source>网关不合法</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="633"/>
        <source>DNS不合法</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="634"/>
        <source>报警主机地址不合法</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="635"/>
        <source>IP地址冲突</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="636"/>
        <source>IP不支持多网卡同网段</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="637"/>
        <source>网口错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="638"/>
        <source>PPPoE不支持</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="639"/>
        <source>域名不支持</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="640"/>
        <source>未启用测速功能</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="641"/>
        <source>IO状态错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="642"/>
        <source>连拍间隔不合法</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="643"/>
        <source>备用模式错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="644"/>
        <source>叠加车道号错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="645"/>
        <source>线圈区域类型错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="646"/>
        <source>触发区域参数错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="647"/>
        <source>限速参数错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="648"/>
        <source>车道协议类型错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="649"/>
        <source>连拍间隔类型错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="650"/>
        <source>连拍间隔距离错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="651"/>
        <source>RS485关联设备类型错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="652"/>
        <source>RS485关联车道号错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="653"/>
        <source>车道号关联多个RS485</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="654"/>
        <source>视频检测交通灯信号灯检测区域错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="655"/>
        <source>抓拍帧不支持2D降噪</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="656"/>
        <source>场景模式不支持</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="657"/>
        <source>白平衡模式不支持</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="658"/>
        <source>IO有效性错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="659"/>
        <source>检测器车辆信号灯号超限</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="660"/>
        <source>检测器车辆信号灯号冲突</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="661"/>
        <source>直行触发线错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="662"/>
        <source>待行区停止线错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="663"/>
        <source>闯红灯触发线错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="664"/>
        <source>IO输出口编号越界</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="665"/>
        <source>IO输出口提前时间越界</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="666"/>
        <source>IO输出口工作时间越界</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="667"/>
        <source>IO输出口频闪模式下倍频越界</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="668"/>
        <source>IO输出口频闪模式下占空比越界</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="669"/>
        <source>IO输出口工作方式不支持</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="670"/>
        <source>车牌亮度自动使能时闪光灯检测使能无效</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="671"/>
        <source>识别类型错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="672"/>
        <source>牌识区域参数错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="673"/>
        <source>端口冲突</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="674"/>
        <source>IP是本地回环地址</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="675"/>
        <source>压线灵敏度错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="676"/>
        <source>视频质量诊断时间段冲突</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="677"/>
        <source>视频质量诊断计划不存在</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="678"/>
        <source>视频质量诊断监控点不存在</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="679"/>
        <source>视频质量诊断计划数已达上限</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="680"/>
        <source>视频质量诊断任务数已达上限</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="681"/>
        <source>闪光抓拍最多只能设置为2张</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="682"/>
        <source>相同的RS485口不能配置不同的雷达类型</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="683"/>
        <source>车牌号为空</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="684"/>
        <source>写入数据库失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="685"/>
        <source>车牌有效时间错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="686"/>
        <source>预录开始时间大于违法抓拍张数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="687"/>
        <source>触发规则线错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="688"/>
        <source>左右触发线不垂直</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="689"/>
        <source>闪光灯闪烁模式错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="690"/>
        <source>违章检测器类型错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="691"/>
        <source>车道方向配置错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="692"/>
        <source>白名单导入失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="693"/>
        <source>黑名单导入失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="694"/>
        <source>名单中存在重复车牌</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="695"/>
        <source>名单数量超过上限</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="696"/>
        <source>抓拍图片合成参数错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="697"/>
        <source>图片叠加字符超长</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="698"/>
        <source>补光灯型号不支持</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="699"/>
        <source>测速区域配置错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="700"/>
        <source>违章代码错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="701"/>
        <source>车辆检测器不在线</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="704"/>
        <source>时间段重叠</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="705"/>
        <source>假日计划重叠</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="706"/>
        <source>卡号未排序</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="707"/>
        <source>卡号不存在</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="708"/>
        <source>卡号错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="709"/>
        <source>防区处于布防状态，不允许修改参数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="710"/>
        <source>不支持一人多卡</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="711"/>
        <source>删除的人脸不存在</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="712"/>
        <source>离线采集中，无法响应</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="713"/>
        <source>工号重复</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="714"/>
        <source>门禁计划模板不存在</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="715"/>
        <source>周计划不存在</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="716"/>
        <source>假日组不存在</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="717"/>
        <source>门编号错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="718"/>
        <source>读卡器编号错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="719"/>
        <source>读卡器不在线</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="720"/>
        <source>门禁主机不在线</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="721"/>
        <source>指纹数据错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="722"/>
        <source>指纹已存在</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="723"/>
        <source>指纹数量达到上限</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="724"/>
        <source>人脸数据错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="725"/>
        <source>人脸数量达到上限</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="726"/>
        <source>人员数量达到上限</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="727"/>
        <source>卡数量达到上限</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="728"/>
        <source>卡与人员关联失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="729"/>
        <source>人员不存在</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="730"/>
        <source>门处于常开状态</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="731"/>
        <source>门处于常闭状态</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="732"/>
        <source>多重认证组配置错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="733"/>
        <source>首卡开门参数错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="734"/>
        <source>采集人脸超时</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="735"/>
        <source>采集指纹超时</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="736"/>
        <source>采集身份证超时</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="737"/>
        <source>采集卡号超时</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="738"/>
        <source>采集设备忙</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="739"/>
        <source>采集到的人脸质量差</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="740"/>
        <source>采集到的指纹质量差</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="741"/>
        <source>采集已取消</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="742"/>
        <source>采集设备不在线</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="743"/>
        <source>身份证信息读取失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="746"/>
        <source>集群不存在</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="747"/>
        <source>集群已存在</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="748"/>
        <source>设备已加入其他集群</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="749"/>
        <source>集群节点数达到上限</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="750"/>
        <source>集群节点不在线</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="751"/>
        <source>集群节点不存在</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="752"/>
        <source>集群主节点不可用</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="753"/>
        <source>集群节点正在同步</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="754"/>
        <source>集群配置不一致</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="755"/>
        <source>集群虚拟IP冲突</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="756"/>
        <source>集群服务未启动</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="757"/>
        <source>集群服务异常</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="758"/>
        <source>集群存储资源不足</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="759"/>
        <source>集群中存在未完成的任务</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="760"/>
        <source>集群节点版本不一致</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="761"/>
        <source>集群节点间网络异常</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="762"/>
        <source>集群节点正在升级</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="763"/>
        <source>集群不允许删除主节点</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="764"/>
        <source>集群节点角色错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="765"/>
        <source>集群认证失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="766"/>
        <source>集群节点数量不足</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="767"/>
        <source>集群负载均衡失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="768"/>
        <source>集群录像计划冲突</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="769"/>
        <source>集群录像计划不存在</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="770"/>
        <source>集群通道已被其他节点接管</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="771"/>
        <source>集群通道不存在</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="772"/>
        <source>集群通道数达到上限</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="773"/>
        <source>集群存储卷不存在</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="774"/>
        <source>集群存储卷已满</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="775"/>
        <source>集群存储卷异常</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="776"/>
        <source>集群存储卷正在格式化</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="777"/>
        <source>集群元数据服务异常</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="778"/>
        <source>集群数据迁移中</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="779"/>
        <source>集群数据迁移失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="780"/>
        <source>集群数据校验失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="781"/>
        <source>集群备份任务已存在</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="782"/>
        <source>集群备份任务不存在</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="783"/>
        <source>集群备份任务执行失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="784"/>
        <source>集群接入设备不在线</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="785"/>
        <source>集群接入设备已存在</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="786"/>
        <source>集群接入设备数达到上限</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="787"/>
        <source>集群检索超时</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="788"/>
        <source>集群检索结果为空</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="789"/>
        <source>集群回放资源不足</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="790"/>
        <source>集群下载资源不足</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="791"/>
        <source>集群取流资源不足</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="792"/>
        <source>集群取流请求被拒绝</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="793"/>
        <source>集群许可证无效</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="794"/>
        <source>集群许可证已过期</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="795"/>
        <source>集群心跳超时</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="796"/>
        <source>集群节点时间不同步</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="797"/>
        <source>集群域名解析失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="798"/>
        <source>集群证书校验失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="799"/>
        <source>集群操作被拒绝</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="802"/>
        <source>测温规则不存在</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="803"/>
        <source>测温规则个数达到上限</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="804"/>
        <source>测温点超出图像范围</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="805"/>
        <source>测温区域过小</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="806"/>
        <source>测温线配置错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="807"/>
        <source>测温参数超出范围</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="808"/>
        <source>黑体参数配置错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="809"/>
        <source>火点检测区域配置错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="812"/>
        <source>NPQ库参数有误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="813"/>
        <source>NPQ库系统问题，资源申请失败或内部出错</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="814"/>
        <source>NPQ库内部通用错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="815"/>
        <source>NPQ库调用顺序错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="816"/>
        <source>NPQ库功能不支持</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="817"/>
        <source>数据没有回调上来</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="818"/>
        <source>NPQ库加载失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="819"/>
        <source>本路流该NPQ功能未开启</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="820"/>
        <source>NPQ取流路数达到上限</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="821"/>
        <source>码流配置存在冲突</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="829"/>
        <source>系统出错</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="830"/>
        <source>网络错误,可能因为网络超时</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="831"/>
        <source>设备协议不匹配</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="832"/>
        <source>句柄无效</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="833"/>
        <source>打开通道失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="834"/>
        <source>关闭通道失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="835"/>
        <source>用户参数不合法</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="836"/>
        <source>SDK初始化出错</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="837"/>
        <source>SDK清理出错</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="838"/>
        <source>申请Render资源出错</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="839"/>
        <source>打开解码库出错</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="840"/>
        <source>关闭解码库出错</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="841"/>
        <source>多画面预览中检测到通道数为0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="842"/>
        <source>录音库初始化失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="843"/>
        <source>录音库未经初始化</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="844"/>
        <source>发送音频数据出错</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="845"/>
        <source>实时数据已经处于保存状态</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="846"/>
        <source>未保存实时数据</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="847"/>
        <source>打开文件出错</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="848"/>
        <source>启动云台控制定时器失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="849"/>
        <source>对返回数据的校验出错</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="850"/>
        <source>没有足够的缓存</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="851"/>
        <source>当前SDK未支持该功能</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="852"/>
        <source>查询不到录象</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="853"/>
        <source>无操作权限</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="854"/>
        <source>暂时无法执行</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="855"/>
        <source>未发现对讲通道</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="856"/>
        <source>未发现音频</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="857"/>
        <source>网络SDK未经初始化</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="858"/>
        <source>下载已结束</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="859"/>
        <source>查询结果为空</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="862"/>
        <source>获取系统属性配置失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="863"/>
        <source>获取序列号失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="864"/>
        <source>获取常规属性失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="865"/>
        <source>获取DSP能力描述失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="866"/>
        <source>获取网络配置失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="867"/>
        <source>获取通道名称失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="868"/>
        <source>获取视频属性失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="869"/>
        <source>获取录象配置失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="870"/>
        <source>获取解码器协议名称失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="871"/>
        <source>获取232串口功能名称失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="872"/>
        <source>获取解码器属性失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="873"/>
        <source>获取232串口配置失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="874"/>
        <source>获取外部报警输入配置失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="875"/>
        <source>获取动态检测报警失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="876"/>
        <source>获取设备时间失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="877"/>
        <source>获取预览参数失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="878"/>
        <source>获取自动维护配置失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="879"/>
        <source>获取视频矩阵配置失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="880"/>
        <source>获取区域遮挡配置失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="881"/>
        <source>获取图象水印配置失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="882"/>
        <source>获取组播端口配置失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="883"/>
        <source>修改常规属性失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="884"/>
        <source>修改网络配置失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="885"/>
        <source>修改通道名称失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="886"/>
        <source>修改视频属性失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="887"/>
        <source>修改录象配置失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="888"/>
        <source>修改解码器属性失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="889"/>
        <source>修改232串口配置失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="890"/>
        <source>修改外部输入报警配置失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="891"/>
        <source>修改动态检测报警配置失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="892"/>
        <source>修改设备时间失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="893"/>
        <source>修改预览参数失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="894"/>
        <source>修改自动维护配置失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="895"/>
        <source>修改视频矩阵配置失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="896"/>
        <source>修改区域遮挡配置失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="897"/>
        <source>修改图象水印配置失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="898"/>
        <source>修改无线网络信息失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="899"/>
        <source>选择无线网络设备失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="900"/>
        <source>修改主动注册参数配置失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="901"/>
        <source>修改摄像头属性配置失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="902"/>
        <source>修改红外报警配置失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="903"/>
        <source>修改音频报警配置失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="904"/>
        <source>修改存储位置配置失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="907"/>
        <source>音频编码接口没有成功初始化</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="908"/>
        <source>数据过长</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="909"/>
        <source>设备不支持该操作</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="910"/>
        <source>设备资源不足</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="911"/>
        <source>服务器已经启动</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="912"/>
        <source>服务器尚未成功启动</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="913"/>
        <source>输入序列号有误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="914"/>
        <source>获取硬盘信息失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="915"/>
        <source>获取连接会话信息失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="916"/>
        <source>输入密码错误超过限制次数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="919"/>
        <source>密码不正确</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="920"/>
        <source>帐户不存在</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="921"/>
        <source>等待登录返回超时</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="922"/>
        <source>帐号已登录</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="923"/>
        <source>帐号已被锁定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="924"/>
        <source>帐号已被列为禁止名单</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="925"/>
        <source>资源不足，系统忙</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="926"/>
        <source>连接主机失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="927"/>
        <source>网络连接失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="928"/>
        <source>登录设备成功，但无法创建视频通道，请检查网络状况</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="929"/>
        <source>超过最大连接数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="930"/>
        <source>只支持3代协议</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="931"/>
        <source>未插入U盾或U盾信息错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="932"/>
        <source>客户端IP地址没有登录权限</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="935"/>
        <source>Render库打开音频出错</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="936"/>
        <source>Render库关闭音频出错</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="937"/>
        <source>Render库控制音量出错</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="938"/>
        <source>Render库设置画面参数出错</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="939"/>
        <source>Render库暂停播放出错</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="940"/>
        <source>Render库抓图出错</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="941"/>
        <source>Render库步进出错</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="942"/>
        <source>Render库设置帧率出错</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="943"/>
        <source>Render库设置显示区域出错</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="944"/>
        <source>Render库获取当前播放时间出错</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="947"/>
        <source>组名已存在</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="948"/>
        <source>组名不存在</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="949"/>
        <source>组的权限超出权限列表范围</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="950"/>
        <source>组下有用户，不能删除</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="951"/>
        <source>组的某个权限被用户使用，不能删除</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="952"/>
        <source>新组名同已有组名重复</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="953"/>
        <source>用户已存在</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="954"/>
        <source>用户不存在</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="955"/>
        <source>用户权限超出组权限</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="956"/>
        <source>保留帐号，不容许修改密码</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="957"/>
        <source>原密码不正确</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="958"/>
        <source>密码不匹配</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="959"/>
        <source>账号正在使用中</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="962"/>
        <source>获取网卡配置失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="963"/>
        <source>获取无线网络信息失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="964"/>
        <source>获取无线网络设备失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="965"/>
        <source>获取主动注册参数失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="966"/>
        <source>获取摄像头属性失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="967"/>
        <source>获取红外报警配置失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="968"/>
        <source>获取音频报警配置失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="969"/>
        <source>获取存储位置配置失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="970"/>
        <source>获取邮件配置失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="971"/>
        <source>暂时无法设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="972"/>
        <source>配置数据不合法</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="973"/>
        <source>获取夏令时配置失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="974"/>
        <source>设置夏令时配置失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="975"/>
        <source>获取视频OSD叠加配置失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="976"/>
        <source>设置视频OSD叠加配置失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="977"/>
        <source>获取CDMA或GPRS网络配置失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="978"/>
        <source>设置CDMA或GPRS网络配置失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="979"/>
        <source>获取IP过滤配置失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="980"/>
        <source>设置IP过滤配置失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="981"/>
        <source>获取语音对讲编码配置失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="982"/>
        <source>设置语音对讲编码配置失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="983"/>
        <source>获取录像打包长度配置失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="984"/>
        <source>设置录像打包长度配置失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="985"/>
        <source>不支持网络硬盘分区</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="986"/>
        <source>获取设备上主动注册服务器信息失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="987"/>
        <source>主动注册重定向注册错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="988"/>
        <source>断开主动注册服务器错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="989"/>
        <source>获取MMS配置失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="990"/>
        <source>设置MMS配置失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="991"/>
        <source>获取短信激活无线连接配置失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="992"/>
        <source>设置短信激活无线连接配置失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="993"/>
        <source>获取拨号激活无线连接配置失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="994"/>
        <source>设置拨号激活无线连接配置失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="995"/>
        <source>查询视频输出参数配置失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="996"/>
        <source>设置视频输出参数配置失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="997"/>
        <source>获取OSD叠加使能配置失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="998"/>
        <source>设置OSD叠加使能配置失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="999"/>
        <source>设置数字通道前端编码接入配置失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="1000"/>
        <source>获取TV调节配置失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="1001"/>
        <source>设置TV调节配置失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="1002"/>
        <source>请求建立连接失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="1003"/>
        <source>请求刻录文件上传失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="1004"/>
        <source>获取抓包配置信息失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="1005"/>
        <source>设置抓包配置信息失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="1006"/>
        <source>查询下载限制信息失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="1007"/>
        <source>设置下载限制信息失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="1008"/>
        <source>查询串口参数失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="1009"/>
        <source>获取预置点信息错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="1010"/>
        <source>设置预置点信息错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="1011"/>
        <source>SDK没有正常登出设备</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="1012"/>
        <source>获取车载配置失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="1013"/>
        <source>设置车载配置失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="1014"/>
        <source>获取ATM叠加配置失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="1015"/>
        <source>设置ATM叠加配置失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="1016"/>
        <source>获取ATM叠加能力失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="1017"/>
        <source>获取解码器解码轮巡配置失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="1018"/>
        <source>设置解码器解码轮巡配置失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="1019"/>
        <source>控制解码器解码轮巡失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="1020"/>
        <source>超出设备支持最大用户组数目</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="1021"/>
        <source>超出设备支持最大用户数目</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="1022"/>
        <source>获取SIP配置失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="1023"/>
        <source>设置SIP配置失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="1024"/>
        <source>获取SIP能力失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="1025"/>
        <source>获取WIFI AP配置失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="1026"/>
        <source>设置WIFI AP配置失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="1027"/>
        <source>获取解码策略配置失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="1028"/>
        <source>设置解码策略配置失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="1029"/>
        <source>拒绝对讲</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="1030"/>
        <source>对讲被其他客户端打开</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="1031"/>
        <source>对讲资源冲突</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="1032"/>
        <source>不支持的语音编码格式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="1033"/>
        <source>对讲无权限</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="1034"/>
        <source>请求对讲失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="1035"/>
        <source>获取机器相关配置失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="1036"/>
        <source>设置机器相关配置失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="1037"/>
        <source>设备无法获取当前请求数据</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="1038"/>
        <source>MAC地址验证失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="1039"/>
        <source>获取服务器实例失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="1040"/>
        <source>生成的JSON字符串错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="1041"/>
        <source>响应的JSON字符串错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="1042"/>
        <source>协议版本低于当前使用的版本</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="1043"/>
        <source>热备操作失败，容量不足</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="1044"/>
        <source>显示源被其他输出占用</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="1045"/>
        <source>高级用户抢占低级用户资源</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="1046"/>
        <source>禁止入网</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="1047"/>
        <source>获取MAC过滤配置失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="1048"/>
        <source>设置MAC过滤配置失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="1049"/>
        <source>获取IP/MAC过滤配置失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="1050"/>
        <source>设置IP/MAC过滤配置失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="1051"/>
        <source>当前操作超时</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="1052"/>
        <source>高级校验失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="1053"/>
        <source>设备ID不存在</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="1054"/>
        <source>不支持当前操作</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="1055"/>
        <source>代理库加载失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="1056"/>
        <source>代理用户参数不合法</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="1057"/>
        <source>代理句柄无效</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="1058"/>
        <source>代理登入前端设备失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="1059"/>
        <source>启动代理服务失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="1060"/>
        <source>请求喊话失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="1061"/>
        <source>设备不支持此F6接口调用</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="1062"/>
        <source>光盘未就绪</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="1063"/>
        <source>目录不存在</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="1064"/>
        <source>设备不支持的分割模式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="1065"/>
        <source>开窗参数不合法</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="1066"/>
        <source>开窗数量超过限制</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="1067"/>
        <source>请求命令与当前模式不匹配</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="1068"/>
        <source>Render库启用高清图像内部调整策略出错</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="1069"/>
        <source>设备升级失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="1070"/>
        <source>找不到目标设备</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="1071"/>
        <source>找不到验证设备</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="1072"/>
        <source>无级联权限</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="1073"/>
        <source>低优先级</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="1074"/>
        <source>远程设备请求超时</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="1075"/>
        <source>输入源超出最大路数限制</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="1076"/>
        <source>设置日志打印失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="1077"/>
        <source>入参的dwSize字段出错</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="1078"/>
        <source>电视墙数量超过上限</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="1079"/>
        <source>部分过程执行失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="1080"/>
        <source>该功能不支持转发</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="1083"/>
        <source>访问文件失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="1084"/>
        <source>设备忙</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="1085"/>
        <source>修改密码无权限</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="1086"/>
        <source>密码强度不够</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="1087"/>
        <source>没有对应的配置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="1088"/>
        <source>录音失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="1089"/>
        <source>数据发送失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="1090"/>
        <source>废弃接口</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="1091"/>
        <source>内部缓冲不足</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="1092"/>
        <source>修改设备IP时需要校验密码</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="1095"/>
        <source>数据序列化错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="1096"/>
        <source>数据反序列化错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="1097"/>
        <source>该无线ID已存在</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="1098"/>
        <source>无线ID数量已超限</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="1099"/>
        <source>无线异常添加</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="1104"/>
        <source>密码不正确！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="1105"/>
        <source>用户名不存在！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="1106"/>
        <source>登录超时！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="1107"/>
        <source>帐号已登录！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="1108"/>
        <source>帐号已被锁定！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="1109"/>
        <source>帐号被列为禁止名单！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="1110"/>
        <source>资源不足，系统忙！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="1111"/>
        <location filename="../src/vendor/ErrorMessage.cpp" line="1112"/>
        <source>连接失败！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="1113"/>
        <source>超过最大用户连接数！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="1114"/>
        <source>只支持3代协议！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="1115"/>
        <source>设备未插入U盾或U盾信息错误！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="1116"/>
        <source>客户端IP地址没有登录权限！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="1117"/>
        <source>设备未初始化，无法登陆！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="1120"/>
        <source>错误:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/ErrorMessage.cpp" line="1121"/>
        <source>未知！</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Talvenix::HKExceptionRouter</name>
    <message>
        <location filename="../src/vendor/HKExceptionRouter.cpp" line="43"/>
        <source>用户交互时异常!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/HKExceptionRouter.cpp" line="44"/>
        <source>报警异常!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/HKExceptionRouter.cpp" line="45"/>
        <source>网络预览异常!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/HKExceptionRouter.cpp" line="46"/>
        <source>透明通道异常!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/HKExceptionRouter.cpp" line="47"/>
        <source>预览时重连!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/HKExceptionRouter.cpp" line="48"/>
        <source>透明通道重连!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/HKExceptionRouter.cpp" line="48"/>
        <source>串口重连异常!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/HKExceptionRouter.cpp" line="61"/>
        <source>透明通道重连成功!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/HKExceptionRouter.cpp" line="62"/>
        <source>回放异常!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/HKExceptionRouter.cpp" line="63"/>
        <source>被动解码异常</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/HKExceptionRouter.cpp" line="64"/>
        <source>预览时重连成功!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/HKExceptionRouter.cpp" line="65"/>
        <source>网络流量检测异常!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/HKExceptionRouter.cpp" line="66"/>
        <source>图片预览重连!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/HKExceptionRouter.cpp" line="67"/>
        <source>图片预览异常!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/HKExceptionRouter.cpp" line="68"/>
        <source>被动转码异常!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/HKExceptionRouter.cpp" line="69"/>
        <source>用户重登陆!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/vendor/HKExceptionRouter.cpp" line="70"/>
        <source>重登陆失败，停止重登陆!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Talvenix::LiveChannel</name>
    <message>
        <location filename="../src/live/LiveChannel.cpp" line="29"/>
        <source>设备获取失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/live/LiveChannel.cpp" line="67"/>
        <source>错误:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/live/LiveChannel.cpp" line="67"/>
        <source>预览时重连!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/live/LiveChannel.cpp" line="72"/>
        <source>预览时重连成功!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/live/LiveChannel.cpp" line="82"/>
        <source>拉取视频流...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Talvenix::LiveChannelPlayer</name>
    <message>
        <location filename="../src/live/LiveChannelPlayer.cpp" line="54"/>
        <source>正在连接...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Talvenix::LiveChannel_DH</name>
    <message>
        <location filename="../src/live/LiveChannel_DH.cpp" line="73"/>
        <source>错误:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Talvenix::LiveChannel_HK</name>
    <message>
        <location filename="../src/live/LiveChannel_HK.cpp" line="42"/>
        <source>错误:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/live/LiveChannel_HK.cpp" line="55"/>
        <source>播放失败:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Talvenix::PlayBackChannel</name>
    <message>
        <location filename="../src/playback/PlayBackChannel.cpp" line="48"/>
        <source>设备获取失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/playback/PlayBackChannel.cpp" line="53"/>
        <source>设备登录成功!正在调取回放视频...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/playback/PlayBackChannel.cpp" line="121"/>
        <source>已暂停</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/playback/PlayBackChannel.cpp" line="128"/>
        <source>继续回放</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/playback/PlayBackChannel.cpp" line="135"/>
        <source>慢放</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/playback/PlayBackChannel.cpp" line="136"/>
        <source>正常速度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/playback/PlayBackChannel.cpp" line="137"/>
        <source>快放</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/playback/PlayBackChannel.cpp" line="138"/>
        <source>开启声音</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/playback/PlayBackChannel.cpp" line="139"/>
        <source>关闭声音</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/playback/PlayBackChannel.cpp" line="147"/>
        <source>跳转至: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/playback/PlayBackChannel.cpp" line="147"/>
        <source>秒</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/playback/PlayBackChannel.cpp" line="159"/>
        <source>回放完成</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/playback/PlayBackChannel.cpp" line="167"/>
        <source>正在回放...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Talvenix::PlayBackChannelPlayer</name>
    <message>
        <location filename="../src/playback/PlayBackChannelPlayer.cpp" line="56"/>
        <source>正在连接...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Talvenix::PlayBackChannel_DH</name>
    <message>
        <location filename="../src/playback/PlayBackChannel_DH.cpp" line="80"/>
        <source>时间格式无效</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/playback/PlayBackChannel_DH.cpp" line="87"/>
        <location filename="../src/playback/PlayBackChannel_DH.cpp" line="96"/>
        <source>回放失败:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/playback/PlayBackChannel_DH.cpp" line="87"/>
        <source>没有空闲的解码端口</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/playback/PlayBackChannel_DH.cpp" line="157"/>
        <source>跳转失败:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Talvenix::PlayBackChannel_HK</name>
    <message>
        <location filename="../src/playback/PlayBackChannel_HK.cpp" line="78"/>
        <source>设备登录失败 (LoginId: %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/playback/PlayBackChannel_HK.cpp" line="95"/>
        <source>时间格式无效</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/playback/PlayBackChannel_HK.cpp" line="115"/>
        <source>回放失败: 指定时间范围内没有录像文件。请选择其他日期或时间段。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/playback/PlayBackChannel_HK.cpp" line="116"/>
        <source>回放失败:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/playback/PlayBackChannel_HK.cpp" line="121"/>
        <source>播放控制失败:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/playback/PlayBackChannel_HK.cpp" line="129"/>
        <source>设置回放数据回调失败:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/playback/PlayBackChannel_HK.cpp" line="37"/>
        <source>PlayM4_GetPort failed:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/playback/PlayBackChannel_HK.cpp" line="38"/>
        <source>PlayM4_SetStreamOpenMode failed:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/playback/PlayBackChannel_HK.cpp" line="39"/>
        <source>PlayM4_OpenStream failed:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/playback/PlayBackChannel_HK.cpp" line="40"/>
        <source>PlayM4_SetDecCallBackMend failed:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/playback/PlayBackChannel_HK.cpp" line="41"/>
        <source>PlayM4_Play failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/playback/PlayBackChannel_HK.cpp" line="210"/>
        <source>设置回放时间失败:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
