#pragma once

#include "device/StreamRecovery.h"
#include "picture/DHPlayPort.h"
#include "playback/PlayBackChannel.h"
#include "thread/BlockingOpening.h"

#include <dhnetsdk.h>

#include <atomic>

namespace Talvenix {

// Playback of a Dahua recorder channel: dhnetsdk playback by time into a play-library
// port. The channel itself is the user value of every callback. A replay whose stream
// breaks is opened again through the StreamRecovery of the Dahua live channels, and
// goes on from where it was.
class PlayBackChannel_DH : public PlayBackChannel
{
    Q_OBJECT
public:
    PlayBackChannel_DH(const EntityDevice &entity, const EntityCamera &camera, bool mainStream);
    ~PlayBackChannel_DH() override;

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

protected:
    void openPlayback() override;

private:
    friend struct PlaybackCallbacksDH; // the library callbacks, with the libraries' own signatures

    struct Opened
    {
        LLONG handle = 0;
        int error = 0; // the library's code without its top bit
    };
    using Opening = BlockingOpening<Opened>;

    void startOpening(bool reopening);
    void playbackOpened(const Opened &opened, bool reopening);
    void streamBroken();
    void closeStream();
    bool reopen(int64_t login);
    bool hasPlayback() const { return m_playHandle >= 1; }
    bool ownsStream(LLONG playHandle);
    bool adjust(Adjustment adjustment);
    QString lastErrorText() const;

    // -1 while opening: the first data may come before the opening call has returned.
    std::atomic<int64_t> m_playHandle{-1};
    DHPlayPort m_decoder;
    std::shared_ptr<Opening> m_opening;
    int64_t m_streamLogin = -1; // the login the stream was opened on
    // Seconds from the range's start the recorder has sent (its position callback).
    std::atomic<unsigned> m_reached{0};
    StreamRecovery m_recovery;
};

} // namespace Talvenix
