#pragma once

#include "live/LiveChannel.h"
#include "picture/HKStreamCallbacks.h"
#include "picture/PlayCtrlPort.h"
#include "thread/BlockingOpening.h"

#include <atomic>

namespace Talvenix {

// Live stream of a Hikvision recorder channel: HCNetSDK real play into a PlayCtrl port.
class LiveChannel_HK : public LiveChannel
{
    Q_OBJECT
public:
    LiveChannel_HK(const EntityDevice &entity, const EntityCamera &camera, bool mainStream);
    ~LiveChannel_HK() override;

    bool stop() override;
    bool openSound() override;
    bool closeSound() override;

    // Called by the process-wide exception callback; false when no live channel has
    // that handle.
    static bool reportException(quint32 type, qint32 handle);

protected:
    void openRealPlay() override;

private:
    friend class HKStreamCallbacks<LiveChannel_HK>;
    using Callbacks = HKStreamCallbacks<LiveChannel_HK>;

    struct Opened
    {
        LONG handle = -1;
        QString error;
    };
    using Opening = BlockingOpening<Opened>;

    static void onStreamData(LONG handle, DWORD type, BYTE *buffer, DWORD size, void *user);
    void streamOpened(const Opened &opened);
    bool ownsStream(qint32 realHandle);
    void openDecoder(BYTE *header, DWORD size);

    std::atomic<qint32> m_realHandle{-1};
    PlayCtrlPort m_decoder;
    std::shared_ptr<Opening> m_opening;
};

} // namespace Talvenix
