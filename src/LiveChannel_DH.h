#pragma once

#include "DHPlayPort.h"
#include "LiveChannel.h"

#include <atomic>

namespace Talvenix {

// Live stream of a Dahua recorder channel: a play-library port fed with the raw stream
// of dhnetsdk's real play. The channel itself is the user value of both callbacks.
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

    std::atomic<int64_t> m_realHandle{0};
    DHPlayPort m_decoder;
};

} // namespace Talvenix
