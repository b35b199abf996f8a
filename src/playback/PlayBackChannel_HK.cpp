#include "playback/PlayBackChannel_HK.h"

#include "thread/QueuedCall.h"
#include "vendor/ErrorMessage.h"
#include "vendor/HCNetSdk.h"
#include "vendor/HKExceptionRouter.h"
#include "vendor/VendorTime.h"

#include <cstring>

namespace Talvenix {

namespace {

constexpr DWORD kNoRecordings = 22;
constexpr DWORD kFailedQuery = 0xFFFFFFFFu;

NET_DVR_TIME_EX jumpRecord(const QDateTime &time)
{
    NET_DVR_TIME_EX record;
    std::memset(&record, 0, sizeof record);
    const QDate date = time.date();
    const QTime clock = time.time();
    record.wYear = WORD(date.year());
    record.byMonth = BYTE(date.month());
    record.byDay = BYTE(date.day());
    record.byHour = BYTE(clock.hour());
    record.byMinute = BYTE(clock.minute());
    record.bySecond = BYTE(clock.second());
    return record;
}

QString decoderFailureText(PlayCtrlPort::Failure failure)
{
    switch (failure) {
    case PlayCtrlPort::Failure::None: break;
    case PlayCtrlPort::Failure::GetPort: return PlayBackChannel_HK::tr("PlayM4_GetPort failed:");
    case PlayCtrlPort::Failure::StreamOpenMode: return PlayBackChannel_HK::tr("PlayM4_SetStreamOpenMode failed:");
    case PlayCtrlPort::Failure::OpenStream: return PlayBackChannel_HK::tr("PlayM4_OpenStream failed:");
    case PlayCtrlPort::Failure::DecodeCallback: return PlayBackChannel_HK::tr("PlayM4_SetDecCallBackMend failed:");
    case PlayCtrlPort::Failure::Play: return PlayBackChannel_HK::tr("PlayM4_Play failed");
    }
    return QString();
}

} // namespace

PlayBackChannel_HK::PlayBackChannel_HK(const EntityDevice &entity, const EntityCamera &camera, bool mainStream)
    : PlayBackChannel(entity, camera, mainStream)
{
}

PlayBackChannel_HK::~PlayBackChannel_HK()
{
    // The data callback holds this object as its user value and the decode callback finds
    // it in the table; neither may reach it once it is gone.
    if (m_opening || hasPlayback() || m_decoder.isOpen())
        stop();
}

bool PlayBackChannel_HK::reportException(quint32 type, qint32 handle)
{
    return Callbacks::use(handle, [type](PlayBackChannel_HK &channel) {
        const QString text = HKExceptionRouter::text(type, HKExceptionRouter::Stream::Playback);
        QueuedCall::emitSignal(&channel, &PlayBackChannel::showMessage, !text.isEmpty(), text);
    });
}

bool PlayBackChannel_HK::isReady(const Device &device) const
{
    return device.isLogin && device.lUserID >= 0;
}

bool PlayBackChannel_HK::acceptsLoginId(int64_t loginId)
{
    if (loginId >= 0)
        return true;
    giveUp(tr("设备登录失败 (LoginId: %1)").arg(loginId));
    return false;
}

QString PlayBackChannel_HK::lastErrorText() const
{
    return ErrorMessage::getHKErrorMessage(int(HCNetSdk::instance().lastError()));
}

// A failing step is reported and the opening goes on, so the last failure is the one the
// user sees; only a fully opened playback enters the handle table. A replay the recorder
// refused has no handle, and nothing is tried on it.
void PlayBackChannel_HK::openPlayback()
{
    QDateTime begin;
    QDateTime end;
    if (!parseTimeRange(begin, end)) {
        giveUp(tr("时间格式无效"));
        return;
    }
    NET_DVR_VOD_PARA request;
    std::memset(&request, 0, sizeof request);
    request.dwSize = sizeof request;
    request.struIDInfo.dwSize = sizeof request.struIDInfo;
    request.struIDInfo.dwChannel = DWORD(m_camera.channel);
    request.struBeginTime = VendorTime::record<NET_DVR_TIME>(begin);
    request.struEndTime = VendorTime::record<NET_DVR_TIME>(end);
    request.byStreamToCallback = 1;

    // The recorder is asked on an opening thread: the calls wait on it. The replay's first
    // key picture comes as soon as it starts, so the channel takes its data from before the
    // start: a key picture lost would leave the pane waiting for the next.
    const LONG login = LONG(m_loginId);
    // The opening holds the channel, and with it its share of the session, until a replay
    // that opens late is stopped: the session's logout must not stop it meanwhile.
    m_opening = Opening::start(
        this, weak_from_this().lock(),
        [this, login, request]() mutable {
            const HCNetSdk &sdk = HCNetSdk::instance();
            Opened opened;
            opened.handle = sdk.playBackByTimeV40(login, &request);
            if (opened.handle < 0) {
                opened.openError = sdk.lastError();
                return opened;
            }
            m_playHandle = opened.handle;
            Callbacks::add(opened.handle, this);
            if (!sdk.setPlayDataCallBackV40(opened.handle, Callbacks::onStreamData, this)) {
                opened.failure = tr("设置回放数据回调失败:") + ErrorMessage::getHKErrorMessage(int(sdk.lastError()));
                return opened;
            }
            if (!sdk.playBackControlV40(opened.handle, NET_DVR_PLAYSTART, nullptr, 0, nullptr, nullptr))
                opened.failure = tr("播放控制失败:") + ErrorMessage::getHKErrorMessage(int(sdk.lastError()));
            return opened;
        },
        // The opening still holds the channel, whose stop no longer touches the replay.
        [this](const Opened &opened) {
            if (opened.handle >= 0)
                endPlayback(opened.handle);
        },
        [this](const Opened &opened) { playbackOpened(opened); });
}

void PlayBackChannel_HK::playbackOpened(const Opened &opened)
{
    m_opening.reset();
    const LONG handle = opened.handle;
    m_playHandle = handle;
    // The recorder's reason is what the user must read, not the failures of calls on a
    // handle that does not exist.
    if (handle < 0) {
        const DWORD code = opened.openError;
        giveUp(code == kNoRecordings || code == 0 ? tr("回放失败: 指定时间范围内没有录像文件。请选择其他日期或时间段。")
                                                  : tr("回放失败:") + ErrorMessage::getHKErrorMessage(int(code)));
        return;
    }
    if (!opened.failure.isEmpty()) {
        giveUp(opened.failure);
        Callbacks::remove(handle);
        return;
    }
    reportOpened();
    HKExceptionRouter::install(&PlayBackChannel_HK::reportException);
}

// On the stream's thread: the outcome is shown from the channel's own thread.
void PlayBackChannel_HK::openDecoder(BYTE *header, DWORD size)
{
    const PlayCtrlPort::Failure failure = m_decoder.open(header, size, Callbacks::onDecoded, Callbacks::userFor(m_playHandle));
    if (failure != PlayCtrlPort::Failure::None)
        QueuedCall::emitSignal(this, &PlayBackChannel::showMessage, true, decoderFailureText(failure));
    else if (size > 0)
        QueuedCall::emitSignal(this, &PlayBackChannel::showMessage, false, QString());
}

bool PlayBackChannel_HK::stop()
{
    markStopped();
    if (const auto opening = std::exchange(m_opening, nullptr)) {
        // The opening stops a replay that opens now, with what reached this channel of it.
        // The session goes with the channel, after that (see openPlayback).
        opening->abandon();
        Q_EMIT playbackStateChanged(QStringLiteral("Stopped"));
        return true;
    }
    const qint32 handle = m_playHandle;
    if (handle < 0)
        return false;
    endPlayback(handle);
    Q_EMIT playbackStateChanged(QStringLiteral("Stopped"));
    releaseDevice();
    return true;
}

void PlayBackChannel_HK::endPlayback(qint32 handle)
{
    m_decoder.halt();
    const HCNetSdk &sdk = HCNetSdk::instance();
    sdk.playBackControl(handle, NET_DVR_PLAYSTOP, 0, nullptr);
    // Waits for a data callback that is still running.
    sdk.stopPlayBack(handle);
    Callbacks::remove(handle);
    m_playHandle = -1;
    m_decoder.close();
}

bool PlayBackChannel_HK::control(DWORD code) const
{
    return HCNetSdk::instance().playBackControlV40(m_playHandle, code, nullptr, 0, nullptr, nullptr);
}

bool PlayBackChannel_HK::pause()
{
    return hasPlayback() && HCNetSdk::instance().playBackControl(m_playHandle, NET_DVR_PLAYPAUSE, 0, nullptr)
           && reportPaused();
}

bool PlayBackChannel_HK::resume()
{
    return hasPlayback() && HCNetSdk::instance().playBackControl(m_playHandle, NET_DVR_PLAYRESTART, 0, nullptr)
           && reportResumed();
}

bool PlayBackChannel_HK::adjust(DWORD code, Adjustment adjustment)
{
    if (!hasPlayback())
        return true;
    control(code);
    return reportAdjusted(adjustment);
}

bool PlayBackChannel_HK::slowPlay() { return adjust(NET_DVR_PLAYSLOW, Adjustment::Slow); }
bool PlayBackChannel_HK::normalPlay() { return adjust(NET_DVR_PLAYNORMAL, Adjustment::Normal); }
bool PlayBackChannel_HK::fastPlay() { return adjust(NET_DVR_PLAYFAST, Adjustment::Fast); }
bool PlayBackChannel_HK::openSound() { return adjust(NET_DVR_PLAYSTARTAUDIO, Adjustment::SoundOn); }
bool PlayBackChannel_HK::closeSound() { return adjust(NET_DVR_PLAYSTOPAUDIO, Adjustment::SoundOff); }

bool PlayBackChannel_HK::seek(int seconds)
{
    if (!hasPlayback())
        return false;
    QDateTime begin;
    QDateTime end;
    parseTimeRange(begin, end);
    NET_DVR_TIME_EX target = jumpRecord(begin.addSecs(seconds));
    if (HCNetSdk::instance().playBackControlV40(m_playHandle, NET_DVR_PLAYSETTIME, &target, sizeof target, nullptr,
                                                nullptr))
        return reportSeek(seconds);
    giveUp(tr("设置回放时间失败:") + lastErrorText());
    return false;
}

// The recorder reports how far it got in percent of the range.
int PlayBackChannel_HK::getCurrentPosition()
{
    if (!hasPlayback())
        return -1;
    DWORD percent = kFailedQuery;
    DWORD length = sizeof percent;
    const bool answered = HCNetSdk::instance().playBackControlV40(m_playHandle, NET_DVR_PLAYGETPOS, nullptr, 0,
                                                                  &percent, &length);
    if (!answered || percent == kFailedQuery)
        return -1;
    if (percent == 100)
        return finishPlayback();
    QDateTime begin;
    QDateTime end;
    parseTimeRange(begin, end);
    return reportPosition(int(qint64(percent) * begin.secsTo(end) / 100));
}

} // namespace Talvenix
