#pragma once

#include <QMatrix4x4>
#include <QVideoFrame>
#include <QtGlobal>

#include <memory>

// Qt Multimedia 6.4 gives a video frame its memory through this class. Its header is
// private to Qt and not shipped by the distribution, yet the class is exported and
// QVideoFrame takes it publicly; declared here exactly as the 6.4 library has it (the
// order of the virtual functions and the members matter), so that frames can live in
// buffers we reuse. Another Qt minor version may lay it out differently: the build stops.
static_assert(QT_VERSION >= QT_VERSION_CHECK(6, 4, 0) && QT_VERSION < QT_VERSION_CHECK(6, 5, 0),
              "QAbstractVideoBuffer is declared as Qt 6.4 has it; check the layout of this Qt version");

class QRhi;
class QVideoFrameTextures;

class Q_MULTIMEDIA_EXPORT QAbstractVideoBuffer
{
public:
    QAbstractVideoBuffer(QVideoFrame::HandleType type, QRhi *rhi = nullptr);
    virtual ~QAbstractVideoBuffer();

    QVideoFrame::HandleType handleType() const;
    QRhi *rhi() const;

    struct MapData
    {
        int nPlanes = 0;
        int bytesPerLine[4] = {};
        uchar *data[4] = {};
        int size[4] = {};
    };

    virtual QVideoFrame::MapMode mapMode() const = 0;
    virtual MapData map(QVideoFrame::MapMode mode) = 0;
    virtual void unmap() = 0;

    // Memory buffers have no textures, so this only ever answers null. Qt's return type
    // deletes with a class it keeps private; a deleter that is never called instead keeps
    // the same layout (one pointer) without it.
    struct NoTexturesToDelete
    {
        void operator()(QVideoFrameTextures *) const {}
    };
    virtual std::unique_ptr<QVideoFrameTextures, NoTexturesToDelete> mapTextures(QRhi *) { return {}; }
    virtual quint64 textureHandle(int) const { return 0; }
    virtual QMatrix4x4 externalTextureMatrix() const { return {}; }

protected:
    QVideoFrame::HandleType m_type;
    QRhi *m_rhi = nullptr;

private:
    Q_DISABLE_COPY(QAbstractVideoBuffer)
};
