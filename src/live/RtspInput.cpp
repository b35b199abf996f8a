/*
 * Opens and reads a camera's RTSP stream with libavformat. open() discards any earlier session and
 * tries TCP-interleaved RTP first, then UDP if TCP gets an unsupported-protocol answer. It maps
 * failures to an Opening value and records the best video and audio stream indices. read(),
 * parameters() and milliseconds() all work on the context that open() stored. parameters() and
 * milliseconds() need a successful open(). While a call blocks, libavformat polls the cancelled
 * predicate through the interrupt callback.
 */
#include "live/RtspInput.h"

#include "log/LogCategories.h"

extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/error.h>
}

#include <mutex>

namespace Talvenix {

namespace {

void initNetwork()
{
    // call_once makes the process-wide network setup run only once, even when several readers
    // start at the same moment.
    static std::once_flag once;
    std::call_once(once, [] { avformat_network_init(); });
}

QString errorText(int code)
{
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return QString::fromUtf8(text);
}

RtspInput::Opening openingOf(int code)
{
    switch (code) {
    case AVERROR_HTTP_UNAUTHORIZED:
    case AVERROR_HTTP_FORBIDDEN: return RtspInput::Opening::Refused;
    case AVERROR_HTTP_NOT_FOUND: return RtspInput::Opening::NotFound;
    // Everything else is reported as Unreachable, which RtspReader keeps retrying. That includes
    // timeouts, cancellation and refused connections.
    default: return RtspInput::Opening::Unreachable;
    }
}

} // namespace

void RtspInput::CloseInput::operator()(AVFormatContext *context) const
{
    // avformat_close_input takes a pointer to the pointer, so it gets the address of the local
    // copy.
    avformat_close_input(&context);
}

RtspInput::RtspInput(std::function<bool()> cancelled)
    : m_cancelled(std::move(cancelled))
{
    initNetwork();
}

RtspInput::~RtspInput() = default;

int RtspInput::askCancelled(void *input)
{
    // A non-zero answer makes libavformat abandon the blocking call with an error.
    return static_cast<RtspInput *>(input)->m_cancelled() ? 1 : 0;
}

// A camera that cannot send RTP inside the connection answers 461 (Unsupported
// Transport), which libavformat reports as an unsupported protocol.
RtspInput::Opening RtspInput::open(const QString &address)
{
    // Clears the old context and stream indices, so a failed reopen leaves nothing stale behind.
    close();
    int result = tryOpen(address, "tcp");
    // Once cancelled, the UDP attempt is skipped.
    if (result == AVERROR(EPROTONOSUPPORT) && !m_cancelled())
        result = tryOpen(address, "udp");
    if (result < 0) {
        qCInfo(lcPlayer) << "RTSP open failed:" << errorText(result);
        return openingOf(result);
    }
    findStreams();
    // A stream with sound but no video keeps its context open but reports NoPicture.
    return m_video < 0 ? Opening::NoPicture : Opening::Opened;
}

// The streams are taken as the camera's description (SDP) names them, without probing
// the first seconds of data: the decoder learns the picture size from the pictures.
int RtspInput::tryOpen(const QString &address, const char *transport)
{
    AVFormatContext *context = avformat_alloc_context();
    if (!context)
        return AVERROR(ENOMEM);
    context->interrupt_callback = {&RtspInput::askCancelled, this};
    AVDictionary *options = nullptr;
    av_dict_set(&options, "rtsp_transport", transport, 0);
    const AVInputFormat *rtsp = av_find_input_format("rtsp");
    // On failure avformat_open_input frees the context itself. Only a success is kept, so
    // m_context stays null after a failure.
    const int result = avformat_open_input(&context, address.toUtf8().constData(), rtsp, &options);
    av_dict_free(&options);
    if (result == 0)
        m_context.reset(context);
    return result;
}

void RtspInput::findStreams()
{
    m_video = av_find_best_stream(m_context.get(), AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    m_sound = av_find_best_stream(m_context.get(), AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
    // av_find_best_stream returns a negative error code when nothing is found. The result is
    // clamped to -1.
    m_video = qMax(m_video, -1);
    m_sound = qMax(m_sound, -1);
}

bool RtspInput::read(AVPacket &packet)
{
    if (!m_context)
        return false;
    const int result = av_read_frame(m_context.get(), &packet);
    // Cancellation also ends reading, but it is not logged.
    if (result < 0 && !m_cancelled())
        qCInfo(lcPlayer) << "RTSP stream ended:" << errorText(result);
    return result == 0;
}

void RtspInput::close()
{
    m_context.reset();
    m_video = -1;
    m_sound = -1;
}

const AVCodecParameters &RtspInput::parameters(int stream) const
{
    // stream must be a valid index of the open context, for example from videoStream().
    return *m_context->streams[stream]->codecpar;
}

qint64 RtspInput::milliseconds(const AVPacket &packet) const
{
    // Uses pts, or dts if there is no pts. For example, pts 180000 with a 1/90000 time base gives
    // 2000 ms.
    const int64_t time = packet.pts != AV_NOPTS_VALUE ? packet.pts : packet.dts;
    if (time == AV_NOPTS_VALUE)
        return -1;
    return av_rescale_q(time, m_context->streams[packet.stream_index]->time_base, AVRational{1, 1000});
}

} // namespace Talvenix
