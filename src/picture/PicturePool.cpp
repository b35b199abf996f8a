#include "picture/PicturePool.h"

#include "picture/QAbstractVideoBuffer.h"
#include "thread/HandOver.h"

#include <QVideoFrameFormat>

#include <mutex>
#include <vector>

namespace Talvenix {

namespace {

// Y, U and V planes one after the other, each line as long as its plane is wide.
struct PlaneLayout
{
    explicit PlaneLayout(const QSize &size)
        : lumaStride(size.width())
        , chromaStride((size.width() + 1) / 2)
        , lumaBytes(qsizetype(lumaStride) * size.height())
        , chromaBytes(qsizetype(chromaStride) * ((size.height() + 1) / 2))
    {
    }

    qsizetype total() const { return lumaBytes + 2 * chromaBytes; }

    int lumaStride;
    int chromaStride;
    qsizetype lumaBytes;
    qsizetype chromaBytes;
};

} // namespace

// Buffers of the size in use that wait for their next picture. A size change (another
// stream) lets the buffers of the old size go as they come back.
class PicturePool::Shelf
{
public:
    std::vector<uchar> take(qsizetype bytes)
    {
        std::lock_guard lock(m_lock);
        if (bytes != m_bytes) {
            m_bytes = bytes;
            m_idle.clear();
        }
        if (m_idle.empty())
            return std::vector<uchar>(size_t(bytes));
        std::vector<uchar> buffer = std::move(m_idle.back());
        m_idle.pop_back();
        return buffer;
    }

    void giveBack(std::vector<uchar> buffer)
    {
        std::lock_guard lock(m_lock);
        if (qsizetype(buffer.size()) == m_bytes)
            m_idle.push_back(std::move(buffer));
    }

    int idle() const
    {
        std::lock_guard lock(m_lock);
        return int(m_idle.size());
    }

private:
    mutable std::mutex m_lock;
    qsizetype m_bytes = 0;
    std::vector<std::vector<uchar>> m_idle;
};

namespace {

// A frame's memory, lent by the shelf for as long as the frame lives. Whichever thread
// lets the frame go last gives the memory back, for the decoder to write the next
// picture into, after every thread that read it; Qt counts a frame's users where the
// thread sanitizer cannot see, so each reader's unmap hands over to that last one.
class PooledVideoBuffer : public QAbstractVideoBuffer
{
public:
    PooledVideoBuffer(std::shared_ptr<PicturePool::Shelf> shelf, const QSize &size)
        : QAbstractVideoBuffer(QVideoFrame::NoHandle)
        , m_shelf(std::move(shelf))
        , m_layout(size)
        , m_memory(m_shelf->take(m_layout.total()))
    {
    }

    ~PooledVideoBuffer() override
    {
        HandOver::acquire(this);
        m_shelf->giveBack(std::move(m_memory));
    }

    QVideoFrame::MapMode mapMode() const override { return m_mapMode; }

    MapData map(QVideoFrame::MapMode mode) override
    {
        m_mapMode = mode;
        MapData data;
        data.nPlanes = 3;
        uchar *luma = m_memory.data();
        uchar *planes[] = {luma, luma + m_layout.lumaBytes, luma + m_layout.lumaBytes + m_layout.chromaBytes};
        for (int plane = 0; plane < 3; ++plane) {
            data.data[plane] = planes[plane];
            data.bytesPerLine[plane] = plane == 0 ? m_layout.lumaStride : m_layout.chromaStride;
            data.size[plane] = int(plane == 0 ? m_layout.lumaBytes : m_layout.chromaBytes);
        }
        return data;
    }

    void unmap() override
    {
        m_mapMode = QVideoFrame::NotMapped;
        HandOver::release(this);
    }

private:
    const std::shared_ptr<PicturePool::Shelf> m_shelf;
    const PlaneLayout m_layout;
    std::vector<uchar> m_memory;
    QVideoFrame::MapMode m_mapMode = QVideoFrame::NotMapped;
};

} // namespace

PicturePool::PicturePool()
    : m_shelf(std::make_shared<Shelf>())
{
}

PicturePool::~PicturePool() = default;

QVideoFrame PicturePool::frame(const QSize &size)
{
    if (size.isEmpty())
        return {};
    return QVideoFrame(new PooledVideoBuffer(m_shelf, size),
                       QVideoFrameFormat(size, QVideoFrameFormat::Format_YUV420P));
}

int PicturePool::idleBuffers() const
{
    return m_shelf->idle();
}

} // namespace Talvenix
