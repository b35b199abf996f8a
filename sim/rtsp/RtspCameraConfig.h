// What an emulated RTSP camera is: where it listens, the one user it lets in, and the
// streams it publishes, each under its own path.
#pragma once

#include "RecorderConfig.h"

#include <cstdint>
#include <string>
#include <vector>

namespace NorvaleSim {

// The sound a stream carries beside its pictures, as cameras send it: G.711 (A-law or
// µ-law) or AAC, of a steady tone.
struct RtspSoundConfig
{
    enum class Codec { None, Pcma, Pcmu, Aac };
    Codec codec = Codec::None;
    int sampleRate = 8000;
    int channels = 1;
};

struct RtspStreamConfig
{
    // The address's path, as a camera's address names it: "/Streaming/Channels/101".
    // Not one with a query: GStreamer's server refuses the whole media's PLAY there (460).
    std::string path;
    int channelIndex = 0; // picks the picture's colour, as a recorder's channel does
    std::string name;     // written on the picture
    StreamFormat format;
    RtspSoundConfig sound{};
    // RTP over UDP only: the camera refuses RTP inside the RTSP connection (461).
    bool udpOnly = false;
};

struct RtspCameraConfig
{
    std::string address = "127.0.0.1";
    uint16_t port = 0; // 0: any free port, read back with RtspCamera::port()
    std::string user = "admin";
    std::string password = "admin123";
    std::vector<RtspStreamConfig> streams;
};

} // namespace NorvaleSim
