/*
 * Converts between G.711 mu-law bytes and 16-bit linear samples.
 */
#include "G711.h"

namespace NorvaleSdk {

namespace {
constexpr int Bias = 0x84;
constexpr int Clip = 32635;
}

int16_t mulawToLinear(uint8_t code)
{
    // Example: 0xFF inverts to 0, giving exponent 0, mantissa 0 and magnitude 0.
    code = static_cast<uint8_t>(~code);
    const int exponent = (code >> 4) & 0x07;
    const int mantissa = code & 0x0F;
    const int magnitude = (((mantissa << 3) + Bias) << exponent) - Bias;
    return static_cast<int16_t>((code & 0x80) ? -magnitude : magnitude);
}

uint8_t linearToMulaw(int16_t sample)
{
    int value = sample;
    const int sign = value < 0 ? 0x80 : 0;
    if (value < 0)
        value = -value;
    if (value > Clip)
        value = Clip;
    value += Bias;
    int exponent = 7;
    // Finds the highest set bit; a sample of 0 becomes 0x84, exponent 0, mantissa 0, and encodes
    // back to 0xFF.
    for (int mask = 0x4000; (value & mask) == 0 && exponent > 0; mask >>= 1)
        --exponent;
    const int mantissa = (value >> (exponent + 3)) & 0x0F;
    return static_cast<uint8_t>(~(sign | (exponent << 4) | mantissa));
}

} // namespace NorvaleSdk
