#pragma once

#include <QDateTime>
#include <QDeadlineTimer>
#include <QString>
#include <QVector>

#include <atomic>
#include <memory>

namespace Talvenix {

// A stretch of time a recorder holds recordings for, in its own local time.
struct RecordingSpan
{
    QDateTime begin;
    QDateTime end;
};

// Lists the recordings of one channel of a logged-in recorder that overlap a time range,
// through the vendor's record search. Blocks until the recorder has answered, the deadline
// has passed or `cancelled` is set, so it runs on a worker thread.
class RecordFinder
{
public:
    struct Result
    {
        bool answered = false; // false: the search failed or was given up; `error` says why
        QVector<RecordingSpan> spans;
        QString error;
    };

    virtual ~RecordFinder() = default;

    // Empty for a vendor type the program does not know.
    static std::unique_ptr<RecordFinder> forDeviceType(int deviceType);

    virtual Result find(int64_t loginId, int channel, const QDateTime &begin, const QDateTime &end,
                        QDeadlineTimer deadline, const std::atomic<bool> &cancelled) const = 0;

protected:
    static Result failure(const QString &error);
    static Result timedOut();
};

} // namespace Talvenix
