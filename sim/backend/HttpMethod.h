#pragma once

#include <QHttpServerRequest>
#include <QMetaEnum>
#include <QString>

// A request's method as it appears on the wire ("GET", "POST", ...).
inline QString httpMethodName(QHttpServerRequest::Method method)
{
    const char *key = QMetaEnum::fromType<QHttpServerRequest::Method>().valueToKey(int(method));
    return key ? QString::fromLatin1(key).toUpper() : QStringLiteral("UNKNOWN");
}
