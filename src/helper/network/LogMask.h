#pragma once

#include <QByteArray>
#include <QString>

// What the request log must never hold: the login token, passwords and their digests
// (in keys such as "password", "devicePassword", "pwd", "token") and the password of an
// "rtsp://" or "rtsps://" address. Such values read "****" in the log.
class LogMask
{
public:
    static bool isSecretName(const QString &name);
    // A header's value as the log shows it.
    static QString headerValue(const QByteArray &name, const QByteArray &value);
    // A map entry's value, a JSON text, a form text or any answer, secrets masked.
    static QString value(const QString &name, const QString &value);
    static QString text(const QString &text);
};
