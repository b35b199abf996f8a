#pragma once

#include "playback/RecordingFetch.h"

namespace Talvenix {

// The Dahua library's download by time, which tells its position through a callback.
class RecordingFetch_DH : public RecordingFetch
{
public:
    Result fetch(int64_t loginId, int channel, const QDateTime &begin, const QDateTime &end, const QString &file,
                 const Progress &progress, const std::atomic<bool> &cancelled) const override;
};

} // namespace Talvenix
