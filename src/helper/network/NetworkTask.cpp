/*
 * Holds what both request kinds share on their pool thread: the copied request values, the
 * application-wide settings, and the cache with its key for these values. A per-request timeout or
 * retry overrides the setting unless it is -1, and openLog overrides it unless it is null.
 * `waitFor` blocks in a local event loop while the caller watches the reply, so a cancellation can
 * abort it. `finish` releases the params and then emits finish.
 */
#include "helper/network/NetworkTask.h"

#include "helper/network/LogMask.h"
#include "log/LogCategories.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QUrlQuery>

NetworkTask::NetworkTask(std::shared_ptr<NetworkCaller> caller, NetworkParams::Values values,
                         Network::Settings settings)
    : m_caller(std::move(caller))
    , m_values(std::move(values))
    , m_settings(std::move(settings))
    , m_cache(m_settings.cacheDir)
    , m_key(NetworkCache::key(m_values))
{
}

QNetworkRequest NetworkTask::baseRequest() const
{
    QUrl url(m_values.url);
    QUrlQuery query(url);
    for (auto it = m_values.queryMap.cbegin(); it != m_values.queryMap.cend(); ++it)
        query.addQueryItem(it.key(), it.value().toString());
    url.setQuery(query);

    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::UserAgentHeader, userAgent());
    for (auto it = m_values.headerMap.cbegin(); it != m_values.headerMap.cend(); ++it)
        request.setRawHeader(it.key().toUtf8(), it.value().toString().toUtf8());
    return request;
}

QString NetworkTask::userAgent()
{
    return QStringLiteral("Mozilla/5.0 %1/%2").arg(QCoreApplication::applicationName(),
                                                   QCoreApplication::applicationVersion());
}

std::unique_ptr<QNetworkAccessManager> NetworkTask::createManager() const
{
    auto manager = std::make_unique<QNetworkAccessManager>();
    // A timeout of -1 with a setting of 30000 uses 30000; any other value, 0 included, is used as
    // given.
    manager->setTransferTimeout(m_values.timeout == -1 ? m_settings.timeout : m_values.timeout);
    return manager;
}

int NetworkTask::attempts() const
{
    return m_values.retry == -1 ? m_settings.retry : m_values.retry;
}

bool NetworkTask::logEnabled() const
{
    return m_values.openLog.isNull() ? m_settings.openLog : m_values.openLog.toBool();
}

void NetworkTask::waitFor(QNetworkAccessManager &manager, QNetworkReply *reply) const
{
    QEventLoop loop;
    QObject::connect(&manager, &QNetworkAccessManager::finished, &loop, &QEventLoop::quit);
    // Watching starts before the finished check, so a cancellation from then on aborts the reply
    // on this thread.
    m_caller->watch(reply);
    // A reply that has already finished would never signal again, and exec would wait for good.
    if (!reply->isFinished())
        loop.exec();
    m_caller->unwatch();
}

int NetworkTask::statusOf(const QNetworkReply &reply)
{
    // A reply with no HTTP status, such as one that failed locally or was aborted, gives 0.
    return reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

void NetworkTask::printRequestEndLog(const QString &result) const
{
    if (!logEnabled())
        return;
    qCDebug(lcNetwork).noquote() << "<------" << userAgent() << "Request End ------>";
    qCDebug(lcNetwork).noquote() << QStringLiteral("<%1>").arg(methodText()) << m_values.url;
    qCDebug(lcNetwork).noquote() << "<Result>" << LogMask::text(result);
}

void NetworkTask::finish() const
{
    // Both calls are posted to the GUI thread in this order, so the params are released before
    // finish is emitted.
    m_caller->releaseParams();
    m_caller->deliver(&NetworkCallable::finish);
}
