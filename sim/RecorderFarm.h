#pragma once

#include "SimDevice.h"

#include <QStringList>

#include <memory>
#include <vector>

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

private:
    std::vector<std::unique_ptr<NorvaleSim::Recorder>> m_recorders;
};
