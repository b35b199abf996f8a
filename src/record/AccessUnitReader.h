#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <vector>

namespace Talvenix {

// One H.264 picture of a recorder's stream, in Annex B form as the recorder sent it.
struct AccessUnit
{
    QByteArray data;
    // The recorder's time of the picture, in milliseconds.
    qint64 timeMs = 0;
    bool key = false;
};

// Takes the pictures out of the stream that the network libraries hand on: their
// packets, each a 16-byte head (magic "NV", type, flags, big-endian length and time)
// and its payload, in blocks cut anywhere. Sound and headers are passed over, and bytes
// that start no packet skipped, as the libraries' own decoders do.
class AccessUnitReader
{
public:
    std::vector<AccessUnit> read(const char *bytes, qsizetype size);

private:
    // False when the bytes held do not yet make a whole packet.
    bool takePacket(std::vector<AccessUnit> &units);
    void skipToMagic();

    QByteArray m_held;
};

} // namespace Talvenix
