#include "helper/SettingsHelper.h"

#include "helper/PrivateFiles.h"

#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringDecoder>

namespace {

const QString kKey = QStringLiteral("NKES_GIIEPCWK_TAB_1846");

// XOR with the key, position by position; the key is ASCII, so bytes below 0x80 stay
// below 0x80 and the ASCII passwords of older settings files keep their stored text.
QByteArray applyKey(QByteArray bytes)
{
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = char(quint8(bytes[i]) ^ quint8(kKey.at(i % kKey.size()).unicode()));
    return bytes;
}

QString scramble(const QString &password)
{
    if (password.isEmpty())
        return QString();
    // UTF-8 is byte for byte the ASCII text, and carries every other character whole.
    return QString::fromLatin1(applyKey(password.toUtf8()).toBase64());
}

QString unscramble(const QString &stored)
{
    if (stored.isEmpty())
        return QString();
    const QByteArray bytes = applyKey(QByteArray::fromBase64(stored.toUtf8()));
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(bytes);
    // Older files kept one byte per character: Latin-1 passwords come back whole that way.
    return utf8.hasError() ? QString::fromLatin1(bytes) : text;
}

// The program file that argv[0] names. Started through a link (the installed command,
// found on the PATH), that is the link's target: the settings file must not change with
// the way the program was started, nor when a crash or a restart starts it again by its
// own file path.
QString programFile(const QString &argv0)
{
    const QString path = argv0.contains(QLatin1Char('/')) ? argv0 : QStandardPaths::findExecutable(argv0);
    const QFileInfo info(path.isEmpty() ? argv0 : path);
    const QString target = info.isSymLink() ? info.canonicalFilePath() : QString();
    return target.isEmpty() ? info.filePath() : target;
}

} // namespace

SettingsHelper *SettingsHelper::getInstance()
{
    static SettingsHelper *instance = new SettingsHelper;
    return instance;
}

void SettingsHelper::init(char *argv[])
{
    const QString program = argv && argv[0] ? programFile(QString::fromLocal8Bit(argv[0])) : QString();
    const QString path = PrivateFiles::dataFolder() + "/" + QFileInfo(program).completeBaseName() + ".ini";
    // The file holds the remembered password. Made here closed to others, it stays so:
    // writing the settings keeps an existing file's permissions.
    PrivateFiles::makeFolder(PrivateFiles::dataFolder());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Append, PrivateFiles::kFile))
        file.close();
    PrivateFiles::closeFile(path);
    m_settings = std::make_unique<QSettings>(path, QSettings::IniFormat);
}

void SettingsHelper::save(const QString &key, const QVariant &val)
{
    if (!m_settings)
        return;
    m_settings->setValue(key, val);
    m_settings->sync();
}

QVariant SettingsHelper::get(const QString &key, const QVariant &def)
{
    if (!m_settings)
        return def;
    const QVariant data = m_settings->value(key);
    return (data.isNull() || !data.isValid()) ? def : data;
}

void SettingsHelper::saveDarkMode(int darkModel) { save(QStringLiteral("darkMode"), darkModel); }
int SettingsHelper::getDarkMode() { return get(QStringLiteral("darkMode"), 2).toInt(); }

void SettingsHelper::saveUseSystemAppBar(bool useSystemAppBar)
{
    save(QStringLiteral("useSystemAppBar"), useSystemAppBar);
}

bool SettingsHelper::getUseSystemAppBar() { return get(QStringLiteral("useSystemAppBar"), false).toBool(); }

void SettingsHelper::saveLanguage(const QString &language) { save(QStringLiteral("language"), language); }
QString SettingsHelper::getLanguage() { return get(QStringLiteral("language"), QStringLiteral("zh_CN")).toString(); }

void SettingsHelper::saveLoginAccount(const QString &account) { save(QStringLiteral("loginAccount"), account); }
QString SettingsHelper::getLoginAccount() { return get(QStringLiteral("loginAccount"), QString()).toString(); }

void SettingsHelper::saveRememberPassword(bool remember) { save(QStringLiteral("rememberPassword"), remember); }
bool SettingsHelper::getRememberPassword() { return get(QStringLiteral("rememberPassword"), false).toBool(); }

void SettingsHelper::saveLoginPassword(const QString &password)
{
    save(QStringLiteral("loginPassword"), scramble(password));
}

QString SettingsHelper::getLoginPassword()
{
    return unscramble(get(QStringLiteral("loginPassword"), QString()).toString());
}

void SettingsHelper::saveValue(const QString &key, const QVariant &val) { save(key, val); }
QVariant SettingsHelper::getValue(const QString &key, const QVariant &def) { return get(key, def); }
