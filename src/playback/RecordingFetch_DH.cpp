/*
 * Runs the Dahua library's download by time. The library writes the file itself and reports its
 * position through a static callback into a Position on this function's stack. The fetching thread
 * polls that Position every kPollMs and passes the percent on until the download ends, fails or is
 * cancelled. The download is then stopped on every path out of the loop.
 */
#include "playback/RecordingFetch_DH.h"

#include "vendor/DHNetSdk.h"
#include "vendor/ErrorMessage.h"
#include "vendor/VendorTime.h"

#include <QThread>

namespace Talvenix {

namespace {

// Where the callback, on the library's thread, leaves the position for the fetching
// thread; StopDownload waits for a callback still running, so it outlives them all.
struct Position
{
    std::atomic<DWORD> downloaded{0};
    std::atomic<bool> failed{false};
    std::atomic<bool> ended{false};

    // The library's value for `downloaded` either marks the end, marks a failure or holds
    // progress. The total > 0 check avoids dividing by zero: 300 of 1200 gives 25.
    static void onPosition(LLONG, DWORD total, DWORD downloaded, int, NET_RECORDFILE_INFO, LDWORD user)
    {
        auto *position = reinterpret_cast<Position *>(user);
        if (downloaded == DH_DOWNLOAD_END)
            position->ended = true;
        else if (downloaded == DH_DOWNLOAD_FAILED)
            position->failed = true;
        else if (total > 0)
            position->downloaded = downloaded * 100 / total;
    }
};

QString errorText(DWORD code)
{
    return ErrorMessage::getDHErrorMessage(int(code & 0x7FFFFFFF));
}

} // namespace

RecordingFetch::Result RecordingFetch_DH::fetch(int64_t loginId, int channel, const QDateTime &begin,
                                                const QDateTime &end, const QString &file, const Progress &progress,
                                                const std::atomic<bool> &cancelled) const
{
    const DHNetSdk &sdk = DHNetSdk::instance();
    NET_TIME from = VendorTime::record<NET_TIME>(begin);
    NET_TIME to = VendorTime::record<NET_TIME>(end);
    QByteArray name = file.toLocal8Bit();
    // Its address goes to the library as the callback's user value, so the download must be
    // stopped before this frame returns.
    Position position;
    const LLONG handle = sdk.downloadByTime(LLONG(loginId), channel, &from, &to, name.data(), &Position::onPosition,
                                            reinterpret_cast<LDWORD>(&position));
    if (handle == 0)
        return failure(errorText(sdk.lastError()));
    while (!cancelled && !position.failed && !position.ended) {
        progress(int(position.downloaded));
        QThread::msleep(kPollMs);
    }
    sdk.stopDownload(handle);
    // The callback carries no error code, so a failed download is reported with the library's
    // network error text.
    if (position.failed)
        return failure(errorText(DH_NET_ERROR_NETWORK));
    if (position.ended)
        progress(100);
    // Cancelling wins even if the end came in: done is false and the error empty, which the Result
    // reads as cancelled.
    return Result{position.ended && !cancelled, QString()};
}

} // namespace Talvenix
