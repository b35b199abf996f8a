// The short request/reply exchanges with a recorder: log in, log out, pan-tilt-zoom.
#pragma once

#include "StreamSession.h"

#include <string>

namespace NorvaleSdk {

struct LoginReply
{
    // "ok", "unreachable", "timeout", or the recorder's reason: "bad-password", "no-user",
    // "locked", "too-many".
    std::string result;
    std::string token;
    std::string serial;
    int channels = 0;
    int startChannel = 1;
};

LoginReply login(const RecorderAddress &address, const std::string &user, const std::string &password);
void logout(const RecorderAddress &address, const std::string &token);
// "ok", "unreachable", "timeout" or the recorder's reason.
std::string request(const RecorderAddress &address, const NorvaleWire::Fields &fields);

NorvaleWire::Fields liveRequest(const std::string &token, int channel, bool subStream);

} // namespace NorvaleSdk
