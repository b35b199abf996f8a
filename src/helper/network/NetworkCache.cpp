/*
 * Keeps cached answers and download records in one directory, one file per request, named by the
 * request's key. key hashes a JSON description of the request, and filePath creates the directory
 * before naming a file. read and store move answers as base64 of their UTF-8 text. Records go
 * through base64 JSON and are checked when read back.
 */
#include "helper/network/NetworkCache.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

namespace {

// Sizes read back must be whole and within what a file offset holds; anything
// else means the record cannot be trusted and the download starts afresh.
std::optional<qint64> wholeSize(const QJsonValue &value)
{
    // Only JSON numbers count, so a string such as "123" or a missing key gives nothing.
    if (!value.isDouble())
        return std::nullopt;
    // Rounds first, so 1024.4 reads as 1024. Negatives, NaN (which fails both tests) and anything
    // from 9e15 up are refused, which stays below 2^53, where doubles hold every integer exactly.
    const double rounded = std::round(value.toDouble());
    if (!(rounded >= 0 && rounded < 9.0e15))
        return std::nullopt;
    return static_cast<qint64>(rounded);
}

} // namespace

NetworkCache::NetworkCache(const QString &dir)
    : m_dir(dir)
{
}

QString NetworkCache::key(const NetworkParams::Values &values)
{
    // QJsonObject keeps its keys sorted, so equal requests give the same text and hash however
    // their maps were filled.
    QJsonObject description{
        {QStringLiteral("body"), values.body},
        {QStringLiteral("file"), QJsonObject::fromVariantMap(values.fileMap)},
        {QStringLiteral("header"), QJsonObject::fromVariantMap(values.headerMap)},
        {QStringLiteral("method"), NetworkParams::methodText(values.method)},
        {QStringLiteral("param"), QJsonObject::fromVariantMap(values.paramMap)},
        {QStringLiteral("query"), QJsonObject::fromVariantMap(values.queryMap)},
        {QStringLiteral("url"), values.url},
    };
    // Only downloads add the target, so one URL fetched to two paths gets two keys.
    if (values.download) {
        description.insert(QStringLiteral("download"),
                           QJsonObject{{QStringLiteral("append"), values.download->append},
                                       {QStringLiteral("destPath"), values.download->destPath}});
    }
    const QByteArray text = QJsonDocument(description).toJson(QJsonDocument::Compact);
    return QString::fromLatin1(QCryptographicHash::hash(text, QCryptographicHash::Sha256).toHex());
}

QString NetworkCache::filePath(const QString &key) const
{
    // Making the directory here lets exists, read and store work without any separate set-up.
    ensureDir();
    return QDir(m_dir).filePath(key);
}

bool NetworkCache::exists(const QString &key) const
{
    return QFile::exists(filePath(key));
}

QString NetworkCache::read(const QString &key) const
{
    QFile file(filePath(key));
    // A missing or unreadable file reads as an empty answer.
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(QByteArray::fromBase64(file.readAll()));
}

void NetworkCache::store(const QString &key, const QString &answer) const
{
    QFile file(filePath(key));
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(answer.toUtf8().toBase64());
}

QByteArray NetworkCache::encodeRecord(const Record &record)
{
    const QJsonObject object{
        {QStringLiteral("contentLength"), record.contentLength},
        {QStringLiteral("eTag"), record.eTag},
        {QStringLiteral("fileSize"), record.fileSize},
    };
    return QJsonDocument(object).toJson(QJsonDocument::Indented).toBase64();
}

std::optional<NetworkCache::Record> NetworkCache::decodeRecord(const QByteArray &content)
{
    const QJsonObject object = QJsonDocument::fromJson(QByteArray::fromBase64(content)).object();
    const auto fileSize = wholeSize(object.value(QStringLiteral("fileSize")));
    const auto contentLength = wholeSize(object.value(QStringLiteral("contentLength")));
    // Both sizes must be valid, while a missing eTag reads as empty.
    if (!fileSize || !contentLength)
        return std::nullopt;
    return Record{*fileSize, *contentLength, object.value(QStringLiteral("eTag")).toString()};
}

void NetworkCache::ensureDir() const
{
    QDir().mkpath(m_dir);
}
