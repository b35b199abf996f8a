/*
 * Moves pictures from the sink's delivery thread to the scene graph. take scales each frame to the
 * target size, parks it in Pictures and posts an update to the item. updatePaintNode later takes
 * the newest picture and turns it into a texture. Pictures is shared between the item and the
 * sink's connection, and itemGone makes frames that arrive late find no item.
 */
#include "component/SoftwareVideoOutput.h"

#include "picture/PictureScaler.h"
#include "picture/VideoSinkGate.h"
#include "thread/QueuedCall.h"

#include <QQuickWindow>
#include <QSGImageNode>

#include <mutex>

// The hand-over between the thread that delivers pictures and the GUI thread: pictures
// are scaled outside the lock, then swapped in under it, and only then is the item told.
class SoftwareVideoOutput::Pictures
{
public:
    explicit Pictures(SoftwareVideoOutput *item)
        : m_item(item)
    {
    }

    void take(const QVideoFrame &frame)
    {
        // m_scaling keeps the scaler used by one thread at a time, while m_lock stays free for the
        // GUI thread during the slow scaling.
        std::lock_guard scaling(m_scaling);
        const QImage image = m_scaler.scaled(frame, targetSize());
        std::lock_guard lock(m_lock);
        // After itemGone the picture is dropped and no update is posted.
        if (!m_item)
            return;
        // A newer picture replaces one not yet drawn, so only the latest is ever shown.
        m_pending = image;
        m_changed = true;
        QueuedCall::post(m_item, [item = m_item] { item->update(); });
    }

    // The newest picture, once; false when nothing changed since the last call.
    bool takePending(QImage &image)
    {
        std::lock_guard lock(m_lock);
        if (!m_changed)
            return false;
        m_changed = false;
        image.swap(m_pending);
        // The swap leaves the caller's old image in m_pending; resetting it stops that image from
        // being held until the next frame.
        m_pending = QImage();
        return true;
    }

    QSize targetSize()
    {
        std::lock_guard lock(m_lock);
        return m_target;
    }

    void setTargetSize(const QSize &size)
    {
        std::lock_guard lock(m_lock);
        m_target = size;
    }

    void itemGone()
    {
        std::lock_guard lock(m_lock);
        m_item = nullptr;
    }

private:
    std::mutex m_scaling;
    Talvenix::PictureScaler m_scaler;
    std::mutex m_lock;
    SoftwareVideoOutput *m_item;
    QImage m_pending;
    bool m_changed = false;
    QSize m_target;
};

SoftwareVideoOutput::SoftwareVideoOutput(QQuickItem *parent)
    : QQuickItem(parent)
    , m_sink(new QVideoSink(this))
    , m_pictures(std::make_shared<Pictures>(this))
{
    setFlag(ItemHasContents);
    // Direct, so take runs on whichever thread sets the frame; the lambda holds Pictures rather
    // than the item.
    connect(m_sink, &QVideoSink::videoFrameChanged, m_sink,
            [pictures = m_pictures](const QVideoFrame &frame) { pictures->take(frame); }, Qt::DirectConnection);
}

// No picture is being set once the gate is closed; the sink, a child, goes after this.
SoftwareVideoOutput::~SoftwareVideoOutput()
{
    Talvenix::VideoSinkGate::of(m_sink)->close();
    // A frame that is already past the gate now finds no item and posts nothing.
    m_pictures->itemGone();
}

void SoftwareVideoOutput::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    updateTargetSize();
}

void SoftwareVideoOutput::itemChange(ItemChange change, const ItemChangeData &data)
{
    QQuickItem::itemChange(change, data);
    if (change == ItemSceneChange || change == ItemDevicePixelRatioHasChanged)
        updateTargetSize();
}

void SoftwareVideoOutput::updateTargetSize()
{
    const qreal ratio = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    // In device pixels: a 320x180 item at ratio 2 asks for 640x360 pictures.
    m_pictures->setTargetSize((size() * ratio).toSize());
}

QSGNode *SoftwareVideoOutput::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    auto *node = static_cast<QSGImageNode *>(oldNode);
    QImage image;
    if (m_pictures->takePending(image)) {
        // A null picture removes the node, so the item draws nothing until the next real picture.
        if (image.isNull()) {
            delete node;
            return nullptr;
        }
        if (!node)
            node = window()->createImageNode();
        node->setTexture(window()->createTextureFromImage(image));
        // The node deletes its previous texture when it is handed a new one, and deletes the
        // current one when the node itself goes.
        node->setOwnsTexture(true);
    }
    // The rect follows the item even on frames with no new picture, stretching the picture over
    // the item.
    if (node)
        node->setRect(boundingRect());
    return node;
}
