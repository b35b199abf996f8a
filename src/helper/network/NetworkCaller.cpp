#include "helper/network/NetworkCaller.h"

#include "helper/network/NetworkParams.h"

#include <QNetworkReply>
#include <QQmlEngine>
#include <QThread>

std::shared_ptr<NetworkCaller> NetworkCaller::create(NetworkCallable *callable, QQmlEngine *engine,
                                                     QObject *target, NetworkParams *disposable)
{
    std::shared_ptr<NetworkCaller> caller(new NetworkCaller(callable, engine, target, disposable));
    // The connections only hold a weak reference: a signal that fires after the
    // request is over finds nothing to cancel.
    const std::weak_ptr<NetworkCaller> weak = caller;
    auto cancel = [weak] {
        if (const auto alive = weak.lock())
            alive->cancel();
    };
    if (target)
        caller->m_targetConnection = QObject::connect(target, &QObject::destroyed, cancel);
    if (QCoreApplication *app = QCoreApplication::instance())
        caller->m_quitConnection = QObject::connect(app, &QCoreApplication::aboutToQuit, cancel);
    return caller;
}

NetworkCaller::NetworkCaller(NetworkCallable *callable, QQmlEngine *engine, QObject *target,
                             NetworkParams *disposable)
    : m_callable(callable)
    , m_engine(engine)
    , m_bound(target != nullptr)
    , m_disposable(disposable)
{
}

// The last reference is often dropped on the pool thread, while the GUI thread may be
// destroying the bound target, the callable or the engine: the connections and the
// weak pointers to those objects are let go of on the GUI thread, whose objects they
// belong to.
NetworkCaller::~NetworkCaller()
{
    struct GuiSide
    {
        QMetaObject::Connection target;
        QMetaObject::Connection quit;
        QPointer<NetworkCallable> callable;
        QPointer<QQmlEngine> engine;
        QPointer<NetworkParams> disposable;
    };
    auto side = std::make_shared<GuiSide>();
    side->target = m_targetConnection;
    side->quit = m_quitConnection;
    side->callable.swap(m_callable);
    side->engine.swap(m_engine);
    side->disposable.swap(m_disposable);
    // The posted call holds the only reference: the weak pointers end where it ends.
    auto letGo = [side = std::move(side)] {
        QObject::disconnect(side->target);
        QObject::disconnect(side->quit);
    };
    QCoreApplication *app = QCoreApplication::instance();
    if (app && app->thread() != QThread::currentThread())
        QueuedCall::post(app, std::move(letGo));
    else
        letGo();
}

QQmlEngine *NetworkCaller::engineOf(const QObject *object)
{
    if (!object)
        return nullptr;
    if (QQmlEngine *engine = qmlEngine(object))
        return engine;
    return qobject_cast<QQmlEngine *>(qjsEngine(object));
}

bool NetworkCaller::canDeliver() const
{
    return !m_callable.isNull() && (!m_bound || !m_engine.isNull());
}

bool NetworkCaller::isCancelled() const
{
    const std::lock_guard lock(m_mutex);
    return m_cancelled;
}

void NetworkCaller::watch(QNetworkReply *reply)
{
    const std::lock_guard lock(m_mutex);
    m_reply = reply;
    if (m_cancelled)
        QueuedCall::post(reply, [reply] { reply->abort(); });
}

void NetworkCaller::unwatch()
{
    const std::lock_guard lock(m_mutex);
    m_reply = nullptr;
}

void NetworkCaller::releaseParams() const
{
    if (QCoreApplication *app = QCoreApplication::instance()) {
        QueuedCall::post(app, [params = m_disposable] {
            if (params)
                params->deleteLater();
        });
    }
}

void NetworkCaller::cancel()
{
    const std::lock_guard lock(m_mutex);
    m_cancelled = true;
    // Queued: the reply belongs to the pool thread, whose event loop aborts it.
    if (m_reply)
        QueuedCall::post(m_reply, [reply = m_reply] { reply->abort(); });
}
