#include "helper/network/NetworkDownloadTask.h"

#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>

NetworkDownloadTask::NetworkDownloadTask(std::shared_ptr<NetworkCaller> caller, NetworkParams::Values values,
                                         Network::Settings settings)
    : NetworkTask(std::move(caller), std::move(values), std::move(settings))
    , m_destPath(m_values.download->destPath)
    , m_append(m_values.download->append)
    , m_destination(m_destPath)
    , m_record(m_cache.filePath(m_key))
{
}

void NetworkDownloadTask::run()
{
    m_caller->deliver(&NetworkCallable::start);
    const std::optional<NetworkCache::Record> record = resumableRecord();
    if (!alreadyComplete(record))
        transfer(record);
    finish();
}

std::optional<NetworkCache::Record> NetworkDownloadTask::resumableRecord() const
{
    if (!m_append || !QFileInfo::exists(m_destPath))
        return std::nullopt;
    QFile file(m_record.fileName());
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return NetworkCache::decodeRecord(file.readAll());
}

bool NetworkDownloadTask::alreadyComplete(const std::optional<NetworkCache::Record> &record) const
{
    if (!record || record->fileSize != record->contentLength
        || QFileInfo(m_destPath).size() != record->contentLength)
        return false;
    m_caller->deliver(&NetworkCallable::downloadProgress, qlonglong(record->fileSize), qlonglong(record->contentLength));
    m_caller->deliver(&NetworkCallable::success, m_destPath);
    return true;
}

void NetworkDownloadTask::transfer(const std::optional<NetworkCache::Record> &record)
{
    QNetworkRequest request = baseRequest();
    if (!openFiles(record, request))
        return;

    const std::unique_ptr<QNetworkAccessManager> manager = createManager();
    const std::unique_ptr<QNetworkReply> reply(manager->get(request));
    QObject::connect(reply.get(), &QNetworkReply::readyRead, [this, raw = reply.get()] { writeChunk(*raw); });
    waitFor(*manager, reply.get());
    writeChunk(*reply);

    const int status = statusOf(*reply);
    if (m_writeFailed)
        m_caller->deliver(&NetworkCallable::error, -1, m_destination.errorString(), m_destPath);
    // A resumed transfer answers 206; either way only a body that arrived whole counts.
    else if ((status == 200 || status == 206) && reply->error() == QNetworkReply::NoError)
        m_caller->deliver(&NetworkCallable::success, m_destPath);
    else
        m_caller->deliver(&NetworkCallable::error, status, reply->errorString(), m_destPath);
    printRequestEndLog(m_destPath);
}

bool NetworkDownloadTask::openFiles(const std::optional<NetworkCache::Record> &record, QNetworkRequest &request)
{
    m_resuming = record && QFileInfo(m_destPath).size() == record->fileSize;
    if (m_resuming) {
        m_offset = record->fileSize;
        request.setRawHeader("Range", QByteArray("bytes=") + QByteArray::number(m_offset) + '-');
    }
    // Appending truncates nothing: what is on disk stays until a good answer replaces it.
    if (!m_destination.open(QIODevice::WriteOnly | QIODevice::Append)) {
        failLocally(QStringLiteral("device not open"));
        return false;
    }
    // Opened without truncating: until a good chunk replaces it, the record of the
    // last run stays, so an error answer does not throw away what is on disk.
    if (m_append && !m_record.open(QIODevice::ReadWrite)) {
        failLocally(QStringLiteral("cache file device not open"));
        return false;
    }
    return true;
}

void NetworkDownloadTask::writeChunk(QNetworkReply &reply)
{
    const int status = statusOf(reply);
    // An error page is not part of the file, and must not move the record on.
    if (m_writeFailed || reply.error() != QNetworkReply::NoError || (status != 200 && status != 206))
        return;
    if (!m_answered && status == 200 && !startAfresh()) {
        failWriting(reply);
        return;
    }
    m_answered = true;
    if (!reply.bytesAvailable())
        return;
    const qint64 total = m_offset + reply.header(QNetworkRequest::ContentLengthHeader).toLongLong();
    const QByteArray chunk = reply.readAll();
    if (m_destination.write(chunk) != chunk.size() || !m_destination.flush()) {
        failWriting(reply);
        return;
    }
    if (m_record.isOpen()) {
        m_record.resize(0);
        m_record.seek(0);
        m_record.write(NetworkCache::encodeRecord({m_destination.size(), total, QString::fromUtf8(reply.rawHeader("ETag"))}));
        m_record.flush();
    }
    m_caller->deliver(&NetworkCallable::downloadProgress, qlonglong(m_destination.size()), qlonglong(total));
}

// The whole file comes (also when the server ignored the range): what is on disk goes,
// since appending to it would corrupt it.
bool NetworkDownloadTask::startAfresh()
{
    m_offset = 0;
    m_resuming = false;
    return m_destination.size() == 0 || m_destination.resize(0);
}

// A file that could not be written is no download: the transfer stops and fails.
void NetworkDownloadTask::failWriting(QNetworkReply &reply)
{
    m_writeFailed = true;
    reply.abort();
}

void NetworkDownloadTask::failLocally(const QString &errorString) const
{
    m_caller->deliver(&NetworkCallable::error, -1, errorString, QString());
}
