#pragma once

#include <QObject>
#include <QStringList>
#include <QUrl>

#include <memory>

class QMenu;
class QSystemTrayIcon;

// The program's icon in the system tray, with a tool tip, a menu of plain entries and
// balloon messages. It shows only once it has its icon: a tray icon without one is refused.
class TrayIcon : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QUrl icon READ icon WRITE setIcon NOTIFY iconChanged)
    Q_PROPERTY(QString toolTip READ toolTip WRITE setToolTip NOTIFY toolTipChanged)
    Q_PROPERTY(QStringList menuTexts READ menuTexts WRITE setMenuTexts NOTIFY menuTextsChanged)
    Q_PROPERTY(bool visible READ isVisible WRITE setVisible NOTIFY visibleChanged)
    Q_PROPERTY(bool shown READ isShown NOTIFY visibleChanged)
public:
    explicit TrayIcon(QObject *parent = nullptr);
    ~TrayIcon() override;

    QUrl icon() const { return m_icon; }
    void setIcon(const QUrl &icon);
    QString toolTip() const;
    void setToolTip(const QString &toolTip);
    QStringList menuTexts() const { return m_menuTexts; }
    void setMenuTexts(const QStringList &texts);
    bool isVisible() const { return m_visible; }
    void setVisible(bool visible);
    // Visible and with an icon: what the desktop is given.
    bool isShown() const;

    Q_INVOKABLE void showMessage(const QString &title, const QString &message);

Q_SIGNALS:
    void iconChanged();
    void toolTipChanged();
    void menuTextsChanged();
    void visibleChanged();
    // A plain click on the icon.
    void clicked();
    void menuTriggered(int index);

private:
    void refreshVisibility();

    QUrl m_icon;
    QStringList m_menuTexts;
    bool m_visible = false;
    std::unique_ptr<QMenu> m_menu;
    std::unique_ptr<QSystemTrayIcon> m_tray;
};
