/*
 * Runs one request that is not a download on a pool thread and reports it through the caller's
 * queued signals. `run` emits start first. `answeredFromCache` may then deliver a stored answer
 * and end the work there. Otherwise `attempt` makes up to `attempts()` tries through one manager,
 * each built by `send` from `plainBody` or `multipart`, and blocks in `waitFor` until the reply
 * ends. The first 200 reply with no network error goes to `succeed`, and the last failed try goes
 * to `fail`.
 */
#include "helper/network/NetworkRequestTask.h"

#include "helper/network/LogMask.h"
#include "helper/network/NetworkType.h"
#include "log/LogCategories.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHttpMultiPart>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace {

// Chooses whether `joined` passes each value through LogMask::value or keeps it as given.
enum class Secrets { Sent, Masked };

// Masked for the request log; sent as they are.
QString joined(const QMap<QString, QVariant> &map, const QString &separator, Secrets secrets = Secrets::Sent)
{
    QStringList items;
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        const QString value = it.value().toString();
        // Each entry becomes key=value from the value's toString, in the map's key order; for
        // example {b: "x", a: 1} joined by "&" gives "a=1&b=x".
        items << QStringLiteral("%1=%2").arg(it.key(), secrets == Secrets::Masked ? LogMask::value(it.key(), value) : value);
    }
    return items.join(separator);
}

// Single-line JSON, used for the JSON bodies and for the HEAD result.
QByteArray compact(const QJsonDocument &document)
{
    return document.toJson(QJsonDocument::Compact);
}

} // namespace

void NetworkRequestTask::run()
{
    m_caller->deliver(&NetworkCallable::start);
    // Finish is skipped only when `attempt` reports that the application has gone, since nothing
    // can be delivered then.
    if (!answeredFromCache() && !attempt())
        return;
    finish();
}

bool NetworkRequestTask::answeredFromCache() const
{
    const int mode = m_values.cacheMode;
    // Only the two cache-first modes look at the cache before anything is sent.
    if (mode != NetworkType::FirstCacheThenRequest && mode != NetworkType::IfNoneCacheRequest)
        return false;
    if (!m_cache.exists(m_key))
        return false;
    m_caller->deliver(&NetworkCallable::cache, m_cache.read(m_key));
    // FirstCacheThenRequest delivers the stored answer and still goes on to request, so QML may
    // get cache and then success; IfNoneCacheRequest stops here.
    return mode == NetworkType::IfNoneCacheRequest;
}

bool NetworkRequestTask::attempt()
{
    const std::unique_ptr<QNetworkAccessManager> manager = createManager();
    // Counts tries, not retries: with a count of 0 or less the loop never runs, and QML sees only
    // start and finish.
    const int count = attempts();
    // A cancellation seen before a try ends the loop with no error signal.
    for (int n = 0; n < count && !m_caller->isCancelled(); ++n) {
        QString localError;
        const std::unique_ptr<QNetworkReply> reply = send(*manager, &localError);
        if (!reply) {
            // A local failure does not heal by asking again.
            fail(-1, localError, QString());
            break;
        }
        // Only the first try is logged as a start, so retries do not repeat the request log.
        if (n == 0)
            printRequestStartLog(reply->request());
        // Without an application object nothing could be posted, so the task stops here and `run`
        // emits no finish.
        if (!QCoreApplication::instance())
            return false;
        waitFor(*manager, reply.get());

        // The body is read before the status is judged, so a failed try still hands its error body
        // to `fail`.
        const QString result = resultOf(*reply);
        const int status = statusOf(*reply);
        // A body cut short (time-out, dropped connection, abort) is no answer,
        // even when the status line said 200.
        if (status == 200 && reply->error() == QNetworkReply::NoError) {
            succeed(result);
            break;
        }
        // A cancelled reply ends in an abort error; it gets no further try and no error signal.
        if (m_caller->isCancelled())
            break;
        // Only the last try reports failure: with a count of 3, tries 0 and 1 fail quietly and try
        // 2 delivers the error.
        if (n == count - 1)
            fail(status, reply->errorString(), result);
    }
    return true;
}

