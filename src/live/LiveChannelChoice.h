#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

namespace Talvenix {

// Which kind of live channel plays a camera record: the vendors' own by their type
// codes; any other make by the RTSP address of the stream the pane asks for (the other
// stream's when the record holds only that one). The tables ask it too, through the one
// instance QML knows, whether a record's row may offer replay.
class LiveChannelChoice : public QObject
{
    Q_OBJECT
public:
    enum class Kind { Hikvision, Dahua, Rtsp, Unsupported };

    struct Choice
    {
        Kind kind = Kind::Unsupported;
        QString address; // for Rtsp only
    };

    using QObject::QObject;

    static Choice of(int devicetype, const QString &mainAddress, const QString &subAddress, bool mainStream);
    // Replay runs through a vendor's recorder; a camera played by its RTSP address has none.
    static bool offersReplay(Kind kind) { return kind != Kind::Rtsp; }
    // A record's type code as the backend sends it (a number, its text, or nothing), and
    // its two addresses: false when either stream plays by RTSP.
    Q_INVOKABLE bool recordOffersReplay(const QVariant &devicetype, const QString &mainAddress,
                                        const QString &subAddress) const;

private:
    static bool isRtsp(const QString &address);
};

} // namespace Talvenix
