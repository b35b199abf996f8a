#include "live/LiveChannel_DH.h"

#include "vendor/DHNetSdk.h"
#include "vendor/DHPlaySdk.h"
#include "vendor/ErrorMessage.h"

namespace Talvenix {

namespace {
constexpr DWORD kRawStream = 0;
constexpr DWORD kCallbackFlags = 15;
// The stream handle of a channel that closed: no stream of an opening that was given up
// is taken on after that.
constexpr LLONG kClosed = -1;
} // namespace

struct LiveCallbacksDH
{
    static void onStreamData(LLONG realHandle, DWORD type, BYTE *buffer, DWORD size, LLONG, LDWORD user)
    {
        auto *channel = reinterpret_cast<LiveChannel_DH *>(user);
        if (channel && type == kRawStream && channel->ownsStream(realHandle))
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
    , m_recovery({[this] { return m_device; }, [this] { streamBroken(); },
                  [this](int64_t login) { return reopen(login); }})
{
}

LiveChannel_DH::~LiveChannel_DH()
{
    // The libraries call back with this object as user value; never after it is gone.
    closeStream();
}

void LiveChannel_DH::openRealPlay()
{
    if (!m_decoder.open(LiveCallbacksDH::onDecoded, this, false)) {
        reportFailure(int(DHNetSdk::instance().lastError() & 0x7FFFFFFF));
        return;
    }
    startOpening(false);
}

// Dahua streams are asked for by channel only; the main/sub choice does not apply. The
// recorder sends its first key picture as soon as the stream is open, and the library
// drops what comes before a data callback is set: so the opening sets it at once, rather
// than after its result has crossed to this thread, which would leave the picture waiting
// for the next key picture, a second or more later.
void LiveChannel_DH::startOpening(bool reopening)
{
    const LLONG login = m_loginHandle;
    const int channel = qMax(0, m_camera.channel);
    const LDWORD user = reinterpret_cast<LDWORD>(this);
    m_realHandle = 0;
    // The opening holds the channel, and with it its share of the session, until a stream
    // that opens late is stopped: the session's logout must not stop it meanwhile, and its
    // data callbacks find the channel whole.
    m_opening = Opening::start(
        this, weak_from_this().lock(),
        [login, channel, user] {
            const DHNetSdk &sdk = DHNetSdk::instance();
            const LLONG handle = sdk.realPlay(login, channel, nullptr, 0);
            if (handle != 0)
                sdk.setRealDataCallBack(handle, LiveCallbacksDH::onStreamData, user, kCallbackFlags);
            return Opened{handle, handle == 0 ? int(sdk.lastError() & 0x7FFFFFFF) : 0};
        },
        [](const Opened &opened) {
            if (opened.handle != 0)
                DHNetSdk::instance().stopRealPlay(opened.handle);
        },
        [this, reopening](const Opened &opened) { streamOpened(opened, reopening); });
}

void LiveChannel_DH::streamOpened(const Opened &opened, bool reopening)
{
    m_opening.reset();
    if (reopening) {
        if (opened.handle != 0)
            attachStream(opened.handle);
        m_recovery.reopened(opened.handle != 0, opened.error == DH_NET_INVALID_HANDLE);
        return;
    }
    if (opened.handle == 0) {
        reportFailure(opened.error);
        return;
    }
    attachStream(opened.handle);
    m_recovery.watch(m_loginHandle);
    Q_EMIT showMessage(false, QString());
}

void LiveChannel_DH::reportFailure(int code)
{
    giveUp(tr("错误:") + ErrorMessage::getDHErrorMessage(code));
}

// On the dhnetsdk thread.
void LiveChannel_DH::takeData(BYTE *buffer, DWORD size)
{
    m_recovery.noteData();
    tapStream(buffer, qsizetype(size));
    m_decoder.feed(buffer, size);
    // stopRealPlay waits for this callback, so the channel outlives the posting.
    if (m_recovery.takeBackOnData())
        QueuedCall::emitSignal(this, &LiveChannel::showMessage, false, reconnectedText());
}

void LiveChannel_DH::attachStream(LLONG handle)
{
    m_streamLogin = m_loginHandle;
    m_realHandle = handle;
}

// On the dhnetsdk thread: the stream of the opening on its way is taken on with its first
// data, before its handle has reached this channel's thread; none after the channel closed.
bool LiveChannel_DH::ownsStream(LLONG realHandle)
{
    int64_t expected = 0;
    return realHandle > 0
           && (m_realHandle == realHandle || m_realHandle.compare_exchange_strong(expected, realHandle));
}

// The stream ends first, so no data is fed to a port that is being released; both
// library calls return only once their callbacks have finished. A stream still on its way
// belongs to its opening, which stops it; until then its callbacks may still feed the
// decoder, which therefore stays open until the channel ends, after that stop.
void LiveChannel_DH::closeStream()
{
    m_recovery.stopWatching();
    const auto opening = std::exchange(m_opening, nullptr);
    if (opening)
        opening->abandon();
    // A login the session has left (logged in again meanwhile) took its streams with it,
    // and their handle numbers may serve a stranger's stream by now: not stopped here.
    const bool loginLeft = m_device && m_device->lUserID != m_streamLogin;
    if (const LLONG handle = m_realHandle.exchange(kClosed); handle > 0 && !loginLeft && !opening)
        DHNetSdk::instance().stopRealPlay(handle);
    if (!opening && m_decoder.isOpen()) {
        silence();
        m_decoder.close();
    }
}

void LiveChannel_DH::streamBroken()
{
    closeStream();
    Q_EMIT showMessage(true, reconnectingText());
    Q_EMIT streamLost();
}

// A try opens the stream as at start, on the session's current login.
bool LiveChannel_DH::reopen(int64_t login)
{
    if (!m_decoder.isOpen()) {
        if (!m_decoder.open(LiveCallbacksDH::onDecoded, this, false))
            return false;
        if (m_soundWanted)
            m_decoder.openSound();
    }
    m_loginHandle = login;
    startOpening(true);
    return true;
}

bool LiveChannel_DH::stop()
{
    m_recovery.halt();
    // A channel with an opening on its way lets its session go as it ends (see
    // startOpening).
    const bool opening = m_opening != nullptr;
    closeStream();
    if (!opening)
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
