#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QVideoSink>

// Holds a pane's video output, given as its child, and the output's sink: as the guard
// goes, before its children, it closes the sink's gate (picture/VideoSinkGate), so that no
// picture is being set on the output while it is destroyed. Qt's VideoOutput owns its
// sink and cannot be told itself.
class VideoSinkGuard : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(QVideoSink *videoSink READ videoSink WRITE setVideoSink NOTIFY videoSinkChanged)
public:
    explicit VideoSinkGuard(QQuickItem *parent = nullptr);
    ~VideoSinkGuard() override;

    QVideoSink *videoSink() const { return m_sink; }
    void setVideoSink(QVideoSink *sink);

Q_SIGNALS:
    void videoSinkChanged();

private:
    QPointer<QVideoSink> m_sink;
};
