/*
 * Searches a Hikvision recorder's recordings. A find is opened on the channel and range, for any
 * file type and lock state, and one recording is collected per next-file call until the library
 * reports no more. Every path through `collect` returns, so `find` always closes the find handle
 * afterwards, whatever the outcome.
 */
#include "playback/RecordFinder_HK.h"

#include "vendor/ErrorMessage.h"
#include "vendor/HCNetSdk.h"
#include "vendor/VendorTime.h"

#include <QThread>

namespace Talvenix {

namespace {

constexpr int kPollMs = 20;

QString lastErrorText()
{
    return ErrorMessage::getHKErrorMessage(int(HCNetSdk::instance().lastError()));
}

} // namespace

RecordFinder::Result RecordFinder_HK::find(int64_t loginId, int channel, const QDateTime &begin, const QDateTime &end,
                                           QDeadlineTimer deadline, const std::atomic<bool> &cancelled) const
{
    NET_DVR_FILECOND_V40 condition{};
    condition.lChannel = LONG(channel);
    condition.dwFileType = NET_DVR_FILE_ANY;
    condition.dwIsLocked = NET_DVR_FILE_ANY;
    condition.struStartTime = VendorTime::record<NET_DVR_TIME>(begin);
    condition.struStopTime = VendorTime::record<NET_DVR_TIME>(end);
    const LONG handle = HCNetSdk::instance().findFileV40(LONG(loginId), &condition);
    // A refused find has no handle, so nothing is closed.
    if (handle < 0)
        return failure(lastErrorText());
    Result result = collect(handle, deadline, cancelled);
    HCNetSdk::instance().findCloseV30(handle);
    return result;
}

RecordFinder::Result RecordFinder_HK::collect(long findHandle, QDeadlineTimer deadline,
                                              const std::atomic<bool> &cancelled)
{
    Result result;
    for (;;) {
        NET_DVR_FINDDATA_V40 found{};
        switch (HCNetSdk::instance().findNextFileV40(LONG(findHandle), &found)) {
        case NET_DVR_FILE_SUCCESS:
            result.spans.append({VendorTime::dateTime(found.struStartTime), VendorTime::dateTime(found.struStopTime)});
            break;
        case NET_DVR_ISFINDING:
            // Cancellation and the deadline are checked only while the library is still searching.
            // A cancel is reported with the timeout's text.
            if (cancelled || deadline.hasExpired())
                return timedOut();
            QThread::msleep(kPollMs);
            break;
        case NET_DVR_NOMOREFILE:
        // No more files and no files at all both end with an answered result, which may be empty.
        case NET_DVR_FILE_NOFIND:
            result.answered = true;
            return result;
        default:
            return failure(lastErrorText());
        }
    }
}

} // namespace Talvenix
