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
        if (!channel || channel->m_playHandle != playHandle)
            return;
        if (downloaded != DH_PLAYBACK_END) {
            // Where a reconnected replay goes on from.
            channel->m_reached = downloaded;
            return;
        }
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
        channel->m_recovery.noteData();
        channel->m_decoder.feed(buffer, size);
        // The stop call waits for this callback, so the channel outlives the posting.
        if (channel->m_recovery.takeBackOnData())
            QueuedCall::emitSignal(channel, &PlayBackChannel::showMessage, false, StreamRecovery::reconnectedText());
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
    , m_recovery({[this] { return m_device; }, [this] { streamBroken(); },
                  [this](int64_t login) { return reopen(login); }})
{
}

PlayBackChannel_DH::~PlayBackChannel_DH()
{
    // The libraries call back with this object as user value; never after it is gone. An
    // opening still on its way holds the channel alive, so none is left here.
    if (m_opening || hasPlayback() || m_decoder.isOpen())
        stop();
    m_decoder.close();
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
        giveUp(tr("时间格式无效"));
        return;
    }
    const DHNetSdk &sdk = DHNetSdk::instance();
    int modeValue = 1;
    sdk.setDeviceMode(m_loginId, kDeviceMode, &modeValue);
    if (!m_decoder.open(PlaybackCallbacksDH::onDecoded, this, true)) {
        giveUp(tr("回放失败:") + tr("没有空闲的解码端口"));
        return;
    }
    startOpening(false);
}

// The recorder is asked on an opening thread. The channel is the callbacks' user value and
// the recorder starts sending before the call returns, so the opening keeps it alive.
void PlayBackChannel_DH::startOpening(bool reopening)
{
    QDateTime begin;
    QDateTime end;
    parseTimeRange(begin, end);
    const NET_TIME first = VendorTime::record<NET_TIME>(begin);
    const NET_TIME last = VendorTime::record<NET_TIME>(end);
    const LLONG login = m_loginId;
    const int channel = m_camera.channel;
    m_opening = Opening::start(
        this, weak_from_this().lock(),
        [this, login, channel, first = first, last = last]() mutable {
            const DHNetSdk &sdk = DHNetSdk::instance();
            const LDWORD user = reinterpret_cast<LDWORD>(this);
            const LLONG handle = sdk.playBackByTime(login, channel, &first, &last, nullptr,
                                                    PlaybackCallbacksDH::onPosition, user, PlaybackCallbacksDH::onData,
                                                    user);
            return Opened{handle, handle == 0 ? int(sdk.lastError() & 0x7FFFFFFF) : 0};
        },
        [](const Opened &opened) {
            if (opened.handle == 0)
                return;
            const DHNetSdk &sdk = DHNetSdk::instance();
            sdk.stopRealPlay(opened.handle);
            sdk.stopPlayBack(opened.handle);
        },
        [this, reopening](const Opened &opened) { playbackOpened(opened, reopening); });
}

void PlayBackChannel_DH::playbackOpened(const Opened &opened, bool reopening)
{
    m_opening.reset();
    if (opened.handle == 0) {
        if (reopening)
            m_recovery.reopened(false, opened.error == DH_NET_INVALID_HANDLE);
        else
            giveUp(tr("回放失败:") + ErrorMessage::getDHErrorMessage(opened.error));
        return;
    }
    m_playHandle = opened.handle;
    m_streamLogin = m_loginId;
    if (reopening) {
        // On from where the broken replay was.
        if (const unsigned reached = m_reached; reached > 0)
            DHNetSdk::instance().seekPlayBack(opened.handle, reached, 0);
        m_recovery.reopened(true, false);
        return;
    }
    m_recovery.watch(m_loginId);
    reportOpened();
}

// The broken stream ends (its callbacks waited for) and its port goes; a try opens both
// again.
void PlayBackChannel_DH::streamBroken()
{
    closeStream();
    Q_EMIT showMessage(true, StreamRecovery::reconnectingText());
}

void PlayBackChannel_DH::closeStream()
{
    // A login the session has left (logged in again meanwhile) took its streams with it,
    // and their handle numbers may serve a stranger's stream by now: not stopped here.
    const bool loginLeft = m_device && m_device->lUserID != m_streamLogin;
    if (const LLONG handle = m_playHandle.exchange(-1); handle > 0 && !loginLeft) {
        const DHNetSdk &sdk = DHNetSdk::instance();
        sdk.stopRealPlay(handle);
        sdk.stopPlayBack(handle);
    }
    m_decoder.close();
}

bool PlayBackChannel_DH::reopen(int64_t login)
{
    if (!m_decoder.isOpen() && !m_decoder.open(PlaybackCallbacksDH::onDecoded, this, true))
        return false;
    m_loginId = login;
    startOpening(true);
    return true;
}

bool PlayBackChannel_DH::stop()
{
    markStopped();
    m_recovery.halt();
    if (const auto opening = std::exchange(m_opening, nullptr)) {
        // The opening thread stops a replay that opens now (its data may have been
        // adopted already); the port closes and the session goes with the channel,
        // which the opening holds until then.
        opening->abandon();
        m_playHandle = -1;
        Q_EMIT playbackStateChanged(QStringLiteral("Stopped"));
        return true;
    }
    // The session ends before the port: its callbacks are waited for, so no block of
    // this stream reaches a port that is being released (and may soon serve another).
    closeStream();
    releaseDevice();
    Q_EMIT playbackStateChanged(QStringLiteral("Stopped"));
    return true;
}

// A paused replay sends nothing, which is no break.
bool PlayBackChannel_DH::pause()
{
    if (!hasPlayback() || !DHNetSdk::instance().pausePlayBack(m_playHandle, 1))
        return false;
    m_recovery.stopWatching();
    return reportPaused();
}

bool PlayBackChannel_DH::resume()
{
    if (!hasPlayback() || !DHNetSdk::instance().pausePlayBack(m_playHandle, 0))
        return false;
    m_recovery.watch(m_loginId);
    return reportResumed();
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
    giveUp(tr("跳转失败:") + lastErrorText());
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
