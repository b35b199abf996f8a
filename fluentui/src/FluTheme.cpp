/*
 * Decides whether the theme is dark, either from a fixed choice or from the system palette. It
 * forwards darkChanged and accentColorChanged as colorsChanged, so every derived colour property
 * is re-read. The application-wide event filter re-checks the system on each palette change.
 */
#include "FluTheme.h"

#include "FluLogging.h"
#include "FluThemeType.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPalette>

FluTheme::FluTheme(QObject *parent)
    : QObject(parent)
    , m_accent(new FluAccentColor(QColor(0x00, 0x78, 0xd4), this))
{
    connect(this, &FluTheme::darkChanged, this, &FluTheme::colorsChanged);
    connect(this, &FluTheme::accentColorChanged, this, &FluTheme::colorsChanged);
    // Only the system's palette tells Qt 6.4 about the desktop's dark mode.
    qApp->installEventFilter(this);
    refreshDark();
}

void FluTheme::setDarkMode(int mode)
{
    // Anything outside 0 to 2 is rejected with a warning and the mode stays as it was.
    if (mode < FluThemeType::Light || mode > FluThemeType::System) {
        qCWarning(lcFluent) << "ignoring unknown dark mode" << mode;
        return;
    }
    if (mode == m_darkMode)
        return;
    m_darkMode = mode;
    emit darkModeChanged();
    refreshDark();
}

void FluTheme::setAccentColor(FluAccentColor *accent)
{
    if (!accent || accent == m_accent)
        return;
    m_accent = accent;
    emit accentColorChanged();
}

QColor FluTheme::primaryColor() const
{
    return m_dark ? m_accent->lighter() : m_accent->dark();
}

bool FluTheme::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == qApp && event->type() == QEvent::ApplicationPaletteChange)
        refreshDark();
    return QObject::eventFilter(watched, event);
}

void FluTheme::refreshDark()
{
    // System mode asks the palette; otherwise only Dark (1) is dark.
    const bool dark = m_darkMode == FluThemeType::System ? systemIsDark() : m_darkMode == FluThemeType::Dark;
    if (dark == m_dark)
        return;
    m_dark = dark;
    emit darkChanged();
}

bool FluTheme::systemIsDark()
{
    const QPalette palette = QGuiApplication::palette();
    // The palette counts as dark when the window background is less light than its text. For
    // example, a background of lightness 32 under text of 255 gives true.
    return palette.color(QPalette::Window).lightness() < palette.color(QPalette::WindowText).lightness();
}
