#pragma once

#include "live/DHRealPlayOpening.h"
#include "live/LiveChannel.h"
#include "picture/DHPlayPort.h"

#include <QTimer>

#include <atomic>

namespace Talvenix {

// Live stream of a Dahua recorder channel: a play-library port fed with the raw stream
// of dhnetsdk's real play. The channel itself is the user value of both callbacks.
//
// dhnetsdk does not reconnect a broken stream, so the channel does: a stream that
// delivers nothing for a few seconds (cut, recorder gone or hanging) is stopped and
// opened again with a growing pause between tries, logging in again through the session
// when the recorder no longer knows its login, until data flow again or the pane stops.
class LiveChannel_DH : public LiveChannel
{
    Q_OBJECT
public:
    LiveChannel_DH(const EntityDevice &entity, const EntityCamera &camera, bool mainStream);
    ~LiveChannel_DH() override;

    bool stop() override;
    bool openSound() override;
    bool closeSound() override;

protected:
    void openRealPlay() override;

private:
    friend struct LiveCallbacksDH; // the library callbacks, with the libraries' own signatures

    void reportFailure();
    void takeData(BYTE *buffer, DWORD size);
    void attachStream(LLONG handle);
    void closeStream();
    bool silence();
    void watchStream();
    void streamBroken();
    void retry();
    void scheduleRetry();
    void streamReopened(LLONG handle, int error);
    void renewLogin();

    std::atomic<int64_t> m_realHandle{0};
    DHPlayPort m_decoder;
    bool m_soundWanted = false;

    // Stream watch and reopening, on the channel's thread; the data callback only marks.
    std::atomic<bool> m_dataSeen{false};
    std::atomic<bool> m_hideOnData{false};
    QTimer m_watchdog;
    int m_quietTicks = 0;
    QTimer m_retryTimer;
    int m_retryDelayMs = 0;
    std::shared_ptr<DHRealPlayOpening> m_opening;
};

} // namespace Talvenix
