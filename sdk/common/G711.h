// G.711 mu-law, the sound of the emulated recorders.
#pragma once

#include <cstdint>

namespace NorvaleSdk {

int16_t mulawToLinear(uint8_t code);
uint8_t linearToMulaw(int16_t sample);

} // namespace NorvaleSdk
