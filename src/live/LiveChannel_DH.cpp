#include "live/LiveChannel_DH.h"

#include "device/DeviceDH.h"
#include "vendor/DHNetSdk.h"
#include "vendor/DHPlaySdk.h"
#include "vendor/ErrorMessage.h"

namespace Talvenix {

namespace {
constexpr DWORD kRawStream = 0;
constexpr DWORD kCallbackFlags = 15;
// A stream silent this long is broken: as long as the Hikvision library waits.
constexpr int kWatchIntervalMs = 1000;
constexpr int kQuietTicksToBreak = 5;
constexpr int kFirstRetryMs = 1000;
constexpr int kLongestRetryMs = 30000;
} // namespace

struct LiveCallbacksDH
{
    static void onStreamData(LLONG realHandle, DWORD type, BYTE *buffer, DWORD size, LLONG, LDWORD user)
    {
        auto *channel = reinterpret_cast<LiveChannel_DH *>(user);
        if (channel && realHandle == channel->m_realHandle && type == kRawStream)
            channel->takeData(buffer, size);
    }

    static void onDecoded(int32_t, char *buffer, int32_t size, PLAY_FRAME_INFO *info, void *user)
    {
        if (!user || size <= 0 || !buffer || !info)
            return;
        PictureFrame::handOn(*static_cast<LiveChannel_DH *>(user), buffer, size, info->nWidth, info->nHeight,
                             info->nType, PictureFrame::ChromaOrder::UV);
    }
};

LiveChannel_DH::LiveChannel_DH(const EntityDevice &entity, const EntityCamera &camera, bool mainStream)
    : LiveChannel(entity, camera, mainStream)
{
    m_watchdog.setInterval(kWatchIntervalMs);
    connect(&m_watchdog, &QTimer::timeout, this, &LiveChannel_DH::watchStream);
    m_retryTimer.setSingleShot(true);
    connect(&m_retryTimer, &QTimer::timeout, this, &LiveChannel_DH::retry);
}

LiveChannel_DH::~LiveChannel_DH()
{
    // The libraries call back with this object as user value; never after it is gone.
    closeStream();
}

void LiveChannel_DH::openRealPlay()
{
    if (!m_decoder.open(LiveCallbacksDH::onDecoded, this, false)) {
        reportFailure();
        return;
    }

    // Dahua streams are asked for by channel only; the main/sub choice does not apply.
    const LLONG handle = DHNetSdk::instance().realPlay(m_loginHandle, qMax(0, m_camera.channel), nullptr, 0);
    if (handle == 0) {
        reportFailure();
        return;
    }
    attachStream(handle);
    Q_EMIT showMessage(false, QString());
}

void LiveChannel_DH::reportFailure()
{
    const int code = int(DHNetSdk::instance().lastError() & 0x7FFFFFFF);
    Q_EMIT showMessage(true, tr("错误:") + ErrorMessage::getDHErrorMessage(code));
}

// On the dhnetsdk thread.
void LiveChannel_DH::takeData(BYTE *buffer, DWORD size)
{
    m_dataSeen = true;
    m_decoder.feed(buffer, size);
    // stopRealPlay waits for this callback, so the channel outlives the posting.
    if (m_hideOnData.exchange(false))
        QueuedCall::emitSignal(this, &LiveChannel::showMessage, false, reconnectedText());
}

void LiveChannel_DH::attachStream(LLONG handle)
{
    m_realHandle = handle;
    m_dataSeen = false;
    m_quietTicks = 0;
    DHNetSdk::instance().setRealDataCallBack(handle, LiveCallbacksDH::onStreamData, reinterpret_cast<LDWORD>(this),
                                             kCallbackFlags);
    m_watchdog.start();
}

// The stream ends first, so no data is fed to a port that is being released; both
// library calls return only once their callbacks have finished.
void LiveChannel_DH::closeStream()
{
    m_watchdog.stop();
    m_hideOnData = false;
    if (const auto opening = std::exchange(m_opening, nullptr))
        opening->abandon();
    if (const LLONG handle = m_realHandle.exchange(0); handle != 0)
        DHNetSdk::instance().stopRealPlay(handle);
    if (m_decoder.isOpen()) {
        silence();
        m_decoder.close();
    }
}

void LiveChannel_DH::watchStream()
{
    if (m_dataSeen.exchange(false))
        m_quietTicks = 0;
    else if (++m_quietTicks >= kQuietTicksToBreak)
        streamBroken();
}

void LiveChannel_DH::streamBroken()
{
    closeStream();
    Q_EMIT showMessage(true, reconnectingText());
    m_retryDelayMs = kFirstRetryMs;
    m_retryTimer.start(m_retryDelayMs);
}

void LiveChannel_DH::scheduleRetry()
{
    m_retryDelayMs = qMin(m_retryDelayMs * 2, kLongestRetryMs);
    m_retryTimer.start(m_retryDelayMs);
}

// A try opens the stream as at start, on the session's current login; while the session
// has none, it asks for one and waits for the next try.
void LiveChannel_DH::retry()
{
    if (!m_device)
        return;
    if (!m_device->isLogin) {
        renewLogin();
        scheduleRetry();
        return;
    }
    if (!m_decoder.isOpen()) {
        if (!m_decoder.open(LiveCallbacksDH::onDecoded, this, false)) {
            scheduleRetry();
            return;
        }
        if (m_soundWanted)
            m_decoder.openSound();
    }
    m_loginHandle = m_device->lUserID;
    m_opening = DHRealPlayOpening::start(this, m_loginHandle, qMax(0, m_camera.channel),
                                         [this](LLONG handle, int error) { streamReopened(handle, error); });
}

void LiveChannel_DH::streamReopened(LLONG handle, int error)
{
    m_opening.reset();
    if (handle != 0) {
        // Shown as back once data flow, not merely because the recorder said yes.
        m_hideOnData = true;
        attachStream(handle);
        return;
    }
    // The recorder (restarted) or the library no longer knows the login.
    if (error == DH_NET_INVALID_HANDLE)
        renewLogin();
    scheduleRetry();
}

void LiveChannel_DH::renewLogin()
{
    if (auto *session = dynamic_cast<DeviceDH *>(m_device.get()))
        session->RenewLogin(m_loginHandle);
}

bool LiveChannel_DH::stop()
{
    m_retryTimer.stop();
    closeStream();
    releaseDevice();
    return true;
}

bool LiveChannel_DH::openSound()
{
    m_soundWanted = true;
    return m_decoder.openSound();
}

bool LiveChannel_DH::closeSound()
{
    m_soundWanted = false;
    return silence();
}

bool LiveChannel_DH::silence()
{
    return m_decoder.isOpen() && DHPlaySdk::instance().stopSound();
}

} // namespace Talvenix
