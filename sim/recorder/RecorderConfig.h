// What an emulated recorder is: where it listens, who may log in, its channels and
// streams, and which hours it holds recordings for.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace NorvaleSim {

struct StreamFormat
{
    int width = 0;
    int height = 0;
    int fps = 25;
    int bitRate = 500000; // bits per second, held to by the encoder as a camera does
    // 0: a key picture every second and one for each viewer that joins, so that it starts
    // at once. N: key pictures only every N seconds of the wall clock, as many cameras send
    // them, and a viewer that joins waits for the next.
    int keyFrameSeconds = 0;
};

struct Recording
{
    int channel = -1; // -1: every channel
    long long begin = 0; // naive calendar seconds (the recorder's local clock)
    long long end = 0;
};

struct RecorderConfig
{
    std::string address = "127.0.0.1";
    uint16_t port = 0; // 0: any free port, read back with Recorder::port()
    std::string serial = "NVR-EMULATED-0001";
    std::vector<std::string> channelNames { "CH1" };
    int startChannel = 1;
    // Where the first channel's background starts in the walk of colours; recorders that
    // run side by side take different offsets, so that no two cameras look alike.
    int colourOffset = 0;
    std::map<std::string, std::string> users { { "admin", "admin123" } };
    int maxSessions = 8;
    int lockAfterFailures = 3; // 0: never lock
    StreamFormat mainStream { 1920, 1080, 25, 4000000 };
    StreamFormat subStream { 352, 288, 25, 500000 };
    std::vector<Recording> recordings;
    // The longest range one download may ask for, as recorders limit it.
    long long maxDownloadSeconds = 3 * 3600;

    // Recordings of a day ("yyyy-MM-dd") from one hour up to another (exclusive).
    void addRecording(int channel, const std::string &day, int fromHour, int toHour);
};

struct PtzCommand
{
    int channel = 0;
    int command = 0;
    bool stop = false;
    int speed = 0;  // Hikvision form
    int param1 = 0; // Dahua form
    int param2 = 0;
    int param3 = 0;
};

struct Colour
{
    uint8_t y = 0;
    uint8_t u = 0;
    uint8_t v = 0;
};

} // namespace NorvaleSim
