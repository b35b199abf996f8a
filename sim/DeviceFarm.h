#pragma once

#include <QStringList>

// The faults a farm of emulated devices takes by device id, whatever the devices speak:
// the control endpoint drives recorders and RTSP cameras alike through it.
class DeviceFarm
{
public:
    virtual ~DeviceFarm() = default;

    virtual QStringList served() const = 0;
    virtual bool serves(const QString &deviceId) const = 0;
    // Stopped, the device neither listens nor keeps a connection; started again, it
    // listens on its address and port as before (false when they are taken meanwhile).
    virtual bool setListening(const QString &deviceId, bool listening) = 0;
    virtual bool isListening(const QString &deviceId) const = 0;
    // Cuts every connection of the device; it goes on listening.
    virtual bool dropConnections(const QString &deviceId) = 0;
};
