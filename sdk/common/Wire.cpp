/*
 * Turns packets into bytes and back, builds and reads the key=value text of Request, Reply and
 * Control packets, and converts between calendar times and seconds counted from 1970-01-01 with no
 * time zone. encode() and decodeHeader() share one 16-byte header: the letters N and V, the type
 * byte, the flags byte, a 4-byte payload length and an 8-byte time, both numbers big-endian.
 */
#include "Wire.h"

#include <cstdlib>
#include <sstream>

namespace NorvaleWire {

namespace {

void putBigEndian(std::vector<uint8_t> &out, uint64_t value, int bytes)
{
    for (int i = bytes - 1; i >= 0; --i)
        out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

// Example: the bytes 00 00 01 02 read as 258.
uint64_t getBigEndian(const uint8_t *bytes, int count)
{
    uint64_t value = 0;
    for (int i = 0; i < count; ++i)
        value = (value << 8) | bytes[i];
    return value;
}

} // namespace

std::vector<uint8_t> encode(const Packet &packet)
{
    std::vector<uint8_t> out;
    out.reserve(HeaderSize + packet.payload.size());
    out.push_back('N');
    out.push_back('V');
    out.push_back(static_cast<uint8_t>(packet.type));
    out.push_back(packet.flags);
    putBigEndian(out, packet.payload.size(), 4);
    putBigEndian(out, packet.time, 8);
    out.insert(out.end(), packet.payload.begin(), packet.payload.end());
    return out;
}

bool isKnownType(uint8_t type)
{
    // Any byte not listed falls past the switch and is unknown.
    switch (static_cast<PacketType>(type)) {
    case PacketType::Video:
    case PacketType::Audio:
    case PacketType::StreamHeader:
    case PacketType::Request:
    case PacketType::Reply:
    case PacketType::Control:
    case PacketType::End:
        return true;
    }
    return false;
}

bool decodeHeader(const uint8_t *bytes, PacketType &type, uint8_t &flags, uint32_t &length, uint64_t &time)
{
    if (bytes[0] != 'N' || bytes[1] != 'V' || !isKnownType(bytes[2]))
        return false;
    length = static_cast<uint32_t>(getBigEndian(bytes + 4, 4));
    // Lengths above MaxPayload, 8 MiB, are rejected, and receive() then reports Garbled instead of
    // waiting to buffer such a payload.
    if (length > MaxPayload)
        return false;
    type = static_cast<PacketType>(bytes[2]);
    flags = bytes[3];
    time = getBigEndian(bytes + 8, 8);
    return true;
}

Packet textPacket(PacketType type, const Fields &fields)
{
    Packet packet;
    packet.type = type;
    std::string text;
    // Fields is a std::map, so pairs go out sorted by key. For parseFields() to read a pair back,
    // the key must hold no '=' and neither key nor value a newline.
    for (const auto &[key, value] : fields)
        text += key + '=' + value + '\n';
    packet.payload.assign(text.begin(), text.end());
    return packet;
}

Fields parseFields(const std::vector<uint8_t> &payload)
{
    Fields fields;
    std::istringstream in(std::string(payload.begin(), payload.end()));
    std::string line;
    while (std::getline(in, line)) {
        // The split is at the first '=', so a value may contain more of them. Lines without one
        // are skipped, and a repeated key keeps its last value.
        const auto eq = line.find('=');
        if (eq != std::string::npos)
            fields[line.substr(0, eq)] = line.substr(eq + 1);
    }
    return fields;
}

std::string field(const Fields &fields, const std::string &key, const std::string &fallback)
{
    const auto it = fields.find(key);
    return it == fields.end() ? fallback : it->second;
}

long long numberField(const Fields &fields, const std::string &key, long long fallback)
{
    const std::string text = field(fields, key);
    if (text.empty())
        return fallback;
    char *end = nullptr;
    const long long value = std::strtoll(text.c_str(), &end, 10);
    // The whole text must be a number, so "12x" gives the fallback; out-of-range text comes back
    // clamped by strtoll.
    return (end && *end == '\0') ? value : fallback;
}

// Days from 1970-01-01 in the proleptic Gregorian calendar (H. Hinnant's algorithm).
long long secondsFromCivil(int year, int month, int day, int hour, int minute, int second)
{
    // Years are counted from March so that the leap day falls last. Check: 1970-01-01 gives y
    // 1969, era 4, yoe 369, doy 306, doe 135080 and days 0; 2000-03-01 gives days 11017.
    const long long y = year - (month <= 2 ? 1 : 0);
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const long long yoe = y - era * 400;
    const long long doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    const long long days = era * 146097 + doe - 719468;
    return days * 86400 + hour * 3600LL + minute * 60LL + second;
}

void civilFromSeconds(long long seconds, int &year, int &month, int &day, int &hour, int &minute, int &second)
{
    long long days = seconds / 86400;
    long long rest = seconds % 86400;
    // Division truncates toward zero, so negative seconds move back one day: -1 becomes day -1 at
    // 86399, which is 1969-12-31 23:59:59.
    if (rest < 0) {
        rest += 86400;
        --days;
    }
    hour = static_cast<int>(rest / 3600);
    minute = static_cast<int>(rest % 3600 / 60);
    second = static_cast<int>(rest % 60);
    const long long z = days + 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const long long doe = z - era * 146097;
    const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long long mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(yoe + era * 400 + (month <= 2 ? 1 : 0));
}

} // namespace NorvaleWire
