#pragma once

#include <QObject>
#include <QSettings>
#include <QVariant>

#include <memory>

// The user's choices between runs, in one ini file under the local application data
// folder, named after the program file.
class SettingsHelper : public QObject
{
    Q_OBJECT
public:
    static SettingsHelper *getInstance();

    // Opens the settings file named after argv[0]; must run before anything reads.
    void init(char *argv[]);

    Q_INVOKABLE void saveDarkMode(int darkModel);
    Q_INVOKABLE int getDarkMode();
    Q_INVOKABLE void saveUseSystemAppBar(bool useSystemAppBar);
    Q_INVOKABLE bool getUseSystemAppBar();
    Q_INVOKABLE void saveLanguage(const QString &language);
    Q_INVOKABLE QString getLanguage();
    Q_INVOKABLE void saveLoginAccount(const QString &account);
    Q_INVOKABLE QString getLoginAccount();
    Q_INVOKABLE void saveRememberPassword(bool remember);
    Q_INVOKABLE bool getRememberPassword();
    Q_INVOKABLE void saveLoginPassword(const QString &password);
    Q_INVOKABLE QString getLoginPassword();
    Q_INVOKABLE void saveValue(const QString &key, const QVariant &val);
    Q_INVOKABLE QVariant getValue(const QString &key, const QVariant &def = {});

private:
    SettingsHelper() = default;
    void save(const QString &key, const QVariant &val);
    QVariant get(const QString &key, const QVariant &def = {});

    std::unique_ptr<QSettings> m_settings;
};
