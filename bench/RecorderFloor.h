#pragma once

#include <QString>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace NorvaleWire {
class TcpLink;
struct Packet;
}

namespace NorvaleSdk {
class Playback;
}

// The least a first picture can take from a recorder, asked directly on its own wire
// protocol with a login already made: the time from the stream request to the first
// byte of its first picture, and the time libavcodec takes to decode that picture.
class RecorderFloor
{
public:
    struct Try
    {
        double firstByteMs = -1; // -1: no picture came
        double decodeMs = 0;
    };

    // What a replay's floor times: its opening, or on a replay under way a change of speed
    // (between levels, steps of a factor of two from normal) or the resumption after a pause.
    enum class ReplayWait { Opening, Speed, Resume };

    RecorderFloor(std::string host, uint16_t port, std::string user, std::string password);
    ~RecorderFloor();
    RecorderFloor(const RecorderFloor &) = delete;
    RecorderFloor &operator=(const RecorderFloor &) = delete;

    // False with the reason in `error` when the recorder does not let us in.
    bool login(QString *error);
    Try live(int channel, bool subStream) const;
    // A replay from `beginSeconds` (naive seconds).
    Try replay(int channel, long long beginSeconds, ReplayWait wait, int fromLevel = 0, int toLevel = 0) const;

private:
    using Clock = std::chrono::steady_clock;

    // The request sent on a connection of its own; none when that failed.
    std::unique_ptr<NorvaleWire::TcpLink> open(const NorvaleWire::Packet &request) const;
    // The stream's next picture; false when the recorder refused or the stream ended.
    static bool nextPicture(NorvaleWire::TcpLink &link, NorvaleWire::Packet &packet);
    // The first picture of that stream timed from `start`, and its decoding.
    static Try firstPicture(NorvaleWire::TcpLink &link, Clock::time_point start, NorvaleWire::Packet &packet);
    // Milliseconds from the control message to the first picture that shows it; -1 for none.
    static double resumed(NorvaleWire::TcpLink &link);
    static double speedChanged(NorvaleWire::TcpLink &link, NorvaleSdk::Playback &playback, uint64_t firstTime,
                               int fromLevel, int toLevel);
    // Asks for `level` and waits for pictures at its speed; false when they did not come.
    static bool changeSpeed(NorvaleWire::TcpLink &link, NorvaleSdk::Playback &playback, uint64_t period, int level);
    static double decodeMs(const std::vector<uint8_t> &picture);

    const std::string m_host;
    const uint16_t m_port;
    const std::string m_user;
    const std::string m_password;
    std::string m_token;
};
