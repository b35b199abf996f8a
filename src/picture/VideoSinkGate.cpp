#include "picture/VideoSinkGate.h"

#include <QVariant>
#include <QVideoSink>

namespace Talvenix {

namespace {
const char kGateProperty[] = "_norvale_videoSinkGate";
}

std::shared_ptr<VideoSinkGate> VideoSinkGate::of(QVideoSink *sink)
{
    const QVariant held = sink->property(kGateProperty);
    if (held.isValid())
        return held.value<std::shared_ptr<VideoSinkGate>>();
    auto gate = std::make_shared<VideoSinkGate>(sink);
    sink->setProperty(kGateProperty, QVariant::fromValue(gate));
    QObject::connect(sink, &QObject::destroyed, [gate] { gate->close(); });
    return gate;
}

VideoSinkGate::VideoSinkGate(QVideoSink *sink)
    : m_sink(sink)
{
}

// The lock is held through the call: close() cannot return while a picture is being set.
void VideoSinkGate::setVideoFrame(const QVideoFrame &frame)
{
    std::lock_guard lock(m_lock);
    if (m_sink)
        m_sink->setVideoFrame(frame);
}

void VideoSinkGate::close()
{
    std::lock_guard lock(m_lock);
    m_sink = nullptr;
}

} // namespace Talvenix
