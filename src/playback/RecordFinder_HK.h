#pragma once

#include "playback/RecordFinder.h"

namespace Talvenix {

// HCNetSDK's record search: find, then one recording per next call, then close. The
// library searches on a thread of its own; the next call never waits, so this polls it.
class RecordFinder_HK : public RecordFinder
{
public:
    Result find(int64_t loginId, int channel, const QDateTime &begin, const QDateTime &end, QDeadlineTimer deadline,
                const std::atomic<bool> &cancelled) const override;

private:
    static Result collect(long findHandle, QDeadlineTimer deadline, const std::atomic<bool> &cancelled);
};

} // namespace Talvenix
