#pragma once

#include "device/Device.h"

#include <QTimer>

#include <atomic>
#include <functional>

namespace Talvenix {

// The recovery of a stream whose library does not reconnect by itself (dhnetsdk), shared
// by the Dahua live and replay channels: a stream that delivers nothing for a few seconds
// (cut, recorder gone or hanging) is reported broken and opened again with a growing
// pause between tries, logging in again through the session when the recorder no longer
// knows its login, until data flow again or the channel stops. Lives on the channel's
// thread; only noteData and takeBackOnData are called from the library's threads.
class StreamRecovery : public QObject
{
    Q_OBJECT
public:
    struct Hooks
    {
        // The session the channel uses now (none once it stopped).
        std::function<std::shared_ptr<Device>()> session;
        // The stream is broken: close what is left of it and say so.
        std::function<void()> broken;
        // Start one try on this login; false when it could not even start (it is tried
        // again later). A try that starts reports through reopened().
        std::function<bool(int64_t login)> reopen;
    };

    explicit StreamRecovery(Hooks hooks, QObject *parent = nullptr);

    // A stream on this login is attached: watch it for silence.
    void watch(int64_t login);
    // The stream is closed or paused: no silence counts.
    void stopWatching();
    // The channel stops: no watching and no more tries.
    void halt();
    // On any thread: the stream delivered.
    void noteData() { m_dataSeen = true; }
    // On any thread: true once, for the first data after a reopened stream.
    bool takeBackOnData() { return m_backOnData.exchange(false); }
    // The outcome of a try: opened, or refused (loginUnknown: the recorder or the library
    // no longer knows the login that was tried).
    void reopened(bool opened, bool loginUnknown);

    // A broken stream being opened again, and its return: the words of the Hikvision
    // library's own reports, so that panes of every vendor and kind read alike.
    static QString reconnectingText();
    static QString reconnectedText();

private:
    void check();
    void retry();
    void scheduleRetry();
    void renewLogin();

    const Hooks m_hooks;
    std::atomic<bool> m_dataSeen{false};
    std::atomic<bool> m_backOnData{false};
    QTimer m_watchdog;
    int m_quietTicks = 0;
    QTimer m_retryTimer;
    int m_retryDelayMs = 0;
    int64_t m_triedLogin = -1;
};

} // namespace Talvenix
