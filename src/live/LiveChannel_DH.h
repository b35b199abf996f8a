#pragma once

#include "device/StreamRecovery.h"
#include "live/LiveChannel.h"
#include "picture/DHPlayPort.h"
#include "thread/BlockingOpening.h"

#include <dhnetsdk.h>

#include <atomic>

namespace Talvenix {

// Live stream of a Dahua recorder channel: a play-library port fed with the raw stream
// of dhnetsdk's real play. The channel itself is the user value of both callbacks.
//
// dhnetsdk does not reconnect a broken stream, so the channel does, through the
// StreamRecovery it shares with the Dahua replay: a stream that delivers nothing for a
// few seconds is stopped and opened again until data flow again or the pane stops. Every
// opening waits on the recorder on a thread of its own.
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

    // A stream handle (0 when refused) and the library's error code without its top bit.
    struct Opened
    {
        LLONG handle = 0;
        int error = 0;
    };
    using Opening = BlockingOpening<Opened>;

    void startOpening(bool reopening);
    void streamOpened(const Opened &opened, bool reopening);
    void reportFailure(int code);
    void takeData(BYTE *buffer, DWORD size);
    void attachStream(LLONG handle);
    bool ownsStream(LLONG realHandle);
    void closeStream();
    bool silence();
    void streamBroken();
    bool reopen(int64_t login);

    std::atomic<int64_t> m_realHandle{0};
    int64_t m_streamLogin = -1; // the login the stream was opened on
    DHPlayPort m_decoder;
    bool m_soundWanted = false;
    std::shared_ptr<Opening> m_opening;
    StreamRecovery m_recovery;
};

} // namespace Talvenix
