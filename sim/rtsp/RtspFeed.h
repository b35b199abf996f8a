// Paces one published stream: pushes the frames of its encoded loop into the appsrc of
// a media's pipeline as they fall due, from a timer of the camera's own main context, so
// every push runs on the camera's thread and ends with it. Lives as long as the media:
// stopping the media, or finalizing it, removes the timer.
#pragma once

#include <gst/gst.h>
#include <gst/rtsp-server/rtsp-media.h>

#include <chrono>
#include <memory>
#include <optional>
#include <utility>

namespace NorvaleSim {

class EncodedLoop;

class RtspFeed
{
public:
    // Starts feeding the media's element named "src" from a timer of `context`; does
    // nothing for a media without one.
    static void attach(GstRTSPMedia *media, const std::shared_ptr<EncodedLoop> &loop, GMainContext *context);

    RtspFeed(GstElement *source, std::shared_ptr<EncodedLoop> loop);
    ~RtspFeed();
    RtspFeed(const RtspFeed &) = delete;
    RtspFeed &operator=(const RtspFeed &) = delete;

private:
    static gboolean onTick(gpointer feed);
    static void onUnprepared(GstRTSPMedia *media, gpointer timer);
    bool running();
    void pushDueFrames();
    void push(uint64_t index);
    void stamp(GstBuffer *buffer, uint64_t index);

    GstElement *m_source;
    std::shared_ptr<EncodedLoop> m_loop;
    bool m_running = false;
    std::chrono::steady_clock::time_point m_start;
    uint64_t m_next = 0;
    // The running time of the first picture stamped, and its index.
    std::optional<std::pair<uint64_t, uint64_t>> m_origin;
};

} // namespace NorvaleSim
