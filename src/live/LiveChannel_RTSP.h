#pragma once

#include "live/LiveChannel.h"
#include "live/RtspReader.h"

namespace Talvenix {

// Live pictures of a camera of any make, from the RTSP address its record holds, through
// FFmpeg's libraries on a reader thread of the channel's own (RtspReader). No recorder
// session: the address is all there is, so there is no login to wait for and no PTZ.
class LiveChannel_RTSP : public LiveChannel
{
    Q_OBJECT
public:
    LiveChannel_RTSP(const EntityDevice &entity, const EntityCamera &camera, bool mainStream, QString address);
    ~LiveChannel_RTSP() override;

    bool start() override;
    bool stop() override;
    bool openSound() override;
    bool closeSound() override;

    // What a pane shows in each state; an empty text hides the status.
    static QString stateText(RtspReader::State state);
    static bool isFinal(RtspReader::State state);

protected:
    void openRealPlay() override;

private:
    void showState(RtspReader::State state);

    const QString m_address;
    std::shared_ptr<RtspReader> m_reader;
    bool m_soundWanted = false;
};

} // namespace Talvenix
