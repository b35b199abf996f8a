#include "live/LiveChannel_HK.h"

#include "thread/QueuedCall.h"
#include "vendor/ErrorMessage.h"
#include "vendor/HCNetSdk.h"
#include "vendor/HKExceptionRouter.h"

#include <cstring>

namespace Talvenix {

namespace {

QString hikError()
{
    return ErrorMessage::getHKErrorMessage(int(HCNetSdk::instance().lastError()));
}

} // namespace

LiveChannel_HK::LiveChannel_HK(const EntityDevice &entity, const EntityCamera &camera, bool mainStream)
    : LiveChannel(entity, camera, mainStream)
{
}

LiveChannel_HK::~LiveChannel_HK()
{
    // Callbacks find channels through the registry; none may find a deleted one. An
    // opening still on its way holds the channel alive, so none is left here.
    if (m_opening || m_realHandle >= 0 || m_decoder.isOpen())
        stop();
    m_decoder.close();
}

bool LiveChannel_HK::reportException(quint32 type, qint32 handle)
{
    return Callbacks::use(handle, [type](LiveChannel_HK &channel) {
        const QString text = HKExceptionRouter::text(type, HKExceptionRouter::Stream::Live);
        // Once the library has the stream back, the pictures say so: an error text left
        // over them would claim a fault that is gone.
        if (HKExceptionRouter::isRecovery(type)) {
            QueuedCall::emitSignal(&channel, &LiveChannel::showMessage, false, text);
        } else {
            QueuedCall::emitSignal(&channel, &LiveChannel::showMessage, true, tr("错误:") + text);
            QueuedCall::emitSignal(&channel, &LiveChannel::streamLost);
        }
    });
}

// The recorder is asked on an opening thread; the channel is the data callback's user
// value, so the opening keeps it alive until the call has returned.
void LiveChannel_HK::openRealPlay()
{
    NET_DVR_PREVIEWINFO preview;
    std::memset(&preview, 0, sizeof preview);
    preview.lChannel = m_camera.channel;
    preview.dwStreamType = m_mainStream ? 0 : 1;
    preview.dwDisplayBufNum = 1;
    const LONG login = LONG(m_loginHandle);
    m_opening = Opening::start(
        this, weak_from_this().lock(),
        [this, login, preview]() mutable {
            const LONG handle = HCNetSdk::instance().realPlayV40(login, &preview, onStreamData, this);
            return Opened{handle, handle == -1 ? hikError() : QString()};
        },
        [](const Opened &opened) {
            if (opened.handle != -1)
                HCNetSdk::instance().stopRealPlay(opened.handle);
        },
        [this](const Opened &opened) { streamOpened(opened); });
}

// The stream as it comes goes to a recording too, never decoded for it.
void LiveChannel_HK::onStreamData(LONG handle, DWORD type, BYTE *buffer, DWORD size, void *user)
{
    auto *channel = static_cast<LiveChannel_HK *>(user);
    if (channel && type == NET_DVR_STREAMDATA && channel->ownsStream(handle))
        channel->tapStream(buffer, qsizetype(size));
    Callbacks::onStreamData(handle, type, buffer, size, user);
}

void LiveChannel_HK::streamOpened(const Opened &opened)
{
    m_opening.reset();
    if (opened.handle == -1) {
        giveUp(tr("播放失败:") + opened.error);
        return;
    }
    m_realHandle = opened.handle;
    Callbacks::add(opened.handle, this);
    HKExceptionRouter::install(&LiveChannel_HK::reportException);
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

// On the stream's thread: the outcome is shown from the channel's own thread.
void LiveChannel_HK::openDecoder(BYTE *header, DWORD size)
{
    if (m_decoder.open(header, size, Callbacks::onDecoded, Callbacks::userFor(m_realHandle)) != PlayCtrlPort::Failure::None)
        QueuedCall::post(this, [this, text = QStringLiteral("播放失败：") + hikError()] { giveUp(text); });
    else if (size > 0)
        QueuedCall::emitSignal(this, &LiveChannel::showMessage, false, QString());
}

bool LiveChannel_HK::stop()
{
    m_decoder.halt();
    if (const auto opening = std::exchange(m_opening, nullptr)) {
        // The opening thread owns a stream still on its way (a data callback may have
        // adopted its handle): it stops it. The opening holds this channel until then,
        // and the channel's end closes the decoder and lets the session go: the session's
        // logout must not stop that stream under the opening thread.
        opening->abandon();
        m_realHandle = -1;
        return true;
    }
    const qint32 handle = m_realHandle.exchange(-1);
    if (handle >= 0) {
        Callbacks::remove(handle);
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
