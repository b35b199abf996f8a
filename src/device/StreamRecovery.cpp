#include "device/StreamRecovery.h"

#include "device/DeviceDH.h"

#include <QCoreApplication>

namespace Talvenix {

namespace {
// A stream silent this long is broken: as long as the Hikvision library waits.
constexpr int kWatchIntervalMs = 1000;
constexpr int kQuietTicksToBreak = 5;
constexpr int kFirstRetryMs = 1000;
constexpr int kLongestRetryMs = 30000;
} // namespace

StreamRecovery::StreamRecovery(Hooks hooks, QObject *parent)
    : QObject(parent)
    , m_hooks(std::move(hooks))
{
    m_watchdog.setInterval(kWatchIntervalMs);
    connect(&m_watchdog, &QTimer::timeout, this, &StreamRecovery::check);
    m_retryTimer.setSingleShot(true);
    connect(&m_retryTimer, &QTimer::timeout, this, &StreamRecovery::retry);
}

// The texts keep the live channel's translation context, where they were first said.
QString StreamRecovery::reconnectingText()
{
    return QCoreApplication::translate("LiveChannel", "错误:") + QCoreApplication::translate("LiveChannel", "预览时重连!");
}

QString StreamRecovery::reconnectedText()
{
    return QCoreApplication::translate("LiveChannel", "预览时重连成功!");
}

void StreamRecovery::watch(int64_t login)
{
    m_triedLogin = login;
    m_dataSeen = false;
    m_quietTicks = 0;
    m_watchdog.start();
}

void StreamRecovery::stopWatching()
{
    m_watchdog.stop();
    m_backOnData = false;
}

void StreamRecovery::halt()
{
    m_retryTimer.stop();
    stopWatching();
}

void StreamRecovery::check()
{
    if (m_dataSeen.exchange(false)) {
        m_quietTicks = 0;
        return;
    }
    if (++m_quietTicks < kQuietTicksToBreak)
        return;
    stopWatching();
    m_hooks.broken();
    m_retryDelayMs = kFirstRetryMs;
    m_retryTimer.start(m_retryDelayMs);
}

void StreamRecovery::scheduleRetry()
{
    m_retryDelayMs = qMin(m_retryDelayMs * 2, kLongestRetryMs);
    m_retryTimer.start(m_retryDelayMs);
}

// A try opens the stream as at start, on the session's current login; while the session
// has none, it asks for one and waits for the next try.
void StreamRecovery::retry()
{
    const auto session = m_hooks.session();
    if (!session)
        return;
    if (!session->isLogin) {
        renewLogin();
        scheduleRetry();
        return;
    }
    m_triedLogin = session->lUserID;
    if (!m_hooks.reopen(m_triedLogin))
        scheduleRetry();
}

void StreamRecovery::reopened(bool opened, bool loginUnknown)
{
    if (opened) {
        // Shown as back once data flow, not merely because the recorder said yes.
        watch(m_triedLogin);
        m_backOnData = true;
        return;
    }
    if (loginUnknown)
        renewLogin();
    scheduleRetry();
}

void StreamRecovery::renewLogin()
{
    const auto session = m_hooks.session();
    if (auto *dahua = dynamic_cast<DeviceDH *>(session.get()))
        dahua->RenewLogin(m_triedLogin);
}

} // namespace Talvenix
