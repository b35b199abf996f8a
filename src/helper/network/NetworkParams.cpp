#include "helper/network/NetworkParams.h"

#include "helper/network/FluDownloadParam.h"
#include "helper/network/Network.h"
#include "helper/network/NetworkCallable.h"
#include "helper/network/NetworkCaller.h"
#include "helper/network/NetworkDownloadTask.h"
#include "helper/network/NetworkRequestTask.h"
#include "thread/QueuedCall.h"

#include <QJSValue>
#include <QQmlEngine>
#include <QThreadPool>

namespace {

// Queuing is the last thing `go` does: from here on only the pool thread works on
// the request, and only on its own copies.
template<typename Task>
void queue(const std::shared_ptr<NetworkCaller> &caller, const NetworkParams::Values &values,
           const Network::Settings &settings)
{
    QThreadPool::globalInstance()->start(
        QueuedCall::forPool([caller, values, settings] { Task(caller, values, settings).run(); }));
}

} // namespace

NetworkParams::NetworkParams(QObject *parent)
    : QObject(parent)
{
}

NetworkParams::NetworkParams(const QString &url, int method, int bodyKind, Network *network)
    : QObject(network)
{
    m_values.url = url;
    m_values.method = method;
    m_values.bodyKind = bodyKind;
    // The request deletes it when done; the script engine must not collect it first.
    QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
}

QString NetworkParams::methodText(int method)
{
    switch (method) {
    case Get: return QStringLiteral("GET");
    case Head: return QStringLiteral("HEAD");
    case Post: return QStringLiteral("POST");
    case Put: return QStringLiteral("PUT");
    case Patch: return QStringLiteral("PATCH");
    case Delete: return QStringLiteral("DELETE");
    }
    return QString();
}

NetworkParams::Values NetworkParams::values() const
{
    Values values = m_values;
    if (m_downloadParam)
        values.download = Download{m_downloadParam->destPath(), m_downloadParam->append()};
    return values;
}

NetworkParams *NetworkParams::addQuery(const QString &key, const QVariant &val)
{
    return insert(m_values.queryMap, key, val);
}

NetworkParams *NetworkParams::addHeader(const QString &key, const QVariant &val)
{
    return insert(m_values.headerMap, key, val);
}

NetworkParams *NetworkParams::add(const QString &key, const QVariant &val)
{
    return insert(m_values.paramMap, key, val);
}

NetworkParams *NetworkParams::addFile(const QString &key, const QVariant &val)
{
    return insert(m_values.fileMap, key, val);
}

NetworkParams *NetworkParams::setBody(const QString &val)
{
    m_values.body = val;
    return this;
}

NetworkParams *NetworkParams::setTimeout(int val)
{
    m_values.timeout = val;
    return this;
}

NetworkParams *NetworkParams::setRetry(int val)
{
    m_values.retry = val;
    return this;
}

NetworkParams *NetworkParams::setCacheMode(int val)
{
    m_values.cacheMode = val;
    return this;
}

NetworkParams *NetworkParams::toDownload(const QString &destPath, bool append)
{
    // The earlier one stays a child until this object goes; QML may still hold it.
    m_downloadParam = new FluDownloadParam(destPath, append, this);
    return this;
}

NetworkParams *NetworkParams::bind(QObject *target)
{
    m_target = target;
    return this;
}

NetworkParams *NetworkParams::openLog(const QVariant &val)
{
    m_values.openLog = val;
    return this;
}

void NetworkParams::go(NetworkCallable *result)
{
    QQmlEngine *engine = NetworkCaller::engineOf(result);
    if (!engine)
        return;
    Network *owner = network();
    owner->intercept(engine, this);

    // Only what a verb made is ours to delete; a NetworkParams declared in QML
    // belongs to its document.
    NetworkParams *disposable = parent() == owner ? this : nullptr;
    auto caller = NetworkCaller::create(result, engine, m_target, disposable);
    const Values snapshot = values();
    if (snapshot.download)
        queue<NetworkDownloadTask>(caller, snapshot, owner->settings());
    else
        queue<NetworkRequestTask>(caller, snapshot, owner->settings());
}

NetworkParams *NetworkParams::insert(QMap<QString, QVariant> &map, const QString &key, const QVariant &val)
{
    // Script objects arrive as QJSValue, which only the engine's thread may read;
    // the pool thread gets plain maps and lists instead.
    const bool scripted = val.metaType() == QMetaType::fromType<QJSValue>();
    map.insert(key, scripted ? val.value<QJSValue>().toVariant() : val);
    return this;
}

Network *NetworkParams::network() const
{
    auto *owner = qobject_cast<Network *>(parent());
    return owner ? owner : Network::getInstance();
}
