#include "playback/PlayBackChannel_DH.h"

#include "picture/PictureFrame.h"
#include "thread/QueuedCall.h"
#include "vendor/DHNetSdk.h"
#include "vendor/ErrorMessage.h"
#include "vendor/VendorTime.h"

namespace Talvenix {

namespace {
constexpr int kDeviceMode = 6;
} // namespace

struct PlaybackCallbacksDH
{
    static void onPosition(LLONG playHandle, DWORD, DWORD downloaded, LDWORD user)
    {
        auto *channel = reinterpret_cast<PlayBackChannel_DH *>(user);
        if (!channel || downloaded != DH_PLAYBACK_END || channel->m_playHandle != playHandle)
            return;
        // stop() waits for this very callback, and the channel belongs to its own thread:
        // the stop runs there. The channel's destructor stops (and so waits for this
        // callback) before the object goes, which drops the posted call with it.
        QueuedCall::post(channel, [channel, playHandle] {
            if (channel->m_playHandle == playHandle)
                channel->stop();
        });
    }

    static int onData(LLONG playHandle, DWORD type, BYTE *buffer, DWORD size, LDWORD user)
    {
        auto *channel = reinterpret_cast<PlayBackChannel_DH *>(user);
        if (!channel || type != DH_STREAM_RAW || !channel->ownsStream(playHandle))
            return 0;
        channel->m_decoder.feed(buffer, size);
        return 1;
    }

    static void onDecoded(int32_t port, char *buffer, int32_t size, PLAY_FRAME_INFO *info, void *user)
    {
        auto *channel = static_cast<PlayBackChannel_DH *>(user);
        if (channel && info && channel->m_decoder.owns(port))
            PictureFrame::handOn(*channel, buffer, size, info->nWidth, info->nHeight, info->nType,
                                 PictureFrame::ChromaOrder::UV);
    }
};

PlayBackChannel_DH::PlayBackChannel_DH(const EntityDevice &entity, const EntityCamera &camera, bool mainStream)
    : PlayBackChannel(entity, camera, mainStream)
{
}

PlayBackChannel_DH::~PlayBackChannel_DH()
{
    // The libraries call back with this object as user value; never after it is gone.
    if (hasPlayback() || m_decoder.isOpen())
        stop();
}

QString PlayBackChannel_DH::lastErrorText() const
{
    return ErrorMessage::getDHErrorMessage(int(DHNetSdk::instance().lastError() & 0x7FFFFFFF));
}

// The recorder starts sending as soon as the opening call is made; the stream is
// adopted by the data callback if it comes before the handle is stored here.
bool PlayBackChannel_DH::ownsStream(LLONG playHandle)
{
    int64_t opening = -1;
    return !isStopped()
           && (m_playHandle == playHandle || m_playHandle.compare_exchange_strong(opening, playHandle));
}

void PlayBackChannel_DH::openPlayback()
{
    QDateTime begin;
    QDateTime end;
    if (!parseTimeRange(begin, end)) {
        Q_EMIT showMessage(true, tr("时间格式无效"));
        return;
    }
    const DHNetSdk &sdk = DHNetSdk::instance();
    int modeValue = 1;
    sdk.setDeviceMode(m_loginId, kDeviceMode, &modeValue);
    if (!m_decoder.open(PlaybackCallbacksDH::onDecoded, this, true)) {
        Q_EMIT showMessage(true, tr("回放失败:") + tr("没有空闲的解码端口"));
        return;
    }
    NET_TIME first = VendorTime::record<NET_TIME>(begin);
    NET_TIME last = VendorTime::record<NET_TIME>(end);
    const LDWORD user = reinterpret_cast<LDWORD>(this);
    const LLONG handle = sdk.playBackByTime(m_loginId, m_camera.channel, &first, &last, nullptr,
                                            PlaybackCallbacksDH::onPosition, user, PlaybackCallbacksDH::onData, user);
    if (handle == 0) {
        Q_EMIT showMessage(true, tr("回放失败:") + lastErrorText());
        return;
    }
    m_playHandle = handle;
    reportOpened();
}

bool PlayBackChannel_DH::stop()
{
    markStopped();
    // The session ends before the port: its callbacks are waited for, so no block of
    // this stream reaches a port that is being released (and may soon serve another).
    if (const LLONG handle = m_playHandle.exchange(-1); handle > 0) {
        const DHNetSdk &sdk = DHNetSdk::instance();
        sdk.stopRealPlay(handle);
        sdk.stopPlayBack(handle);
    }
    m_decoder.close();
    releaseDevice();
    Q_EMIT playbackStateChanged(QStringLiteral("Stopped"));
    return true;
}

bool PlayBackChannel_DH::pause()
{
    return hasPlayback() && DHNetSdk::instance().pausePlayBack(m_playHandle, 1) && reportPaused();
}

bool PlayBackChannel_DH::resume()
{
    return hasPlayback() && DHNetSdk::instance().pausePlayBack(m_playHandle, 0) && reportResumed();
}

bool PlayBackChannel_DH::adjust(Adjustment adjustment)
{
    if (!hasPlayback())
        return true;
    const DHNetSdk &sdk = DHNetSdk::instance();
    const LLONG handle = m_playHandle;
    switch (adjustment) {
    case Adjustment::Slow: sdk.slowPlayBack(handle); break;
    case Adjustment::Normal: sdk.normalPlayBack(handle); break;
    case Adjustment::Fast: sdk.fastPlayBack(handle); break;
    case Adjustment::SoundOn: sdk.openSound(handle); break;
    case Adjustment::SoundOff: sdk.closeSound(); break;
    }
    return reportAdjusted(adjustment);
}

bool PlayBackChannel_DH::slowPlay() { return adjust(Adjustment::Slow); }
bool PlayBackChannel_DH::normalPlay() { return adjust(Adjustment::Normal); }
bool PlayBackChannel_DH::fastPlay() { return adjust(Adjustment::Fast); }
bool PlayBackChannel_DH::openSound() { return adjust(Adjustment::SoundOn); }
bool PlayBackChannel_DH::closeSound() { return adjust(Adjustment::SoundOff); }

bool PlayBackChannel_DH::seek(int seconds)
{
    if (!hasPlayback())
        return false;
    if (DHNetSdk::instance().seekPlayBack(m_playHandle, unsigned(qMax(0, seconds)), 0))
        return reportSeek(seconds);
    Q_EMIT showMessage(true, tr("跳转失败:") + lastErrorText());
    return false;
}

// The recorder reports the time of the picture it shows.
int PlayBackChannel_DH::getCurrentPosition()
{
    if (!hasPlayback())
        return -1;
    NET_TIME shown{};
    NET_TIME first{};
    NET_TIME last{};
    if (!DHNetSdk::instance().playBackOsdTime(m_playHandle, &shown, &first, &last))
        return -1;
    const QDateTime current = VendorTime::dateTime(shown);
    QDateTime begin;
    QDateTime end;
    if (!current.isValid() || !parseTimeRange(begin, end))
        return -1;
    if (current < end)
        return reportPosition(int(begin.secsTo(current)));
    return finishPlayback();
}

} // namespace Talvenix
