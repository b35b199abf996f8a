// A 5x7 pixel font for the captions burnt into the emulated pictures (digits, Latin
// letters and a few signs; anything else shows as a box).
#pragma once

#include <array>
#include <cstdint>

namespace NorvaleSim {

constexpr int GlyphWidth = 5;
constexpr int GlyphHeight = 7;

// Rows top to bottom; bit 4 is the leftmost pixel.
const std::array<uint8_t, GlyphHeight> &glyph(char c);

} // namespace NorvaleSim
