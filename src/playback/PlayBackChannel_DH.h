#pragma once

#include "picture/DHPlayPort.h"
#include "playback/PlayBackChannel.h"

#include <dhnetsdk.h>

#include <atomic>

namespace Talvenix {

// Playback of a Dahua recorder channel: dhnetsdk playback by time into a play-library
// port. The channel itself is the user value of every callback.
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

    bool hasPlayback() const { return m_playHandle >= 1; }
    bool ownsStream(LLONG playHandle);
    bool adjust(Adjustment adjustment);
    QString lastErrorText() const;

    // -1 while opening: the first data may come before the opening call has returned.
    std::atomic<int64_t> m_playHandle{-1};
    DHPlayPort m_decoder;
};

} // namespace Talvenix
