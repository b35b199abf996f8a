#include "LiveChannel_DH.h"

#include "DHNetSdk.h"
#include "DHPlaySdk.h"
#include "ErrorMessage.h"

namespace Talvenix {

namespace {
constexpr DWORD kRawStream = 0;
constexpr DWORD kCallbackFlags = 15;
} // namespace

struct LiveCallbacksDH
{
    static void onStreamData(LLONG realHandle, DWORD type, BYTE *buffer, DWORD size, LLONG, LDWORD user)
    {
        auto *channel = reinterpret_cast<LiveChannel_DH *>(user);
        if (channel && realHandle == channel->m_realHandle && type == kRawStream)
            channel->m_decoder.feed(buffer, size);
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
}

LiveChannel_DH::~LiveChannel_DH()
{
    // The libraries call back with this object as user value; never after it is gone.
    if (m_realHandle != 0 || m_decoder.isOpen())
        stop();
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
    m_realHandle = handle;
    DHNetSdk::instance().setRealDataCallBack(handle, LiveCallbacksDH::onStreamData, reinterpret_cast<LDWORD>(this),
                                             kCallbackFlags);
    Q_EMIT showMessage(false, QString());
}

void LiveChannel_DH::reportFailure()
{
    const int code = int(DHNetSdk::instance().lastError() & 0x7FFFFFFF);
    Q_EMIT showMessage(true, tr("错误:") + ErrorMessage::getDHErrorMessage(code));
}

bool LiveChannel_DH::stop()
{
    // The stream ends first, so no data is fed to a port that is being released; both
    // library calls return only once their callbacks have finished.
    if (const LLONG handle = m_realHandle.exchange(0); handle != 0)
        DHNetSdk::instance().stopRealPlay(handle);
    if (m_decoder.isOpen()) {
        closeSound();
        m_decoder.close();
    }
    releaseDevice();
    return true;
}

bool LiveChannel_DH::openSound()
{
    return m_decoder.openSound();
}

bool LiveChannel_DH::closeSound()
{
    return m_decoder.isOpen() && DHPlaySdk::instance().stopSound();
}

} // namespace Talvenix
