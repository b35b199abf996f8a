/*
 * Runs HCNetSDK's download by time. getFileByTime sets up the transfer into the file,
 * playBackControl with NET_DVR_PLAYSTART starts it, and follow polls its position every kPollMs
 * until 100, a failure or a cancel. Once a handle exists, stopGetFile runs on every path.
 */
#include "playback/RecordingFetch_HK.h"

#include "vendor/ErrorMessage.h"
#include "vendor/HCNetSdk.h"
#include "vendor/VendorTime.h"

#include <QThread>

namespace Talvenix {

namespace {

QString lastErrorText()
{
    return ErrorMessage::getHKErrorMessage(int(HCNetSdk::instance().lastError()));
}

} // namespace

RecordingFetch::Result RecordingFetch_HK::fetch(int64_t loginId, int channel, const QDateTime &begin,
                                                const QDateTime &end, const QString &file, const Progress &progress,
                                                const std::atomic<bool> &cancelled) const
{
    const HCNetSdk &sdk = HCNetSdk::instance();
    NET_DVR_TIME from = VendorTime::record<NET_DVR_TIME>(begin);
    NET_DVR_TIME to = VendorTime::record<NET_DVR_TIME>(end);
    QByteArray name = file.toLocal8Bit();
    const LONG handle = sdk.getFileByTime(LONG(loginId), LONG(channel), &from, &to, name.data());
    // A negative handle means the recorder refused; nothing needs stopping yet.
    if (handle < 0)
        return failure(lastErrorText());
    // If the start is refused, the reason is still read from the library's last error, and the
    // handle is stopped below either way.
    Result result = sdk.playBackControl(handle, NET_DVR_PLAYSTART, 0, nullptr) ? follow(handle, progress, cancelled)
                                                                                : failure(lastErrorText());
    sdk.stopGetFile(handle);
    return result;
}

RecordingFetch::Result RecordingFetch_HK::follow(long fileHandle, const Progress &progress,
                                                 const std::atomic<bool> &cancelled)
{
    while (!cancelled) {
        const int position = HCNetSdk::instance().getDownloadPos(LONG(fileHandle));
        // Every failure value of the position maps to one network error message.
        if (position == NET_DVR_DOWNLOAD_FAILED || position < 0)
            return failure(ErrorMessage::getHKErrorMessage(NET_DVR_NETWORK_ERRORDATA));
        progress(position);
        // 100 counts as done; that 100 has just been passed to progress.
        if (position >= 100)
            return Result{true, QString()};
        QThread::msleep(kPollMs);
    }
    // Cancelled: done false with an empty error.
    return Result{};
}

} // namespace Talvenix
