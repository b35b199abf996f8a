#pragma once

#include "picture/HKStreamCallbacks.h"
#include "picture/PlayCtrlPort.h"
#include "playback/PlayBackChannel.h"
#include "thread/BlockingOpening.h"

#include <hcnetsdk.h>

#include <atomic>

namespace Talvenix {

// Playback of a Hikvision recorder channel: HCNetSDK playback by time into a PlayCtrl port.
class PlayBackChannel_HK : public PlayBackChannel
{
    Q_OBJECT
public:
    PlayBackChannel_HK(const EntityDevice &entity, const EntityCamera &camera, bool mainStream);
    ~PlayBackChannel_HK() override;

    bool stop() override;
    bool pause() override;
    bool slowPlay() override;
    bool normalPlay() override;
    bool fastPlay() override;
    bool openSound() override;
    bool closeSound() override;
    bool resume() override;
    bool seek(int seconds) override;
    int getCurrentPosition() override;

    // Called by the process-wide exception callback; false when no playback has that handle.
    static bool reportException(quint32 type, qint32 handle);

protected:
    bool isReady(const Device &device) const override;
    bool acceptsLoginId(int64_t loginId) override;
    void openPlayback() override;

private:
    friend class HKStreamCallbacks<PlayBackChannel_HK>;
    using Callbacks = HKStreamCallbacks<PlayBackChannel_HK>;

    struct Opened
    {
        LONG handle = -1;
        DWORD openError = 0;
        // Why a replay that opened did not start; empty when it did.
        QString failure;
    };
    using Opening = BlockingOpening<Opened>;

    void playbackOpened(const Opened &opened);
    // The replay stopped and its decoder closed: no callback reaches the channel after it.
    void endPlayback(qint32 handle);
    bool hasPlayback() const { return m_playHandle >= 0; }
    bool ownsStream(qint32 playHandle) const { return !m_decoder.isHalted() && m_playHandle == playHandle; }
    bool control(DWORD code) const;
    bool adjust(DWORD code, Adjustment adjustment);
    void openDecoder(BYTE *header, DWORD size);
    QString lastErrorText() const;

    std::atomic<qint32> m_playHandle{-1};
    PlayCtrlPort m_decoder;
    std::shared_ptr<Opening> m_opening;
};

} // namespace Talvenix
