#pragma once

#include <QQuickItem>
#include <QVideoSink>

#include <memory>

// A pane's video where the window is drawn without a GPU: each picture arrives in the
// item's own video sink (on whatever thread the player delivers on), is scaled there to
// the size it is drawn at and converted to RGB, and is drawn as an image. The picture is
// stretched over the item, as the panes want it. The item closes its sink's gate
// (picture/VideoSinkGate) as it goes, so no picture is being set on a half-destroyed item.
class SoftwareVideoOutput : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(QVideoSink *videoSink READ videoSink CONSTANT)
public:
    explicit SoftwareVideoOutput(QQuickItem *parent = nullptr);
    ~SoftwareVideoOutput() override;

    QVideoSink *videoSink() const { return m_sink; }

    class Pictures;

protected:
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData &data) override;

private:
    void updateTargetSize();

    QVideoSink *m_sink;
    // Shared with the sink's connection, which the sink (a child) keeps until it goes,
    // after the item.
    std::shared_ptr<Pictures> m_pictures;
};
