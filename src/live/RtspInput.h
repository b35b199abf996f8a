#pragma once

#include <QString>

#include <functional>
#include <memory>

struct AVCodecParameters;
struct AVFormatContext;
struct AVPacket;

namespace Talvenix {

// A camera's RTSP address read through libavformat's RTSP client: RTP interleaved in the
// RTSP connection first, RTP over UDP where the camera offers only that; basic or digest
// authentication with the user and password the address holds. Every call may wait on
// the camera and belongs on a thread of its own; `cancelled` is asked again and again
// while a call waits, and a true answer ends the call at once.
class RtspInput
{
public:
    enum class Opening { Opened, Refused, NotFound, NoPicture, Unreachable };

    explicit RtspInput(std::function<bool()> cancelled);
    ~RtspInput();
    RtspInput(const RtspInput &) = delete;
    RtspInput &operator=(const RtspInput &) = delete;

    Opening open(const QString &address);
    // The next packet of any stream; false once the stream is broken, ended or cancelled.
    bool read(AVPacket &packet);
    void close();

    // The streams found by open(): -1 when there is none.
    int videoStream() const { return m_video; }
    int soundStream() const { return m_sound; }
    const AVCodecParameters &parameters(int stream) const;
    // When the packet's picture or sound was taken, on the camera's clock; -1 when the
    // packet does not say.
    qint64 milliseconds(const AVPacket &packet) const;

private:
    static int askCancelled(void *input);
    int tryOpen(const QString &address, const char *transport);
    void findStreams();

    struct CloseInput
    {
        void operator()(AVFormatContext *context) const;
    };

    const std::function<bool()> m_cancelled;
    std::unique_ptr<AVFormatContext, CloseInput> m_context;
    int m_video = -1;
    int m_sound = -1;
};

} // namespace Talvenix
