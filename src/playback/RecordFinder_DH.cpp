/*
 * Searches a Dahua recorder's recordings page by page. Each blocking query fills a buffer of up to
 * 128 records and may wait only what is left of the deadline. While a page comes back full, the
 * next query starts from the end of the last recording found. The loop ends on a short page, a
 * page that makes no progress, a failure or a cancel.
 */
#include "playback/RecordFinder_DH.h"

#include "vendor/DHNetSdk.h"
#include "vendor/ErrorMessage.h"
#include "vendor/VendorTime.h"

#include <vector>

namespace Talvenix {

namespace {

constexpr int kRecordsPerQuery = 128;

} // namespace

RecordFinder::Result RecordFinder_DH::find(int64_t loginId, int channel, const QDateTime &begin, const QDateTime &end,
                                           QDeadlineTimer deadline, const std::atomic<bool> &cancelled) const
{
    Result result;
    std::vector<NET_RECORDFILE_INFO> records(kRecordsPerQuery);
    QDateTime from = begin;
    while (!cancelled) {
        const int waitMs = int(deadline.remainingTime());
        if (waitMs <= 0)
            return timedOut();
        NET_TIME first = VendorTime::record<NET_TIME>(from);
        NET_TIME last = VendorTime::record<NET_TIME>(end);
        int count = 0;
        if (!DHNetSdk::instance().queryRecordFile(loginId, channel, &first, &last, records.data(),
                                                  int(records.size() * sizeof(NET_RECORDFILE_INFO)), &count, waitMs)) {
            // The code's top bit is masked off before comparing it or turning it into text. No
            // record found counts as an empty page, not a failure.
            const int code = int(DHNetSdk::instance().lastError() & 0x7FFFFFFF);
            if (code != DH_NET_NO_RECORD_FOUND)
                return failure(ErrorMessage::getDHErrorMessage(code));
            count = 0;
        }
        // Clamps a reported count outside 0..128, so the loop never reads past the buffer.
        count = qBound(0, count, kRecordsPerQuery);
        for (int i = 0; i < count; ++i)
            result.spans.append({VendorTime::dateTime(records[size_t(i)].starttime),
                                 VendorTime::dateTime(records[size_t(i)].endtime)});
        // A full buffer may have left recordings out: ask on from where the last one ends,
        // unless that would not move on.
        const QDateTime next = count > 0 ? result.spans.last().end : QDateTime();
        // With 128 spans, the last ending at 10:00, and a range up to 12:00, the next query starts
        // at 10:00. A page of 40, or a last end at or past 12:00, finishes the search.
        if (count < kRecordsPerQuery || !next.isValid() || next <= from || next >= end) {
            result.answered = true;
            return result;
        }
        from = next;
    }
    return timedOut();
}

} // namespace Talvenix
