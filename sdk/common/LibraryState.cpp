#include "LibraryState.h"

namespace NorvaleSdk {

std::thread ThreadCounter::start(std::function<void()> body)
{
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
