/*
 * Builds the two noise layers once per picture size and paints luma rows from them with offsets
 * that grow with the frame index. tileableNoise makes wrapping lattice noise, and layer mixes two
 * scales of it into signed offsets. The constructor doubles each coarse row so it can be shifted,
 * and paint adds both layers to the background level. The cache in shared gives every caller of
 * one size the same immutable instance.
 */
#include "MovingBackground.h"

extern "C" {
#include <libavutil/frame.h>
}

#include <algorithm>
#include <map>
#include <mutex>
#include <random>

namespace NorvaleSim {

namespace {

// Smooth noise in -1..1 that repeats every `width` columns and `rows` rows: random levels
// on a lattice about `cell` pixels apart, blended with a smooth step.
std::vector<float> tileableNoise(int width, int rows, int cell, uint32_t seed)
{
    // For 1920 by 810 with cell 202 the lattice is 9 by 4 random levels.
    const int latticeColumns = std::max(1, width / std::max(1, cell));
    const int latticeRows = std::max(1, rows / std::max(1, cell));
    std::minstd_rand random(seed);
    std::uniform_real_distribution<float> level(-1.0f, 1.0f);
    std::vector<float> lattice(static_cast<std::size_t>(latticeColumns * latticeRows));
    for (float &value : lattice)
        value = level(random);
    const auto at = [&](int column, int row) {
        // Indices wrap, so the last lattice column blends into the first and the noise tiles
        // seamlessly.
        return lattice[static_cast<std::size_t>((row % latticeRows) * latticeColumns + column % latticeColumns)];
    };
    // Smoothstep 3t^2 - 2t^3 has zero slope at both ends, which hides the lattice seams.
    const auto smooth = [](float t) { return t * t * (3 - 2 * t); };
    std::vector<float> noise(static_cast<std::size_t>(width) * static_cast<std::size_t>(rows));
    for (int y = 0; y < rows; ++y) {
        const float fy = static_cast<float>(y) * latticeRows / rows;
        const int row = static_cast<int>(fy);
        const float ty = smooth(fy - row);
        for (int x = 0; x < width; ++x) {
            const float fx = static_cast<float>(x) * latticeColumns / width;
            const int column = static_cast<int>(fx);
            const float tx = smooth(fx - column);
            const float top = at(column, row) + (at(column + 1, row) - at(column, row)) * tx;
            const float bottom = at(column, row + 1) + (at(column + 1, row + 1) - at(column, row + 1)) * tx;
            noise[static_cast<std::size_t>(y) * width + x] = top + (bottom - top) * ty;
        }
    }
    return noise;
}

// Two octaves of noise as luma offsets of up to `amplitude`: most of it in cells of `cell`
// pixels, the rest in cells a quarter that size.
std::vector<int8_t> layer(int width, int rows, int cell, int amplitude, uint32_t seed)
{
    const std::vector<float> broad = tileableNoise(width, rows, cell, seed);
    const std::vector<float> detail = tileableNoise(width, rows, std::max(1, cell / 4), seed + 1);
    std::vector<int8_t> offsets(broad.size());
    for (std::size_t i = 0; i < offsets.size(); ++i)
        offsets[i] = static_cast<int8_t>(std::lround(amplitude * (0.65f * broad[i] + 0.35f * detail[i])));
    return offsets;
}

// One row of luma: level plus both layers. A plain loop over unaliased rows, so that the
// compiler can turn it into vector instructions.
void addRow(uint8_t *__restrict out, const int8_t *__restrict coarse, const int8_t *__restrict fine, int width,
            int16_t level)
{
    for (int x = 0; x < width; ++x) {
        // Sums in 16 bits, because a level up to 235 plus offsets up to 62 would overflow a byte,
        // then clamps to studio luma 16..235.
        const auto luma = static_cast<int16_t>(level + coarse[x] + fine[x]);
        out[x] = static_cast<uint8_t>(std::min<int16_t>(235, std::max<int16_t>(16, luma)));
    }
}

} // namespace

std::shared_ptr<const MovingBackground> MovingBackground::shared(int width, int rows)
{
    // Instances live until the program ends, one per width and row count; the mutex serialises
    // lookups from concurrent callers.
    static std::mutex lock;
    static std::map<std::pair<int, int>, std::shared_ptr<const MovingBackground>> drawn;
    std::lock_guard<std::mutex> guard(lock);
    auto &slot = drawn[{ width, rows }];
    if (!slot)
        slot = std::make_shared<const MovingBackground>(width, rows);
    return slot;
}

MovingBackground::MovingBackground(int width, int rows)
    : m_width(std::max(1, width))
    , m_rows(std::max(1, rows))
{
    // Fixed seeds make the texture the same on every run; the coarse layer varies by up to 44 over
    // cells a quarter of the height, the fine one by up to 18 over cells a fortieth of it.
    const std::vector<int8_t> coarse = layer(m_width, m_rows, std::max(4, m_rows / 4), 44, 11);
    m_coarse.resize(coarse.size() * 2);
    for (int row = 0; row < m_rows; ++row) {
        const auto source = coarse.begin() + static_cast<std::ptrdiff_t>(row) * m_width;
        const auto target = m_coarse.begin() + static_cast<std::ptrdiff_t>(row) * 2 * m_width;
        std::copy(source, source + m_width, target);
        // Each row is stored twice in succession, so the row start plus any shift below the width
        // still has a full width of bytes ahead.
        std::copy(source, source + m_width, target + m_width);
    }
    m_fine = layer(m_width, m_rows, std::max(2, m_rows / 40), 18, 23);
}

void MovingBackground::paint(AVFrame *frame, uint64_t frameIndex, uint8_t level) const
{
    const int width = std::min(m_width, frame->width);
    const int rows = std::min(m_rows, frame->height);
    // At 1920 by 810 the coarse layer moves 4 pixels per frame and the fine one 2 rows per frame,
    // both wrapping.
    const uint64_t sidewaysStep = static_cast<uint64_t>(std::max(1, m_width / 480));
    const uint64_t downwardsStep = static_cast<uint64_t>(std::max(1, m_rows / 400));
    const auto sideways = static_cast<std::ptrdiff_t>(frameIndex * sidewaysStep % static_cast<uint64_t>(m_width));
    const auto downwards = static_cast<int>(frameIndex * downwardsStep % static_cast<uint64_t>(m_rows));
    for (int row = 0; row < rows; ++row) {
        const int8_t *coarse = m_coarse.data() + static_cast<std::ptrdiff_t>(row) * 2 * m_width + sideways;
        // Reading row minus downwards moves the fine content down, as reading from plus sideways
        // moves the coarse content left. Only luma is written, so chroma stays as the caller
        // filled it.
        const int8_t *fine = m_fine.data() + static_cast<std::ptrdiff_t>((row + m_rows - downwards) % m_rows) * m_width;
        addRow(frame->data[0] + static_cast<std::ptrdiff_t>(row) * frame->linesize[0], coarse, fine, width, level);
    }
}

} // namespace NorvaleSim
