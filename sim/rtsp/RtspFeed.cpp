#include "RtspFeed.h"

#include "EncodedLoop.h"

#include <gst/app/gstappsrc.h>

#include <algorithm>

namespace NorvaleSim {

namespace {

constexpr const char *kTimerKey = "norvale-feed-timer";

// Each buffer shares the loop's bytes instead of copying them.
void releaseFrame(gpointer frame)
{
    delete static_cast<std::shared_ptr<const EncodedFrame> *>(frame);
}

void destroyTimer(gpointer timer)
{
    g_source_destroy(static_cast<GSource *>(timer));
    g_source_unref(static_cast<GSource *>(timer));
}

void deleteFeed(gpointer feed)
{
    delete static_cast<RtspFeed *>(feed);
}

} // namespace

void RtspFeed::attach(GstRTSPMedia *media, const std::shared_ptr<EncodedLoop> &loop, GMainContext *context)
{
    GstElement *pipeline = gst_rtsp_media_get_element(media);
    GstElement *source = pipeline ? gst_bin_get_by_name(GST_BIN(pipeline), "src") : nullptr;
    if (pipeline)
        gst_object_unref(pipeline);
    if (!source)
        return;
    const int fps = std::max(1, loop->format().fps);
    GSource *timer = g_timeout_source_new(static_cast<guint>(500 / fps));
    g_source_set_callback(timer, &RtspFeed::onTick, new RtspFeed(source, loop), deleteFeed);
    g_source_attach(timer, context);
    // The media holds the timer: whoever drops the media last stops the pushing.
    g_object_set_data_full(G_OBJECT(media), kTimerKey, timer, destroyTimer);
    g_signal_connect(media, "unprepared", G_CALLBACK(&RtspFeed::onUnprepared), timer);
}

RtspFeed::RtspFeed(GstElement *source, std::shared_ptr<EncodedLoop> loop)
    : m_source(source)
    , m_loop(std::move(loop))
{
}

RtspFeed::~RtspFeed()
{
    gst_object_unref(m_source);
}

gboolean RtspFeed::onTick(gpointer feed)
{
    auto *self = static_cast<RtspFeed *>(feed);
    if (self->running())
        self->pushDueFrames();
    return G_SOURCE_CONTINUE;
}

// The stream starts once the pipeline does, with the loop's first picture, an IDR one:
// what an appsrc gets before that is thrown away, and a viewer would wait for the next.
bool RtspFeed::running()
{
    if (m_running)
        return true;
    GstState state = GST_STATE_NULL;
    gst_element_get_state(m_source, &state, nullptr, 0);
    if (state < GST_STATE_PAUSED)
        return false;
    m_running = true;
    m_start = std::chrono::steady_clock::now();
    return true;
}

void RtspFeed::onUnprepared(GstRTSPMedia *, gpointer timer)
{
    g_source_destroy(static_cast<GSource *>(timer));
}

// The timer ticks twice a frame; a late tick pushes every frame due since, and a feed
// that fell more than a second behind (a slow first round of encoding) starts afresh.
void RtspFeed::pushDueFrames()
{
    const int fps = std::max(1, m_loop->format().fps);
    const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - m_start);
    const uint64_t due = static_cast<uint64_t>(elapsed.count()) * static_cast<uint64_t>(fps) / 1000 + 1;
    if (due > m_next + static_cast<uint64_t>(fps))
        m_next = due - 1;
    for (; m_next < due; ++m_next)
        push(m_next);
}

// A camera stamps each picture when it was taken, one interval after the last, however
// late it gets to sending it: a tick that pushes pictures in a bunch must not stamp them
// alike. Until the pipeline runs, the source stamps what it gets itself.
void RtspFeed::stamp(GstBuffer *buffer, uint64_t index)
{
    if (!m_origin) {
        const GstClockTime now = gst_element_get_current_running_time(m_source);
        if (!GST_CLOCK_TIME_IS_VALID(now))
            return;
        m_origin = std::make_pair(uint64_t(now), index);
    }
    const uint64_t interval = GST_SECOND / uint64_t(std::max(1, m_loop->format().fps));
    GST_BUFFER_PTS(buffer) = m_origin->first + (index - m_origin->second) * interval;
    GST_BUFFER_DURATION(buffer) = interval;
}

void RtspFeed::push(uint64_t index)
{
    auto frame = m_loop->frame(index);
    if (!frame)
        return;
    const auto &bytes = frame->bytes;
    const bool key = frame->key;
    auto *held = new std::shared_ptr<const EncodedFrame>(std::move(frame));
    GstBuffer *buffer = gst_buffer_new_wrapped_full(GST_MEMORY_FLAG_READONLY, const_cast<uint8_t *>(bytes.data()),
                                                    bytes.size(), 0, bytes.size(), held, releaseFrame);
    if (!key)
        GST_BUFFER_FLAG_SET(buffer, GST_BUFFER_FLAG_DELTA_UNIT);
    stamp(buffer, index);
    gst_app_src_push_buffer(GST_APP_SRC(m_source), buffer);
}

} // namespace NorvaleSim
