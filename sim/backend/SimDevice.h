#pragma once

#include <QList>
#include <QString>

// What a simulated device must look like from outside, so a recorder farm (or a
// heartbeat source) can bring the platform's data to life without reading the database.
struct SimChannel
{
    QString cameraId;
    int number = 0;
    QString name;
    // RTSP addresses with user and password, for the cameras the platform knows by them.
    QString mainStream;
    QString subStream;
};

struct SimDevice
{
    enum class Kind { Recorder, SupervisionCamera, SoundBox };

    Kind kind = Kind::Recorder;
    QString id;           // nvrId, supervision cameraId or sound box id: the key for heartbeats
    QString name;
    QString address;
    int port = 0;
    int rtspPort = 0;
    int vendorType = 0;   // 1 Hikvision, 2 Dahua, 3 another make; 0 for sound boxes
    QString username;
    QString password;       // what the platform hands to the program
    QString devicePassword; // what the device itself accepts (differs for the wrong-password fault)
    bool running = false;   // up in the demo; offline devices stay silent
    bool recordingGap = false; // a stretch of each day without recordings
    QList<SimChannel> channels;

    // The vendors' recorders and supervision cameras answer the recorder protocol; other
    // makes only serve RTSP.
    bool speaksRecorderProtocol() const
    {
        return kind != Kind::SoundBox && port > 0 && (vendorType == 1 || vendorType == 2) && onLoopback();
    }
    // A record pointed at a device elsewhere (a real camera) is left to that device.
    bool onLoopback() const { return address.startsWith(QLatin1String("127.")); }
    bool servesRtsp() const
    {
        for (const SimChannel &channel : channels) {
            if (!channel.mainStream.isEmpty() || !channel.subStream.isEmpty())
                return true;
        }
        return false;
    }
};
