#pragma once

#include "helper/network/NetworkCallable.h"
#include "thread/QueuedCall.h"

#include <QCoreApplication>
#include <QPointer>

#include <memory>
#include <mutex>

class NetworkParams;
class QNetworkReply;
class QQmlEngine;

// The GUI-thread side of one request as its pool thread sees it: whether results
// may still be delivered, the delivery itself, and the cancellation that a destroyed
// bound target or a quitting application brings. Every member is safe to call from
// the pool thread; the callable, the target and the engine are only touched on the
// GUI thread.
class NetworkCaller
{
public:
    // GUI thread, from `go`. `disposable` is deleted once the request is over.
    static std::shared_ptr<NetworkCaller> create(NetworkCallable *callable, QQmlEngine *engine,
                                                 QObject *target, NetworkParams *disposable);
    ~NetworkCaller();
    NetworkCaller(const NetworkCaller &) = delete;
    NetworkCaller &operator=(const NetworkCaller &) = delete;

    // The script engine a callable belongs to; null when it was not made by one.
    static QQmlEngine *engineOf(const QObject *object);

    // The delivery check as far as the pool thread can see it.
    bool canDeliver() const;

    // Emits `signal` with `args` on the GUI thread, in call order, after checking
    // delivery once more there, where the callable can be looked at safely.
    template<typename Signal, typename... Args>
    void deliver(Signal signal, Args... args) const
    {
        QCoreApplication *app = QCoreApplication::instance();
        if (!app)
            return;
        QueuedCall::post(app, [callable = m_callable, bound = m_bound, signal, args...] {
            if (callable && (!bound || engineOf(callable)))
                (callable.data()->*signal)(args...);
        });
    }

    bool isCancelled() const;
    // While a reply is watched, a cancellation aborts it on its own thread.
    void watch(QNetworkReply *reply);
    void unwatch();

    void releaseParams() const;

private:
    NetworkCaller(NetworkCallable *callable, QQmlEngine *engine, QObject *target, NetworkParams *disposable);
    void cancel();

    QPointer<NetworkCallable> m_callable;
    QPointer<QQmlEngine> m_engine;
    bool m_bound = false;
    QPointer<NetworkParams> m_disposable;
    QMetaObject::Connection m_targetConnection;
    QMetaObject::Connection m_quitConnection;

    mutable std::mutex m_mutex; // guards the two members below
    bool m_cancelled = false;
    QNetworkReply *m_reply = nullptr;
};
