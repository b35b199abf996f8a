#pragma once

#include "DeviceFarm.h"
#include "RtspCameraConfig.h"
#include "SimDevice.h"

#include <map>
#include <memory>

namespace NorvaleSim {
class RtspCamera;
}

// An emulated RTSP camera for every device of the platform's data that runs in the demo
// and whose records carry RTSP addresses: it listens where those addresses point and
// lets in the user and password the device accepts.
class RtspCameraFarm : public DeviceFarm
{
public:
    RtspCameraFarm();
    ~RtspCameraFarm() override;

    // Brings up the cameras and returns the ids now served. One that cannot listen (its
    // address taken) is named in `failures` by id, address and port, and left out.
    QStringList start(const QList<SimDevice> &devices, QStringList *failures);
    static std::map<QString, NorvaleSim::RtspCameraConfig> configs(const QList<SimDevice> &devices);

    NorvaleSim::RtspCamera *camera(const QString &deviceId) const;
    // The addresses a served camera publishes, with its user and password.
    QStringList addresses(const QString &deviceId) const;

    QStringList served() const override;
    bool serves(const QString &deviceId) const override { return camera(deviceId) != nullptr; }
    bool setListening(const QString &deviceId, bool listening) override;
    bool isListening(const QString &deviceId) const override;
    bool dropConnections(const QString &deviceId) override;

private:
    std::map<QString, std::unique_ptr<NorvaleSim::RtspCamera>> m_cameras;
};
