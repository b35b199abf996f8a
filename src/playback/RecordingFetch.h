#pragma once

#include <QDateTime>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>

namespace Talvenix {

// Saves the recordings of one channel of a logged-in recorder in a time range to a file,
// through the vendor's download by time: the recorder's stream as the library writes it.
// Blocks until the download has ended, failed or `cancelled` is set, so it runs on a
// worker thread.
class RecordingFetch
{
public:
    struct Result
    {
        bool done = false; // false: `error` says why, empty when cancelled
        QString error;
    };
    // The share done so far, 0 to 100, on the fetching thread.
    using Progress = std::function<void(int percent)>;

    virtual ~RecordingFetch() = default;

    // Empty for a vendor type the program does not know.
    static std::unique_ptr<RecordingFetch> forDeviceType(int deviceType);

    virtual Result fetch(int64_t loginId, int channel, const QDateTime &begin, const QDateTime &end,
                         const QString &file, const Progress &progress, const std::atomic<bool> &cancelled) const = 0;

protected:
    static Result failure(const QString &error);
    // How often a running download is looked at.
    static constexpr int kPollMs = 100;
};

} // namespace Talvenix
