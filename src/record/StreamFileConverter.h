#pragma once

#include <QString>

#include <atomic>

namespace Talvenix {

// Copies a file of a recorder's stream, as the vendors' libraries save a download, into
// an MP4 file with its index at the front, picture for picture (nothing decoded). Time
// without recordings is left out: the file plays the recordings one after the other.
class StreamFileConverter
{
public:
    struct Result
    {
        bool ok = false;
        QString error;
        // Recorded pictures came from this range only in part: stretches of it without
        // recordings (at its ends or between recordings) were skipped.
        bool gaps = false;
        qint64 pictures = 0;
    };

    // `beginMs` and `endMs`: the range asked for, in the recorder's time; stops early, and
    // fails, once `cancelled` is set.
    static Result convert(const QString &streamFile, const QString &mp4File, qint64 beginMs, qint64 endMs,
                          const std::atomic<bool> &cancelled);
};

} // namespace Talvenix
