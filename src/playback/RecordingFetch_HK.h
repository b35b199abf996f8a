#pragma once

#include "playback/RecordingFetch.h"

namespace Talvenix {

// HCNetSDK's download by time: the file is asked for, started, and its position polled.
class RecordingFetch_HK : public RecordingFetch
{
public:
    Result fetch(int64_t loginId, int channel, const QDateTime &begin, const QDateTime &end, const QString &file,
                 const Progress &progress, const std::atomic<bool> &cancelled) const override;

private:
    static Result follow(long fileHandle, const Progress &progress, const std::atomic<bool> &cancelled);
};

} // namespace Talvenix
