// Packets of the recorder emulation protocol (docs/recorder-protocol.md). The same packets
// travel over TCP between recorder and network library and make up the stream that the
// network libraries hand to the decoders.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace NorvaleWire {

enum class PacketType : uint8_t {
    Video = 0x01,        // one H.264 access unit, Annex B; flag KeyFrame on IDR pictures
    Audio = 0x02,        // G.711 mu-law, 8000 Hz mono
    StreamHeader = 0x10, // first packet of every stream
    Request = 0x20,      // client to recorder, text fields
    Reply = 0x21,        // recorder to client, text fields
    Control = 0x22,      // playback control, client to recorder, text fields
    End = 0x23           // recorder: the playback range is exhausted
};

constexpr uint8_t KeyFrame = 0x01;
constexpr std::size_t HeaderSize = 16;
constexpr uint32_t MaxPayload = 8u << 20;

struct Packet
{
    PacketType type = PacketType::Request;
    uint8_t flags = 0;
    uint64_t time = 0; // milliseconds: wall clock for live streams, recording time for playback
    std::vector<uint8_t> payload;
};

using Fields = std::map<std::string, std::string>;

std::vector<uint8_t> encode(const Packet &packet);
// Parses one header; false when the bytes do not start a packet of ours.
bool decodeHeader(const uint8_t *bytes, PacketType &type, uint8_t &flags, uint32_t &length, uint64_t &time);
bool isKnownType(uint8_t type);

Packet textPacket(PacketType type, const Fields &fields);
Fields parseFields(const std::vector<uint8_t> &payload);
std::string field(const Fields &fields, const std::string &key, const std::string &fallback = {});
long long numberField(const Fields &fields, const std::string &key, long long fallback = 0);

// Calendar times travel as naive seconds (the recorder's local clock, no time zone).
long long secondsFromCivil(int year, int month, int day, int hour, int minute, int second);
void civilFromSeconds(long long seconds, int &year, int &month, int &day, int &hour, int &minute, int &second);

} // namespace NorvaleWire
