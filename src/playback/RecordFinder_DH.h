#pragma once

#include "playback/RecordFinder.h"

namespace Talvenix {

// Dahua's record query: one blocking call for as many recordings as its buffer holds,
// asked again from the end of the last one while the buffer comes back full.
class RecordFinder_DH : public RecordFinder
{
public:
    Result find(int64_t loginId, int channel, const QDateTime &begin, const QDateTime &end, QDeadlineTimer deadline,
                const std::atomic<bool> &cancelled) const override;
};

} // namespace Talvenix
