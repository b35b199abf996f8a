#pragma once

#include <QString>

namespace Talvenix {

// Which kind of live channel plays a camera record: the vendors' own by their type
// codes; any other make by the RTSP address of the stream the pane asks for (the other
// stream's when the record holds only that one).
class LiveChannelChoice
{
public:
    enum class Kind { Hikvision, Dahua, Rtsp, Unsupported };

    struct Choice
    {
        Kind kind = Kind::Unsupported;
        QString address; // for Rtsp only
    };

    static Choice of(int devicetype, const QString &mainAddress, const QString &subAddress, bool mainStream);

private:
    static bool isRtsp(const QString &address);
};

} // namespace Talvenix
