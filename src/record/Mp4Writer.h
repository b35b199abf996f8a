#pragma once

#include "record/AccessUnitReader.h"

#include <QSize>
#include <QString>

#include <memory>
#include <optional>

struct AVFormatContext;

namespace Talvenix {

// An MP4 file of H.264 pictures as they came (libavformat's muxer, nothing decoded or
// encoded again). Used by one thread at a time.
class Mp4Writer
{
public:
    enum class Layout {
        // An index per second of pictures, so that all but the last second plays even if
        // the file is never finished.
        Fragmented,
        // One index at the front, for players that read the file as it comes.
        FastStart
    };

    Mp4Writer();
    ~Mp4Writer();
    Mp4Writer(const Mp4Writer &) = delete;
    Mp4Writer &operator=(const Mp4Writer &) = delete;

    // `first` is a key picture, which carries the stream's parameter sets.
    bool open(const QString &path, const AccessUnit &first, Layout layout);
    // A picture's length is known only once the next one comes, so each is written then.
    bool write(const AccessUnit &unit);
    // Writes the last picture and the index.
    bool finish();
    // After a failed write: closes the file and cuts what the failure left half written,
    // so that a fragmented file keeps every whole second.
    void abandon();
    bool isOpen() const { return m_context != nullptr; }
    QString error() const { return m_error; }
    // Milliseconds of pictures written or held so far.
    qint64 duration() const;

    // Copies the pictures of `from` into a new file `to` of the given layout.
    static bool remux(const QString &from, const QString &to, Layout layout, QString &error);
    // The width and height in the parameter sets of a key picture; empty when unreadable.
    static QSize pictureSize(const QByteArray &keyUnit);

private:
    struct Held
    {
        AccessUnit unit;
        qint64 pts = 0;
    };

    bool writeHeld(qint64 duration);
    bool fail(const QString &what, int code);
    void close();

    AVFormatContext *m_context = nullptr;
    QString m_path;
    QString m_error;
    std::optional<Held> m_held;
    qint64 m_firstMs = 0;
    qint64 m_lastDuration = 0;
    qint64 m_intactSize = 0;
};

} // namespace Talvenix
