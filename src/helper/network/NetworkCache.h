#pragma once

#include "helper/network/NetworkParams.h"

#include <QString>

#include <optional>

// Answers and download records on disk, one file per distinct request, named by the
// request's key. Safe on any thread: it holds nothing but the directory name.
class NetworkCache
{
public:
    // Progress of a download, as the record file keeps it between runs.
    struct Record
    {
        qint64 fileSize = 0;
        qint64 contentLength = 0;
        QString eTag;
    };

    explicit NetworkCache(const QString &dir);

    // Lowercase hex SHA-256 of the request's compact JSON description.
    static QString key(const NetworkParams::Values &values);

    QString filePath(const QString &key) const;
    bool exists(const QString &key) const;
    QString read(const QString &key) const;
    void store(const QString &key, const QString &answer) const;

    // The file's content for a record, and the record back from it (nothing for
    // content that is not a record whose sizes are whole numbers).
    static QByteArray encodeRecord(const Record &record);
    static std::optional<Record> decodeRecord(const QByteArray &content);

private:
    void ensureDir() const;

    QString m_dir;
};
