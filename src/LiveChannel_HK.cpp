#include "LiveChannel_HK.h"

#include "ErrorMessage.h"
#include "HCNetSdk.h"
#include "HKExceptionRouter.h"

#include <QMap>

#include <cstring>
#include <mutex>

namespace Talvenix {

namespace {

// Real-play handle -> channel, for the callbacks that only carry a handle. Held for the
// whole handling of a found channel, so stop() cannot pull the channel away under it.
std::mutex g_registryLock; // a standard mutex, so the thread sanitizer sees every hand-over
QMap<qint32, LiveChannel_HK *> g_realHandleRegistry;

QString hikError()
{
    return ErrorMessage::getHKErrorMessage(int(HCNetSdk::instance().lastError()));
}

} // namespace

struct LiveCallbacksHK
{
    static void onStreamData(LONG realHandle, DWORD type, BYTE *buffer, DWORD size, void *user)
    {
        auto *channel = static_cast<LiveChannel_HK *>(user);
        if (!channel || !channel->ownsStream(realHandle))
            return;
        if (type == NET_DVR_SYSHEAD)
            channel->openDecoder(buffer, size);
        else if (type == NET_DVR_STREAMDATA && size > 0)
            channel->m_decoder.feed(buffer, size);
    }

    static void onDecoded(LONG port, char *buffer, LONG size, FRAME_INFO *info, void *user, void *)
    {
        if (!info || size <= 0)
            return;
        std::lock_guard lock(g_registryLock);
        LiveChannel_HK *channel = g_realHandleRegistry.value(qint32(reinterpret_cast<qintptr>(user)));
        if (channel && channel->m_decoder.owns(port))
            PictureFrame::handOn(*channel, buffer, size, info->nWidth, info->nHeight, info->nType,
                                 PictureFrame::ChromaOrder::VU);
    }
};

LiveChannel_HK::LiveChannel_HK(const EntityDevice &entity, const EntityCamera &camera, bool mainStream)
    : LiveChannel(entity, camera, mainStream)
{
}

LiveChannel_HK::~LiveChannel_HK()
{
    // Callbacks find channels through the registry; none may find a deleted one.
    if (m_realHandle >= 0 || m_decoder.isOpen())
        stop();
}

QString LiveChannel_HK::exceptionText(quint32 type)
{
    switch (type) {
    case 0x8000: return tr("用户交互时异常!");
    case 0x8002: return tr("报警异常!");
    case 0x8003: return tr("网络预览异常!");
    case 0x8004: return tr("透明通道异常!");
    case 0x8005: return tr("预览时重连!");
    case 0x8007: return tr("透明通道重连!");
    case 0x8008: return tr("透明通道重连成功!");
    case 0x8010: return tr("回放异常!");
    case 0x8012: return tr("被动解码异常");
    case 0x8015: return tr("预览时重连成功!");
    case 0x8018: return tr("网络流量检测异常!");
    case 0x8019: return tr("图片预览重连!");
    case 0x8021: return tr("图片预览异常!");
    case 0x8026: return tr("被动转码异常!");
    case 0x8040: return tr("用户重登陆!");
    case 0x8044: return tr("重登陆失败，停止重登陆!");
    }
    return QString();
}

bool LiveChannel_HK::reportException(quint32 type, qint32 handle)
{
    std::lock_guard lock(g_registryLock);
    LiveChannel_HK *channel = g_realHandleRegistry.value(handle);
    if (!channel)
        return false;
    Q_EMIT channel->showMessage(true, tr("错误:") + exceptionText(type));
    return true;
}

void LiveChannel_HK::openRealPlay()
{
    NET_DVR_PREVIEWINFO preview;
    std::memset(&preview, 0, sizeof preview);
    preview.lChannel = m_camera.channel;
    preview.dwStreamType = m_mainStream ? 0 : 1;
    preview.dwDisplayBufNum = 1;
    const LONG handle = HCNetSdk::instance().realPlayV40(LONG(m_loginHandle), &preview, LiveCallbacksHK::onStreamData, this);
    if (handle == -1) {
        Q_EMIT showMessage(true, tr("播放失败:") + hikError());
        return;
    }
    m_realHandle = handle;
    {
        std::lock_guard lock(g_registryLock);
        g_realHandleRegistry.insert(handle, this);
    }
    HKExceptionRouter::install();
    Q_EMIT showMessage(false, QString());
}

// A stream header may arrive before realPlayV40 has returned the handle; the channel
// is the user value, so it adopts the handle then instead of losing its decoder.
bool LiveChannel_HK::ownsStream(qint32 realHandle)
{
    qint32 expected = -1;
    return !m_decoder.isHalted()
           && (m_realHandle == realHandle || m_realHandle.compare_exchange_strong(expected, realHandle));
}

void LiveChannel_HK::openDecoder(BYTE *header, DWORD size)
{
    void *user = reinterpret_cast<void *>(qintptr(m_realHandle.load()));
    if (m_decoder.open(header, size, LiveCallbacksHK::onDecoded, user) != PlayCtrlPort::Failure::None)
        Q_EMIT showMessage(true, QStringLiteral("播放失败：") + hikError());
    else if (size > 0)
        Q_EMIT showMessage(false, QString());
}

bool LiveChannel_HK::stop()
{
    m_decoder.halt();
    const qint32 handle = m_realHandle.exchange(-1);
    if (handle >= 0) {
        {
            std::lock_guard lock(g_registryLock);
            g_realHandleRegistry.remove(handle);
        }
        // Waits for a data callback that is still running.
        HCNetSdk::instance().stopRealPlay(handle);
    }
    m_decoder.close();
    releaseDevice();
    return true;
}

bool LiveChannel_HK::openSound()
{
    return m_decoder.openSound();
}

bool LiveChannel_HK::closeSound()
{
    return m_decoder.closeSound();
}

} // namespace Talvenix