std::unique_ptr<QNetworkReply> NetworkRequestTask::send(QNetworkAccessManager &manager, QString *error) const
{
    QNetworkRequest request = baseRequest();
    const QByteArray verb = methodText().toUtf8();
    // Form bodies with files go as multipart; a form body without files is URL-encoded by
    // `plainBody`.
    if (m_values.bodyKind == NetworkParams::FormBody && !m_values.fileMap.isEmpty()) {
        std::unique_ptr<QHttpMultiPart> parts = multipart(error);
        if (!parts)
            return nullptr;
        std::unique_ptr<QNetworkReply> reply(manager.sendCustomRequest(request, verb, parts.get()));
        // The parts must live as long as the reply uploads them, so they become the reply's child
        // and leave the unique_ptr.
        parts.release()->setParent(reply.get());
        QObject::connect(reply.get(), &QNetworkReply::uploadProgress, [this](qint64 sent, qint64 total) {
            // Progress reports with zero sent or zero total are dropped.
            if (sent != 0 && total != 0)
                m_caller->deliver(&NetworkCallable::uploadProgress, qlonglong(sent), qlonglong(total));
        });
        return reply;
    }
    // HEAD goes through the dedicated call: sent as a custom verb, the reply would
    // wait for a body that never comes whenever the answer names a Content-Length.
    if (m_values.method == NetworkParams::Head)
        return std::unique_ptr<QNetworkReply>(manager.head(request));
    // A NoBody request goes without payload and without a Content-Type set here.
    if (m_values.bodyKind == NetworkParams::NoBody)
        return std::unique_ptr<QNetworkReply>(manager.sendCustomRequest(request, verb));
    const Body body = plainBody();
    request.setHeader(QNetworkRequest::ContentTypeHeader, body.contentType);
    return std::unique_ptr<QNetworkReply>(manager.sendCustomRequest(request, verb, body.content));
}

NetworkRequestTask::Body NetworkRequestTask::plainBody() const
{
    // The default covers TextBody and any unknown kind, sending `body` as text.
    switch (m_values.bodyKind) {
    case NetworkParams::FormBody:
        // Sent as written: the backend expects the values unescaped.
        return {QStringLiteral("application/x-www-form-urlencoded"), joined(m_values.paramMap, "&").toUtf8()};
    case NetworkParams::JsonObjectBody:
        return {QStringLiteral("application/json;charset=utf-8"),
                compact(QJsonDocument(QJsonObject::fromVariantMap(m_values.paramMap)))};
    case NetworkParams::JsonArrayBody: {
        QJsonArray array;
        for (auto it = m_values.paramMap.cbegin(); it != m_values.paramMap.cend(); ++it)
            array.append(QJsonObject{{it.key(), QJsonValue::fromVariant(it.value())}});
        return {QStringLiteral("application/json;charset=utf-8"), compact(QJsonDocument(array))};
    }
    default:
        return {QStringLiteral("text/plain;charset=utf-8"), m_values.body.toUtf8()};
    }
}

std::unique_ptr<QHttpMultiPart> NetworkRequestTask::multipart(QString *error) const
{
    auto parts = std::make_unique<QHttpMultiPart>(QHttpMultiPart::FormDataType);
    for (auto it = m_values.paramMap.cbegin(); it != m_values.paramMap.cend(); ++it) {
        QHttpPart part;
        part.setHeader(QNetworkRequest::ContentDispositionHeader, QStringLiteral("form-data; name=\"%1\"").arg(it.key()));
        // Plain fields go first, in key order, as the value's bytes; the files follow.
        part.setBody(it.value().toByteArray());
        parts->append(part);
    }
    for (auto it = m_values.fileMap.cbegin(); it != m_values.fileMap.cend(); ++it) {
        const QString path = it.value().toString();
        // Each file is a child of the parts, so returning null on a failed open also deletes every
        // file opened so far.
        auto *file = new QFile(path, parts.get());
        // An unreadable file would otherwise go out as an empty part, and the
        // server would take it for an empty upload.
        if (!file->open(QIODevice::ReadOnly)) {
            *error = QStringLiteral("cannot open file \"%1\" of field \"%2\": %3").arg(path, it.key(), file->errorString());
            return nullptr;
        }
        QHttpPart part;
        part.setHeader(QNetworkRequest::ContentDispositionHeader,
                       QStringLiteral("form-data; name=\"%1\"; filename=\"%2\"").arg(it.key(), QFileInfo(path).fileName()));
        part.setBodyDevice(file);
        parts->append(part);
    }
    return parts;
}

