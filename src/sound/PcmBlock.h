#pragma once

#include <QByteArray>

struct AVFrame;

namespace Talvenix {

// A decoded sound block as the sound output takes it: 16-bit samples, channels
// interleaved. G.711 decodes to that already; AAC decodes to planar floats.
class PcmBlock
{
public:
    // Empty for a sample layout other than 16-bit or float, packed or planar.
    static QByteArray fromFrame(const AVFrame &block);
};

} // namespace Talvenix
