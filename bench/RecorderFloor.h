#pragma once

#include <QString>

#include <cstdint>
#include <string>
#include <vector>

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

    RecorderFloor(std::string host, uint16_t port, std::string user, std::string password);
    ~RecorderFloor();
    RecorderFloor(const RecorderFloor &) = delete;
    RecorderFloor &operator=(const RecorderFloor &) = delete;

    // False with the reason in `error` when the recorder does not let us in.
    bool login(QString *error);
    Try live(int channel, bool subStream) const;

private:
    static double decodeMs(const std::vector<uint8_t> &picture);

    const std::string m_host;
    const uint16_t m_port;
    const std::string m_user;
    const std::string m_password;
    std::string m_token;
};
