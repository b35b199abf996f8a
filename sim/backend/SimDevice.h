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
    int vendorType = 0;   // 1 Hikvision, 2 Dahua; 0 for sound boxes
    QString username;
    QString password;       // what the platform hands to the program
    QString devicePassword; // what the device itself accepts (differs for the wrong-password fault)
    bool running = false;   // up in the demo; offline devices stay silent
    bool recordingGap = false; // a stretch of each day without recordings
    QList<SimChannel> channels;
};
