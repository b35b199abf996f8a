#pragma once

#include "thread/HandOver.h"

#include <QObject>
#include <QRunnable>

#include <tuple>
#include <type_traits>
#include <utility>

// The one way data travels from a vendor, worker or pool thread to the thread of the
// object that owns it: a call queued to that object. It runs there after everything
// the posting thread did before posting; if the object is destroyed first, the call is
// dropped and its captures are released on the destroying thread.
//
// Qt's event queue gives that order under locks of its own, which the thread sanitizer
// cannot see in a Qt that is not built for it. In the thread-sanitizer build the call
// therefore announces the hand-over itself (release once it is built, acquire when it
// runs or is dropped), so its captures and whatever the posting thread wrote before
// count as handed over, and a real race on them is still reported.
class QueuedCall
{
public:
    template <class Call>
    static bool post(QObject *receiver, Call call)
    {
        const HandOver::PostingScope posting;
        return QMetaObject::invokeMethod(receiver, Posted<Call>{std::move(call), {}}, Qt::QueuedConnection);
    }

    // A signal of `sender` raised on another thread: emitted on the sender's own thread,
    // with copies of `args`, where its receivers on that thread get it directly.
    template <class Sender, class Base, class... Params, class... Args>
    static bool emitSignal(Sender *sender, void (Base::*signal)(Params...), Args &&...args)
    {
        return post(sender, [sender, signal, values = std::make_tuple(std::decay_t<Args>(std::forward<Args>(args))...)] {
            std::apply([&](const auto &...value) { (sender->*signal)(value...); }, values);
        });
    }

    // `call` ready to be handed to a thread pool: where the pool runs it, it sees
    // everything the thread that wrapped it did before, the runnable itself included
    // (the pool's queue is ordered by Qt's locks too).
    template <class Call>
    static QRunnable *forPool(Call call)
    {
        auto *runnable = new PoolCall<Call>(std::move(call));
        runnable->token.release();
        return runnable;
    }

private:
    // Marks the hand-over at its own address; nothing unless the thread sanitizer is on.
    // It is the last member of what is posted: built after the call (so the release
    // covers every capture) and destroyed before it.
    class Token
    {
    public:
        Token() = default;
        Token(Token &&) noexcept { release(); }
        Token(const Token &) noexcept { release(); }
        Token &operator=(const Token &) = delete;
        ~Token() { acquire(); }

        void release() const noexcept { HandOver::release(this); }
        void acquire() const noexcept { HandOver::acquire(this); }
    };

    template <class Call>
    struct PoolCall : QRunnable
    {
        explicit PoolCall(Call c)
            : call(std::move(c))
        {
        }
        void run() override
        {
            token.acquire();
            call();
        }

        Call call;
        Token token;
    };

    template <class Call>
    struct Posted
    {
        Call call;
        Token token;

        void operator()()
        {
            token.acquire();
            call();
            // Whichever thread lets go of the posted call last destroys it: the posting
            // one too, after Qt's own (invisible) reference count.
            token.release();
        }
    };
};
