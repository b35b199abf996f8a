#pragma once

#include "RecorderConfig.h"
#include "SimDevice.h"

#include <QStringList>

#include <map>
#include <memory>

namespace NorvaleSim {
class Recorder;
}

// An emulated recorder for every recorder and supervision camera of the platform's
// data that runs in the demo, with the credentials, channels and recordings it holds.
class RecorderFarm
{
public:
    RecorderFarm();
    ~RecorderFarm();

    // The ids of the devices now served; one that cannot listen is reported in
    // `failures` and left out, the others still start.
    QStringList start(const QList<SimDevice> &devices, QStringList *failures);

    // The settings of the recorder of every device the farm serves, by id, as `start`
    // brings them up.
    static std::map<QString, NorvaleSim::RecorderConfig> configs(const QList<SimDevice> &devices);

    // The recorder serving a device id, for looking at what it has seen; null when the
    // farm does not serve that device.
    NorvaleSim::Recorder *recorder(const QString &deviceId) const;

private:
    std::map<QString, std::unique_ptr<NorvaleSim::Recorder>> m_recorders;
};
