#include "RecorderRequests.h"

#include <algorithm>

namespace NorvaleSdk {

using namespace NorvaleWire;

namespace {

constexpr int LogoutTimeoutMs = 1000;

std::string exchangeResult(ConnectResult transport, const Fields &reply)
{
    if (transport == ConnectResult::TimedOut)
        return "timeout";
    if (transport != ConnectResult::Ok)
        return "unreachable";
    return field(reply, "result", "refused");
}

} // namespace

LoginReply login(const RecorderAddress &address, const std::string &user, const std::string &password)
{
    Fields reply;
    const ConnectResult transport = exchange(address.host, address.port, address.timeoutMs,
                                             { { "cmd", "login" }, { "user", user }, { "password", password } }, reply);
    LoginReply result;
    result.result = exchangeResult(transport, reply);
    result.token = field(reply, "token");
    result.serial = field(reply, "serial");
    result.channels = static_cast<int>(numberField(reply, "channels"));
    result.startChannel = static_cast<int>(numberField(reply, "start", 1));
    return result;
}

void logout(const RecorderAddress &address, const std::string &token)
{
    Fields reply;
    exchange(address.host, address.port, std::min(address.timeoutMs, LogoutTimeoutMs),
             { { "cmd", "logout" }, { "token", token } }, reply);
}

std::string request(const RecorderAddress &address, const Fields &fields)
{
    Fields reply;
    return exchangeResult(exchange(address.host, address.port, address.timeoutMs, fields, reply), reply);
}

Fields liveRequest(const std::string &token, int channel, bool subStream)
{
    return { { "cmd", "live" },
             { "token", token },
             { "channel", std::to_string(channel) },
             { "stream", subStream ? "sub" : "main" } };
}

} // namespace NorvaleSdk
