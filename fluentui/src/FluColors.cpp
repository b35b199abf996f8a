/*
 * Builds the eight fixed accent swatches once as children of the singleton, and makes further
 * accents on request.
 */
#include "FluColors.h"

#include <QQmlEngine>

FluColors::FluColors(QObject *parent)
    : QObject(parent)
    , m_yellow(new FluAccentColor(QColor(0xff, 0xb9, 0x00), this))
    , m_orange(new FluAccentColor(QColor(0xf7, 0x63, 0x0c), this))
    , m_red(new FluAccentColor(QColor(0xe8, 0x11, 0x23), this))
    , m_magenta(new FluAccentColor(QColor(0xe3, 0x00, 0x8c), this))
    , m_purple(new FluAccentColor(QColor(0x74, 0x4d, 0xa9), this))
    , m_blue(new FluAccentColor(QColor(0x00, 0x78, 0xd4), this))
    , m_teal(new FluAccentColor(QColor(0x00, 0x99, 0xbc), this))
    , m_green(new FluAccentColor(QColor(0x10, 0x7c, 0x10), this))
{
}

FluAccentColor *FluColors::createAccentColor(const QColor &color)
{
    // Parented here so a stored theme colour outlives the picker that asked for it.
    auto *accent = new FluAccentColor(color, this);
    // An object returned from an invokable method otherwise passes to JavaScript ownership, and
    // the garbage collector could delete an accent that the theme still points to.
    QQmlEngine::setObjectOwnership(accent, QQmlEngine::CppOwnership);
    return accent;
}
