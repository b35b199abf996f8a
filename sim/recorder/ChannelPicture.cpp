/*
 * Paints a channel's frame straight into the planes of a 4:2:0 AVFrame. It lays a solid fill of
 * the channel colour, then the shared moving texture over the upper three quarters, two caption
 * lines in the block font and a grey bar sliding across the middle. Every drawing step goes
 * through fill, which writes luma at full resolution and chroma at half.
 */
#include "ChannelPicture.h"

#include "BitmapFont.h"
#include "MovingBackground.h"

extern "C" {
#include <libavutil/frame.h>
}

#include <algorithm>
#include <cmath>
#include <cstring>

namespace NorvaleSim {

namespace {
// Ink is top-of-range luma with neutral chroma (white); Bar is a dark grey.
const Colour Ink { 235, 128, 128 };
const Colour Bar { 40, 128, 128 };
}

ChannelPicture::ChannelPicture(int channelIndex, std::string name)
    : m_background(colourOf(channelIndex))
    , m_name(std::move(name))
    , m_scenePhase(static_cast<uint64_t>(std::max(0, channelIndex)) * 97)
{
}

// Distinct, moderately saturated colours: the hue walks the circle by a step that keeps
// neighbouring channels apart.
Colour ChannelPicture::colourOf(int channelIndex)
{
    // Each channel turns the hue by 137.5 degrees, counted in sextants of 60: channel 1 lands at
    // 2.29 (green to cyan), channel 2 at 275 degrees (sextant 4).
    const double hue = std::fmod(channelIndex * 137.5, 360.0) / 60.0;
    const double value = 0.7;
    const double chroma = value * 0.6;
    const double x = chroma * (1 - std::fabs(std::fmod(hue, 2.0) - 1));
    double r = 0, g = 0, b = 0;
    switch (static_cast<int>(hue)) {
    case 0: r = chroma; g = x; break;
    case 1: r = x; g = chroma; break;
    case 2: g = chroma; b = x; break;
    case 3: g = x; b = chroma; break;
    case 4: r = x; b = chroma; break;
    default: r = chroma; b = x; break;
    }
    const double m = value - chroma;
    r += m;
    g += m;
    b += m;
    auto clamp = [](double v) { return static_cast<uint8_t>(std::clamp(std::lround(v), 0L, 255L)); };
    // Converts RGB in 0..1 to studio-range Y'CbCr: the luma weights add up to 219, so Y spans
    // 16..235, and both chroma values centre on 128.
    return Colour { clamp(16 + 65.481 * r + 128.553 * g + 24.966 * b),
                    clamp(128 - 37.797 * r - 74.203 * g + 112.0 * b),
                    clamp(128 + 112.0 * r - 93.786 * g - 18.214 * b) };
}

void ChannelPicture::fill(AVFrame *frame, int x, int y, int width, int height, Colour colour) const
{
    // Chroma holds one sample per 2x2 block, so position and size are rounded down to even:
    // fill(3, 5, 7, 3) paints x 2..7 and y 4..5.
    x = std::max(0, x) & ~1;
    y = std::max(0, y) & ~1;
    width = std::min(width, frame->width - x) & ~1;
    height = std::min(height, frame->height - y) & ~1;
    if (width <= 0 || height <= 0)
        return;
    for (int row = y; row < y + height; ++row)
        std::memset(frame->data[0] + row * frame->linesize[0] + x, colour.y, width);
    for (int row = y / 2; row < (y + height) / 2; ++row) {
        std::memset(frame->data[1] + row * frame->linesize[1] + x / 2, colour.u, width / 2);
        std::memset(frame->data[2] + row * frame->linesize[2] + x / 2, colour.v, width / 2);
    }
}

void ChannelPicture::text(AVFrame *frame, int x, int y, int scale, const std::string &line) const
{
    for (char c : line) {
        const auto &rows = glyph(c);
        // Each set bit becomes a scale-by-scale square, and each character advances six columns,
        // leaving one blank column between glyphs.
        for (int row = 0; row < GlyphHeight; ++row)
            for (int column = 0; column < GlyphWidth; ++column)
                if (rows[row] & (0x10 >> column))
                    fill(frame, x + column * scale, y + row * scale, scale, scale, Ink);
        x += (GlyphWidth + 1) * scale;
    }
}

void ChannelPicture::paint(AVFrame *frame, uint64_t frameIndex, const std::string &clock) const
{
    const int width = frame->width;
    const int height = frame->height;
    // Glyph scale grows with height and stays even: 1080 rows give 10, 360 rows give 2.
    const int scale = std::max(2, height / 100) & ~1;
    const int plainFrom = (height * 3 / 4) & ~1;
    fill(frame, 0, 0, width, height, m_background);
    MovingBackground::shared(width, plainFrom)->paint(frame, frameIndex + m_scenePhase, m_background.y);
    text(frame, 4 * scale, 4 * scale, scale, m_name);
    text(frame, 4 * scale, 14 * scale, scale, clock);
    const int barWidth = std::max(8, width / 16);
    const int travel = std::max(1, width - barWidth);
    // At 1920 wide the bar is 120 wide and moves 19 pixels per frame, wrapping over 1800: frame
    // 100 puts it at 1900 mod 1800 = 100.
    const int barX = static_cast<int>((frameIndex * static_cast<uint64_t>(std::max(2, width / 100))) % travel);
    fill(frame, barX, height * 3 / 8, barWidth, height / 4, Bar);
}

} // namespace NorvaleSim
