/*
 * Counts exact steps between successive recording times.
 */
#include "ReplayRate.h"

ReplayRate::ReplayRate(uint64_t step)
    : m_step(step)
{
}

bool ReplayRate::next(uint64_t timeMs)
{
    // Time 0 or any other gap resets; step 40: 1000, 1040, 1080 returns true.
    m_steps = m_previous > 0 && timeMs - m_previous == m_step ? m_steps + 1 : 0;
    m_previous = timeMs;
    return m_steps >= 2;
}
