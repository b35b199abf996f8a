#include "LiveChannel_DH.h"

#include "DHNetSdk.h"
#include "DHPlaySdk.h"
#include "ErrorMessage.h"
#include "PictureFrame.h"

namespace Talvenix {

namespace {
constexpr uint32_t kDecoderBuffer = 0x300000;
constexpr int kFramePicture = 3; // I420
constexpr int kFramePcm = 101;   // 16-bit PCM, 8000 Hz mono
constexpr DWORD kRawStream = 0;
constexpr DWORD kCallbackFlags = 15;
} // namespace

struct LiveCallbacksDH
{
    static void onStreamData(LLONG realHandle, DWORD type, BYTE *buffer, DWORD size, LLONG, LDWORD user)
    {
        auto *channel = reinterpret_cast<LiveChannel_DH *>(user);
        if (!channel || realHandle != channel->m_realHandle || channel->m_port < 0 || type != kRawStream || !buffer
            || size == 0)
            return;
        DHPlaySdk::instance().inputData(channel->m_port, buffer, size);
    }

    static void onDecoded(int32_t, char *buffer, int32_t size, PLAY_FRAME_INFO *info, void *user)
    {
        if (user && size > 0 && buffer && info)
            static_cast<LiveChannel_DH *>(user)->decoded(buffer, size, info->nWidth, info->nHeight, info->nType);
    }
};

LiveChannel_DH::LiveChannel_DH(const EntityDevice &entity, const EntityCamera &camera, bool mainStream)
    : LiveChannel(entity, camera, mainStream)
{
}

LiveChannel_DH::~LiveChannel_DH()
{
    // The libraries call back with this object as user value; never after it is gone.
    if (m_realHandle != 0 || m_port >= 0)
        stop();
}

void LiveChannel_DH::openRealPlay()
{
    const DHPlaySdk &play = DHPlaySdk::instance();
    int32_t port = -1;
    if (!play.getFreePort(&port)) {
        reportFailure();
        return;
    }
    m_port = port;
    play.openStream(port, nullptr, 0, kDecoderBuffer);
    play.setDecodeCallBack(port, LiveCallbacksDH::onDecoded, this);
    play.play(port, nullptr);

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

void LiveChannel_DH::decoded(const char *buffer, qint32 size, int width, int height, int type)
{
    if (type == kFramePicture) {
        const QVideoFrame frame =
            PictureFrame::fromBuffer(buffer, size, width, height, PictureFrame::ChromaOrder::UV);
        if (frame.isValid())
            Q_EMIT ShowVideoFrame(frame);
    } else if (type == kFramePcm) {
        Q_EMIT ShowAudioFrame(QByteArray(buffer, size), 8000, 1);
    }
}

bool LiveChannel_DH::stop()
{
    // The stream ends first, so no data is fed to a port that is being released; both
    // library calls return only once their callbacks have finished.
    if (const LLONG handle = m_realHandle.exchange(0); handle != 0)
        DHNetSdk::instance().stopRealPlay(handle);
    if (m_port >= 0) {
        closeSound();
        const DHPlaySdk &play = DHPlaySdk::instance();
        const int32_t port = m_port.exchange(-1);
        play.stop(port);
        play.closeStream(port);
        play.releasePort(port);
    }
    releaseDevice();
    return true;
}

bool LiveChannel_DH::openSound()
{
    return m_port >= 0 && DHPlaySdk::instance().playSound(m_port);
}

bool LiveChannel_DH::closeSound()
{
    return m_port >= 0 && DHPlaySdk::instance().stopSound();
}

} // namespace Talvenix
