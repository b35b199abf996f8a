#pragma once

#include "thread/QueuedCall.h"

#include <QCoreApplication>

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

// A vendor call that waits on a recorder (opening a live stream or a replay: the
// connect time and the reply's wait), run on a thread of its own so that its owner's
// thread, the GUI thread, never waits for it. The one place of the program that does
// this, for both vendors, live and replay.
//
// The result reaches the owner as a call queued to it (`outcome`, on the owner's
// thread). An owner that abandons the opening first (a pane stopped or gone) never hears
// of it: a result that comes later is undone (`undo`) by the opening thread itself, so
// no stream outlives both. `keepAlive` (the owner itself, when the vendor call is given
// the owner as a callback's user value) is held until the vendor call has returned and
// its result is handed on or undone, and then let go on the application's thread.
template <class Result>
class BlockingOpening : public std::enable_shared_from_this<BlockingOpening<Result>>
{
public:
    using Open = std::function<Result()>;                   // on the opening thread
    using Undo = std::function<void(const Result &)>;       // a result nobody takes
    using Outcome = std::function<void(const Result &)>;    // on the owner's thread

    static std::shared_ptr<BlockingOpening> start(QObject *owner, std::shared_ptr<void> keepAlive, Open open,
                                                  Undo undo, Outcome outcome)
    {
        const std::shared_ptr<BlockingOpening> opening(
            new BlockingOpening(owner, std::move(undo), std::move(outcome)));
        // Detached: an abandoned opening must not hold its owner's thread until the
        // recorder answers; the thread keeps the opening alive by itself.
        std::thread([opening, open = std::move(open), keepAlive = std::move(keepAlive)]() mutable {
            opening->run(open);
            letGo(std::move(keepAlive));
        }).detach();
        return opening;
    }

    // On the owner's thread, before the owner is destroyed: the outcome is not delivered
    // any more, and a result that came meanwhile is undone here.
    void abandon()
    {
        std::optional<Result> pending;
        {
            std::lock_guard lock(m_lock);
            m_abandoned = true;
            pending.swap(m_result);
        }
        if (pending)
            m_undo(*pending);
    }

private:
    BlockingOpening(QObject *owner, Undo undo, Outcome outcome)
        : m_owner(owner)
        , m_undo(std::move(undo))
        , m_outcome(std::move(outcome))
    {
    }

    void run(const Open &open)
    {
        Result result = open();
        std::unique_lock lock(m_lock);
        if (m_abandoned) {
            lock.unlock();
            m_undo(result);
            return;
        }
        m_result = std::move(result);
        // Posted under the lock: the owner abandons under it before it is destroyed, so
        // the owner is alive while the call is queued to it.
        QueuedCall::post(m_owner, [self = this->shared_from_this()] { self->deliver(); });
    }

    void deliver()
    {
        std::optional<Result> result;
        {
            std::lock_guard lock(m_lock);
            if (m_abandoned)
                return;
            m_abandoned = true;
            result.swap(m_result);
        }
        if (result)
            m_outcome(*result);
    }

    // The owner (a QObject of the application's thread) is destroyed there, after the
    // outcome queued before this.
    static void letGo(std::shared_ptr<void> keepAlive)
    {
        QCoreApplication *application = QCoreApplication::instance();
        if (keepAlive && application)
            QueuedCall::post(application, [keepAlive = std::move(keepAlive)]() mutable { keepAlive.reset(); });
    }

    QObject *const m_owner;
    const Undo m_undo;
    const Outcome m_outcome;
    std::mutex m_lock;
    bool m_abandoned = false;
    std::optional<Result> m_result; // came and not yet handed to the owner
};
