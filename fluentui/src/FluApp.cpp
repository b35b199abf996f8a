#include "FluApp.h"

#include "FluTextStyle.h"

#include <QLocale>

FluApp::FluApp(QObject *parent)
    : QObject(parent)
    , m_locale(QLocale().name())
{
}

void FluApp::init(QObject *launcher, const QString &locale)
{
    FluTextStyle::installFonts();
    m_launcher = launcher;
    emit launcherChanged();
    const QString name = locale.isEmpty() ? QLocale().name() : locale;
    if (name != m_locale) {
        m_locale = name;
        emit localeChanged();
    }
}
