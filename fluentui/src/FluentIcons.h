#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// Icon names of the documents, each the code point of its glyph in the Material Icons font
// that the module ships (FluTextStyle.iconFamily). A name missing here reads as undefined
// in QML, which FluIcon refuses with a warning and shows as nothing.
namespace FluentIcons {
Q_NAMESPACE
QML_ELEMENT

enum Icon {
    None = 0,
    // Navigation items and stream buttons.
    Home = 0xe88a,
    ViewDashboard = 0xe871,
    RotateCamera = 0xefeb,
    SettingsDisplaySound = 0xe32d,
    Devices = 0xe1b1,
    Video = 0xe04b,
    Video360 = 0xe577,
    Settings = 0xe8b8,
    Contact = 0xe0ba,
    TVMonitorSelected = 0xe639,
    TVMonitor = 0xe333,
    OpenInNewWindow = 0xe89e,
    // Search, folding and paging.
    Search = 0xe8b6,
    ChevronDown = 0xe5cf,
    ChevronUp = 0xe5ce,
    ChevronLeft = 0xe5cb,
    ChevronRight = 0xe5cc,
    First = 0xe5dc,
    Previous = 0xe5cb,
    Next = 0xe5cc,
    Last = 0xe5dd,
    // Players, pan-tilt-zoom and recording.
    Play = 0xe037,
    Pause = 0xe034,
    Stop = 0xe047,
    Record = 0xe061,
    Download = 0xe2c4,
    Sync = 0xe627,
    Microphone = 0xe029,
    Delete = 0xe872,
    Send = 0xe163,
    Refresh = 0xe5d5,
    Camera = 0xe412,
    Up = 0xf1e0,
    Down = 0xf1e3,
    Left = 0xf1e6,
    Right = 0xf1df,
    ArrowUpLeft = 0xf1e2,
    ArrowUpRight = 0xf1e1,
    ArrowDownLeft = 0xf1e5,
    ArrowDownRight = 0xf1e4,
    ZoomIn = 0xe8ff,
    ZoomOut = 0xe900,
    Add = 0xe145,
    Remove = 0xe15b,
    Screenshot = 0xf056,
    Volume = 0xe050,
    Mute = 0xe04f,
    FullScreen = 0xe5d0,
    BackToWindow = 0xe5d1,
    History = 0xe889,
    Megaphone = 0xef49,
    SlowMotion = 0xe068,
    FastForward = 0xe01f,
    Info = 0xe88e,
    // Feedback and editing.
    CheckMark = 0xe5ca,
    Copy = 0xe14d,
    Edit = 0xe3c9,
    Calendar = 0xe935,
    View = 0xe8f4,
    Hide = 0xe8f5,
    Completed = 0xe86c,
    ErrorBadge = 0xe000,
    Warning = 0xe002,
    More = 0xe5d3,
    // Window chrome and navigation view.
    Cancel = 0xe5cd,
    ChromeClose = 0xe5cd,
    ChromeMinimize = 0xe931,
    ChromeMaximize = 0xe3c6,
    ChromeRestore = 0xe3e0,
    Pin = 0xf10d,
    Sunny = 0xe518,
    ClearNight = 0xe51c,
    GlobalNavButton = 0xe5d2,
    Back = 0xe5c4
};
Q_ENUM_NS(Icon)
} // namespace FluentIcons
