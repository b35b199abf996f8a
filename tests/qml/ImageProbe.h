#pragma once

#include <QColor>
#include <QFile>
#include <QImage>
#include <QObject>
#include <QRectF>
#include <QVariantMap>

// What a test needs to know of a picture file, or of one region of it: its size, how
// much of the region is black, its mean colour low in the region (where the recorders'
// pictures are plain background) and a coarse signature that tells pictures apart.
class ImageProbe : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // An empty `region` stands for the whole picture.
    Q_INVOKABLE QVariantMap describe(const QString &file, const QRectF &region = QRectF()) const
    {
        const QImage image(file);
        if (image.isNull())
            return {};
        const QRect area = region.isEmpty() ? image.rect() : region.toAlignedRect().intersected(image.rect());
        const QImage part = image.copy(area).convertToFormat(QImage::Format_RGB32);
        return {{"width", image.width()}, {"height", image.height()}, {"darkShare", darkShare(part)},
                {"lowColour", lowColour(part)}, {"signature", signature(part)}};
    }

    // Screenshots are never saved over an earlier file: a test that takes many removes them.
    Q_INVOKABLE bool remove(const QString &file) const { return QFile::remove(file); }

private:
    static double darkShare(const QImage &part)
    {
        qint64 dark = 0;
        for (int y = 0; y < part.height(); ++y) {
            const auto *line = reinterpret_cast<const QRgb *>(part.constScanLine(y));
            for (int x = 0; x < part.width(); ++x)
                dark += qGray(line[x]) < 24 ? 1 : 0;
        }
        const qint64 all = qint64(part.width()) * part.height();
        return all > 0 ? double(dark) / double(all) : 1.0;
    }

    // The mean of the band between 80 % and 95 % of the height.
    static QString lowColour(const QImage &part)
    {
        const QImage band = part.copy(0, part.height() * 80 / 100, part.width(), qMax(1, part.height() * 15 / 100));
        const QColor mean = QColor::fromRgb(band.scaled(1, 1, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).pixel(0, 0));
        return mean.name();
    }

    static QString signature(const QImage &part)
    {
        const QImage small = part.scaled(16, 16, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        QString text;
        for (int y = 0; y < small.height(); ++y) {
            for (int x = 0; x < small.width(); ++x)
                text += QString::number(qGray(small.pixel(x, y)) / 32, 8);
        }
        return text;
    }
};
