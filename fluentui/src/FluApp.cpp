/*
 * Holds the application-wide launcher, locale and window icon for QML. init installs the fonts,
 * stores the launcher and settles on a locale name, using the system's name when the given one is
 * empty.
 */
#include "FluApp.h"

#include "FluTextStyle.h"

#include <QGuiApplication>
#include <QIcon>
#include <QLocale>

FluApp::FluApp(QObject *parent)
    : QObject(parent)
    , m_locale(QLocale().name())
{
}

void FluApp::init(QObject *launcher, const QVariant &locale)
{
    FluTextStyle::installFonts();
    m_launcher = launcher;
    emit launcherChanged();
    const QString given = locale.typeId() == QMetaType::QLocale ? locale.value<QLocale>().name() : locale.toString();
    const QString name = given.isEmpty() ? QLocale().name() : given;
    if (name != m_locale) {
        m_locale = name;
        emit localeChanged();
    }
}

void FluApp::setWindowIcon(const QUrl &icon)
{
    if (icon == m_windowIcon)
        return;
    m_windowIcon = icon;
    // qrc:/a/b.png becomes the resource path ":/a/b.png" that QIcon reads; any other URL is read
    // as a local file.
    const QString path = icon.scheme() == QLatin1String("qrc") ? QLatin1Char(':') + icon.path() : icon.toLocalFile();
    QGuiApplication::setWindowIcon(QIcon(path));
    emit windowIconChanged();
}
