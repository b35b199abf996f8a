<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>App</name>
    <message>
        <location filename="../qml/App.qml" line="26"/>
        <source>程序发生了意外错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/App.qml" line="31"/>
        <source>崩溃信息已保存到: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/App.qml" line="35"/>
        <source>版本 %1</source>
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
</TS>
