#pragma once

#include "helper/network/NetworkTask.h"

#include <QFile>

#include <optional>

// One download on its pool thread: resume or start afresh, write the body chunk by
// chunk, and keep the progress record that lets a later run continue.
class NetworkDownloadTask : public NetworkTask
{
public:
    NetworkDownloadTask(std::shared_ptr<NetworkCaller> caller, NetworkParams::Values values,
                        Network::Settings settings);

    void run();

private:
    // The stored progress, when this download may build on it.
    std::optional<NetworkCache::Record> resumableRecord() const;
    bool alreadyComplete(const std::optional<NetworkCache::Record> &record) const;
    void transfer(const std::optional<NetworkCache::Record> &record);
    bool openFiles(const std::optional<NetworkCache::Record> &record, QNetworkRequest &request);
    void writeChunk(QNetworkReply &reply);
    bool startAfresh();
    void failWriting(QNetworkReply &reply);
    void failLocally(const QString &errorString) const;

    const QString m_destPath;
    const bool m_append;
    QFile m_destination;
    QFile m_record;
    qint64 m_offset = 0;
    bool m_resuming = false;
    bool m_answered = false;
    bool m_writeFailed = false;
};
