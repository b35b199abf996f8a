#pragma once

#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

// Application-wide settings the windows read when they are created.
class FluApp : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool useSystemAppBar MEMBER m_useSystemAppBar NOTIFY useSystemAppBarChanged)
    Q_PROPERTY(QUrl windowIcon READ windowIcon WRITE setWindowIcon NOTIFY windowIconChanged)
    Q_PROPERTY(QString locale READ locale NOTIFY localeChanged)
    Q_PROPERTY(QObject *launcher READ launcher NOTIFY launcherChanged)

public:
    explicit FluApp(QObject *parent = nullptr);

    // The launcher is the root document; the locale is a name ("zh_CN") or a Qt.locale().
    Q_INVOKABLE void init(QObject *launcher, const QVariant &locale = QVariant());

    QUrl windowIcon() const { return m_windowIcon; }
    // Also the icon of every window (QML windows have no icon of their own).
    void setWindowIcon(const QUrl &icon);
    QString locale() const { return m_locale; }
    QObject *launcher() const { return m_launcher; }

Q_SIGNALS:
    void useSystemAppBarChanged();
    void windowIconChanged();
    void localeChanged();
    void launcherChanged();

private:
    bool m_useSystemAppBar = false;
    QUrl m_windowIcon;
    QString m_locale;
    QPointer<QObject> m_launcher;
};
