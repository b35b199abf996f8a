/*
 * Hands out request descriptions and keeps the defaults they use. Each verb function calls create
 * with a method and a body kind, and the new NetworkParams is a child of this client. The setters
 * share one template that writes a field and signals only on a real change. intercept lets the
 * installed JavaScript function change a request before it goes.
 */
#include "helper/network/Network.h"

#include "helper/network/NetworkParams.h"
#include "log/LogCategories.h"

#include <QDir>
#include <QQmlEngine>
#include <QStandardPaths>

Network *Network::getInstance()
{
    static Network *instance = new Network;
    return instance;
}

Network::Network(QObject *parent)
    : QObject(parent)
{
    // The default cache folder is a "network" subfolder of Qt's per-user cache location, and
    // setCacheDir can replace it.
    m_settings.cacheDir = QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QDir::separator()
                          + QStringLiteral("network");
}

template<typename T>
void Network::update(T &field, const T &value, void (Network::*changed)())
{
    // Equal values return early, so a repeated write from QML emits no signal.
    if (field == value)
        return;
    field = value;
    Q_EMIT(this->*changed)();
}

void Network::setTimeout(int timeout)
{
    update(m_settings.timeout, timeout, &Network::timeoutChanged);
}

void Network::setRetry(int retry)
{
    update(m_settings.retry, retry, &Network::retryChanged);
}

void Network::setCacheDir(const QString &cacheDir)
{
    update(m_settings.cacheDir, cacheDir, &Network::cacheDirChanged);
}

void Network::setOpenLog(bool openLog)
{
    update(m_settings.openLog, openLog, &Network::openLogChanged);
}

void Network::intercept(QQmlEngine *engine, NetworkParams *params)
{
    // Without an interceptor, or when the installed value is not a function, the request stays as
    // it was built.
    if (!m_interceptor.isCallable())
        return;
    // The params go in as the one argument, wrapped by the engine. A thrown exception comes back
    // as an error value and is only logged.
    const QJSValue outcome = m_interceptor.call({engine->newQObject(params)});
    if (outcome.isError())
        qCWarning(lcNetwork) << "request interceptor failed:" << outcome.toString();
}

NetworkParams *Network::create(const QString &url, int method, int bodyKind)
{
    // Parenting to this client ties the request's lifetime to the client unless it is deleted
    // sooner.
    return new NetworkParams(url, method, bodyKind, this);
}

NetworkParams *Network::get(const QString &url)
{
    // Get and Head take no body.
    return create(url, NetworkParams::Get, NetworkParams::NoBody);
}

NetworkParams *Network::head(const QString &url)
{
    return create(url, NetworkParams::Head, NetworkParams::NoBody);
}

NetworkParams *Network::postBody(const QString &url)
{
    // The Body variants send a text body, Form a form, Json an object and JsonArray an array, each
    // with Post, Put, Patch or Delete.
    return create(url, NetworkParams::Post, NetworkParams::TextBody);
}

NetworkParams *Network::putBody(const QString &url)
{
    return create(url, NetworkParams::Put, NetworkParams::TextBody);
}

NetworkParams *Network::patchBody(const QString &url)
{
    return create(url, NetworkParams::Patch, NetworkParams::TextBody);
}

NetworkParams *Network::deleteBody(const QString &url)
{
    return create(url, NetworkParams::Delete, NetworkParams::TextBody);
}

NetworkParams *Network::postForm(const QString &url)
{
    return create(url, NetworkParams::Post, NetworkParams::FormBody);
}

NetworkParams *Network::putForm(const QString &url)
{
    return create(url, NetworkParams::Put, NetworkParams::FormBody);
}

NetworkParams *Network::patchForm(const QString &url)
{
    return create(url, NetworkParams::Patch, NetworkParams::FormBody);
}

NetworkParams *Network::deleteForm(const QString &url)
{
    return create(url, NetworkParams::Delete, NetworkParams::FormBody);
}

NetworkParams *Network::postJson(const QString &url)
{
    return create(url, NetworkParams::Post, NetworkParams::JsonObjectBody);
}

NetworkParams *Network::putJson(const QString &url)
{
    return create(url, NetworkParams::Put, NetworkParams::JsonObjectBody);
}

NetworkParams *Network::patchJson(const QString &url)
{
    return create(url, NetworkParams::Patch, NetworkParams::JsonObjectBody);
}

NetworkParams *Network::deleteJson(const QString &url)
{
    return create(url, NetworkParams::Delete, NetworkParams::JsonObjectBody);
}

NetworkParams *Network::postJsonArray(const QString &url)
{
    return create(url, NetworkParams::Post, NetworkParams::JsonArrayBody);
}

NetworkParams *Network::putJsonArray(const QString &url)
{
    return create(url, NetworkParams::Put, NetworkParams::JsonArrayBody);
}

NetworkParams *Network::patchJsonArray(const QString &url)
{
    return create(url, NetworkParams::Patch, NetworkParams::JsonArrayBody);
}

NetworkParams *Network::deleteJsonArray(const QString &url)
{
    return create(url, NetworkParams::Delete, NetworkParams::JsonArrayBody);
}

void Network::setInterceptor(QJSValue interceptor)
{
    // Replaces any earlier interceptor, and a value that is not callable turns interception off.
    m_interceptor = interceptor;
}
