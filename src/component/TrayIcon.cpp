/*
 * Wraps a QSystemTrayIcon and its QMenu, both owned through unique_ptr. Setters pass values on to
 * the tray and emit only on a real change. Whether the tray shows is derived: refreshVisibility
 * hands the desktop isShown(), so setVisible and setIcon both go through it.
 */
#include "component/TrayIcon.h"

#include <QIcon>
#include <QMenu>
#include <QQmlFile>
#include <QSystemTrayIcon>

TrayIcon::TrayIcon(QObject *parent)
    : QObject(parent)
    , m_menu(std::make_unique<QMenu>())
    , m_tray(std::make_unique<QSystemTrayIcon>())
{
    m_tray->setContextMenu(m_menu.get());
    connect(m_tray.get(), &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        // Only Trigger counts as a click; context, double and middle clicks emit nothing.
        if (reason == QSystemTrayIcon::Trigger)
            Q_EMIT clicked();
    });
}

// The tray goes before its menu.
TrayIcon::~TrayIcon()
{
    m_tray.reset();
}

void TrayIcon::setIcon(const QUrl &icon)
{
    if (m_icon == icon)
        return;
    m_icon = icon;
    // The URL becomes a local or qrc path; one that yields no image leaves the icon null, so the
    // tray stays hidden.
    m_tray->setIcon(QIcon(QQmlFile::urlToLocalFileOrQrc(icon)));
    refreshVisibility();
    Q_EMIT iconChanged();
}

QString TrayIcon::toolTip() const
{
    return m_tray->toolTip();
}

void TrayIcon::setToolTip(const QString &toolTip)
{
    if (m_tray->toolTip() == toolTip)
        return;
    m_tray->setToolTip(toolTip);
    Q_EMIT toolTipChanged();
}

void TrayIcon::setMenuTexts(const QStringList &texts)
{
    if (m_menuTexts == texts)
        return;
    m_menuTexts = texts;
    // Removes the previous entries, together with their connections, before the new list is built.
    m_menu->clear();
    for (int i = 0; i < texts.size(); ++i)
        connect(m_menu->addAction(texts.at(i)), &QAction::triggered, this, [this, i] { Q_EMIT menuTriggered(i); });
    Q_EMIT menuTextsChanged();
}

void TrayIcon::setVisible(bool visible)
{
    if (m_visible == visible)
        return;
    m_visible = visible;
    refreshVisibility();
    Q_EMIT visibleChanged();
}

bool TrayIcon::isShown() const
{
    return m_visible && !m_tray->icon().isNull();
}

void TrayIcon::showMessage(const QString &title, const QString &message)
{
    m_tray->showMessage(title, message, m_tray->icon());
}

void TrayIcon::refreshVisibility()
{
    m_tray->setVisible(isShown());
}
