/*
 * On destruction, closes the gate of the sink it was given; a sink already deleted leaves the
 * QPointer null and is skipped.
 */
#include "component/VideoSinkGuard.h"

#include "picture/VideoSinkGate.h"

VideoSinkGuard::VideoSinkGuard(QQuickItem *parent)
    : QQuickItem(parent)
{
}

VideoSinkGuard::~VideoSinkGuard()
{
    if (m_sink)
        Talvenix::VideoSinkGate::of(m_sink)->close();
}

void VideoSinkGuard::setVideoSink(QVideoSink *sink)
{
    if (m_sink == sink)
        return;
    m_sink = sink;
    Q_EMIT videoSinkChanged();
}
