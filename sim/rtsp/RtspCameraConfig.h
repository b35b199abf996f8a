// What an emulated RTSP camera is: where it listens, the one user it lets in, and the
// streams it publishes, each under its own path.
#pragma once

#include "RecorderConfig.h"

#include <cstdint>
#include <string>
#include <vector>

namespace NorvaleSim {

struct RtspStreamConfig
{
    // The address's path with its query, as a camera's address names it:
    // "/Streaming/Channels/101" or "/cam/realmonitor?channel=1&subtype=0".
    std::string path;
    int channelIndex = 0; // picks the picture's colour, as a recorder's channel does
    std::string name;     // written on the picture
    StreamFormat format;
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
