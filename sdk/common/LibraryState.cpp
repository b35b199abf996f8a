/*
 * Holds the bench switches read from the environment, a steady clock in microseconds, the
 * running-thread count and the last-error slot.
 */
#include "LibraryState.h"

#include <cstdlib>

namespace NorvaleSdk {

bool arrivalStamps()
{
    // Read once on the first call; later changes to the environment are ignored.
    static const bool stamps = std::getenv("NORVALE_SDK_ARRIVAL_STAMPS") != nullptr;
    return stamps;
}

bool recordingStamps()
{
    static const bool stamps = std::getenv("NORVALE_SDK_RECORDING_STAMPS") != nullptr;
    return stamps;
}

uint64_t steadyMicroseconds()
{
    return static_cast<uint64_t>(
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now().time_since_epoch())
            .count());
}

std::thread ThreadCounter::start(std::function<void()> body)
{
    // Counted before the thread exists and uncounted only after body returns, so count() covers
    // the whole body.
    ++m_count;
    return std::thread([this, body = std::move(body)] {
        body();
        --m_count;
    });
}

void ErrorSlot::set(uint32_t code)
{
    m_code = code;
    m_stamp = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

} // namespace NorvaleSdk
