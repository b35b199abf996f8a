#pragma once

#include <QImage>
#include <QSize>
#include <QVideoFrame>

#include <vector>

struct SwsContext;

namespace Talvenix {

// Pictures as RGB images of the size they are drawn at, for windows drawn without a GPU:
// one pass of libswscale converts and scales. The images are used again once nobody else
// (a texture, a pending update) holds them. One thread at a time.
class PictureScaler
{
public:
    PictureScaler() = default;
    ~PictureScaler();
    PictureScaler(const PictureScaler &) = delete;
    PictureScaler &operator=(const PictureScaler &) = delete;

    // A null image for an invalid frame or an empty target.
    QImage scaled(QVideoFrame frame, const QSize &target);

private:
    QImage &freeImage(const QSize &size);
    bool convert(const QVideoFrame &frame, QImage &image);

    SwsContext *m_context = nullptr;
    std::vector<QImage> m_images;
    QImage m_spare;
};

} // namespace Talvenix
