#pragma once

#include <cstdint>

// Whether a replay's pictures come at a speed: the recording times of two pictures after
// one another lie `step` ms apart, twice running (one picture lost on the way could fake a
// single step of a speed twice as high).
class ReplayRate
{
public:
    explicit ReplayRate(uint64_t step);

    // Notes the next picture's recording time (ms); true once the speed is seen.
    bool next(uint64_t timeMs);

private:
    const uint64_t m_step;
    uint64_t m_previous = 0;
    int m_steps = 0;
};
