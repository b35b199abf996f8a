#include "helper/network/LogMask.h"

#include <QRegularExpression>

namespace {

const QString kMask = QStringLiteral("****");

// Secret key names, as whole names or parts of them ("devicePassword", "userToken").
const QString kSecretWord = QStringLiteral("(?:password|passwd|pwd|token|secret)");

} // namespace

bool LogMask::isSecretName(const QString &name)
{
    static const QRegularExpression secret(kSecretWord, QRegularExpression::CaseInsensitiveOption);
    return name.contains(secret);
}

QString LogMask::headerValue(const QByteArray &name, const QByteArray &value)
{
    const QString header = QString::fromUtf8(name);
    const bool secret = isSecretName(header) || header.compare(QLatin1String("Authorization"), Qt::CaseInsensitive) == 0
                        || header.compare(QLatin1String("Cookie"), Qt::CaseInsensitive) == 0;
    return secret ? kMask : text(QString::fromUtf8(value));
}

QString LogMask::value(const QString &name, const QString &value)
{
    return isSecretName(name) ? kMask : text(value);
}

QString LogMask::text(const QString &text)
{
    // "key": "value" or "key": 123 in JSON, escaped quotes included.
    static const QRegularExpression json(
        QStringLiteral("(\"(?:[^\"\\\\]|\\\\.)*%1(?:[^\"\\\\]|\\\\.)*\"\\s*:\\s*)(?:\"(?:[^\"\\\\]|\\\\.)*\"|[^,}\\]\\s]+)")
            .arg(kSecretWord),
        QRegularExpression::CaseInsensitiveOption);
    // key=value in forms and queries.
    static const QRegularExpression form(
        QStringLiteral("((?:^|[&?\\s])[^=&?\\s\"]*%1[^=&?\\s\"]*=)[^&\\s\"]*").arg(kSecretWord),
        QRegularExpression::CaseInsensitiveOption);
    // The password of a camera address runs from the colon after the user to the last
    // "@" of the address, so one holding an "@" is masked whole.
    static const QRegularExpression stream(QStringLiteral("(rtsps?://[^:/@\\s\"]*:)[^\\s\"]*@"),
                                           QRegularExpression::CaseInsensitiveOption);
    QString masked = text;
    masked.replace(json, QStringLiteral("\\1\"") + kMask + QStringLiteral("\""));
    masked.replace(form, QStringLiteral("\\1") + kMask);
    masked.replace(stream, QStringLiteral("\\1") + kMask + QStringLiteral("@"));
    return masked;
}
