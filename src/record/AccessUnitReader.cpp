/*
 * Collects the blocks given to read in m_held, and takePacket cuts whole packets from its front
 * until too few bytes remain. The bytes of a packet not yet whole stay held for the next call.
 */
#include "record/AccessUnitReader.h"

#include <QtEndian>

namespace Talvenix {

namespace {
constexpr qsizetype kHeadSize = 16;
constexpr quint32 kMaxPayload = 8u << 20;
constexpr char kVideo = 0x01;
constexpr char kKeyFlag = 0x01;

bool startsPacket(const QByteArray &bytes)
{
    return bytes.size() >= 2 && bytes[0] == 'N' && bytes[1] == 'V';
}
} // namespace

std::vector<AccessUnit> AccessUnitReader::read(const char *bytes, qsizetype size)
{
    std::vector<AccessUnit> units;
    // Null or empty blocks add nothing and give no pictures.
    if (!bytes || size <= 0)
        return units;
    m_held.append(bytes, size);
    while (takePacket(units)) {
    }
    return units;
}

bool AccessUnitReader::takePacket(std::vector<AccessUnit> &units)
{
    skipToMagic();
    if (m_held.size() < kHeadSize)
        return false;
    const auto *head = reinterpret_cast<const uchar *>(m_held.constData());
    const quint32 length = qFromBigEndian<quint32>(head + 4);
    // A length above 8 MiB is taken as a false magic: only its two bytes are dropped, and the
    // search for the next "NV" goes on.
    if (length > kMaxPayload) {
        m_held.remove(0, 2);
        return true;
    }
    // The payload is not all in yet; the head stays held.
    if (m_held.size() < kHeadSize + qsizetype(length))
        return false;
    // Only video packets with a payload become pictures. Bit 0 of byte 3 marks a key picture, and
    // bytes 8 to 15 hold the big-endian time.
    if (m_held[2] == kVideo && length > 0)
        units.push_back({m_held.mid(kHeadSize, length), qint64(qFromBigEndian<quint64>(head + 8)),
                         (m_held[3] & kKeyFlag) != 0});
    m_held.remove(0, kHeadSize + length);
    return true;
}

void AccessUnitReader::skipToMagic()
{
    if (startsPacket(m_held))
        return;
    const qsizetype at = m_held.indexOf("NV");
    // A lone 'N' at the end may be the first half of the next magic.
    m_held.remove(0, at >= 0 ? at : qMax<qsizetype>(0, m_held.size() - 1));
}

} // namespace Talvenix