QString NetworkRequestTask::resultOf(QNetworkReply &reply) const
{
    // HEAD brings no body, so the result is the answer's headers as a compact JSON object, for
    // example {"Content-Length":"12"}.
    if (m_values.method == NetworkParams::Head) {
        QJsonObject headers;
        for (const auto &[name, value] : reply.rawHeaderPairs())
            headers.insert(QString::fromUtf8(name), QString::fromUtf8(value));
        return QString::fromUtf8(compact(QJsonDocument(headers)));
    }
    // A reply that is not open gives an empty result instead of being read.
    return reply.isOpen() ? QString::fromUtf8(reply.readAll()) : QString();
}

void NetworkRequestTask::succeed(const QString &result) const
{
    // When the callable or, for a bound request, its engine is gone, the answer is neither cached
    // nor delivered, but it is still logged.
    if (m_caller->canDeliver()) {
        if (m_values.cacheMode != NetworkType::NoCache)
            m_cache.store(m_key, result);
        m_caller->deliver(&NetworkCallable::success, result);
    }
    printRequestEndLog(result);
}

void NetworkRequestTask::fail(int status, const QString &errorString, const QString &result) const
{
    // In RequestFailedReadCache mode the stored answer is delivered as `cache` just before the
    // error, so QML receives both.
    if (m_values.cacheMode == NetworkType::RequestFailedReadCache && m_cache.exists(m_key))
        m_caller->deliver(&NetworkCallable::cache, m_cache.read(m_key));
    m_caller->deliver(&NetworkCallable::error, status, errorString, result);
    printRequestEndLog(result);
}

void NetworkRequestTask::printRequestStartLog(const QNetworkRequest &request) const
{
    // Nothing here runs, not even the masking, unless logging is on for this request.
    if (!logEnabled())
        return;
    qCDebug(lcNetwork).noquote() << "<------" << userAgent() << "Request Start ------>";
    qCDebug(lcNetwork).noquote() << QStringLiteral("<%1>").arg(methodText()) << m_values.url;
    const QVariant contentType = request.header(QNetworkRequest::ContentTypeHeader);
    if (contentType.isValid())
        qCDebug(lcNetwork).noquote() << QStringLiteral("<Header> Content-Type=%1").arg(contentType.toString());
    // Header values go through LogMask::headerValue, the maps through the masked `joined`, and the
    // body through LogMask::text.
    for (const QByteArray &name : request.rawHeaderList())
        qCDebug(lcNetwork).noquote() << QStringLiteral("<Header> %1=%2").arg(
            QString::fromUtf8(name), LogMask::headerValue(name, request.rawHeader(name)));
    const QString space = QStringLiteral(" ");
    if (!m_values.queryMap.isEmpty())
        qCDebug(lcNetwork).noquote() << "<Query>" << joined(m_values.queryMap, space, Secrets::Masked);
    if (!m_values.paramMap.isEmpty())
        qCDebug(lcNetwork).noquote() << "<Param>" << joined(m_values.paramMap, space, Secrets::Masked);
    if (!m_values.fileMap.isEmpty())
        qCDebug(lcNetwork).noquote() << "<File>" << joined(m_values.fileMap, space, Secrets::Masked);
    if (!m_values.body.isEmpty())
        qCDebug(lcNetwork).noquote() << "<Body>" << LogMask::text(m_values.body);
}
