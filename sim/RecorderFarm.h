#pragma once

#include "DeviceFarm.h"
#include "RecorderConfig.h"
#include "SimDevice.h"

#include <QStringList>

class BackendService;

#include <map>
#include <memory>

namespace NorvaleSim {
class Recorder;
}

// An emulated recorder for every recorder and supervision camera of the platform's
// data that runs in the demo, with the credentials, channels and recordings it holds.
class RecorderFarm : public DeviceFarm
{
public:
    RecorderFarm();
    ~RecorderFarm() override;

    // Brings up the backend's devices and returns the ids now served. One that cannot
    // listen (its address taken) is named in `failures` by id, address and port, and left
    // out; the others still start.
    QStringList start(BackendService &backend, QStringList *failures);
    // Key pictures every `seconds` only, a new viewer waiting for the next (see
    // NorvaleSim::StreamFormat); for recorders started afterwards.
    void setKeyFrameSeconds(int seconds) { m_keyFrameSeconds = seconds; }
    // Every device the farm would serve but does not, `served` aside, is marked silent
    // with the backend: the program reads it offline, never online.
    static void silenceUnserved(BackendService &backend, const QStringList &served);

    // The settings of the recorder of every device the farm serves, by id, as `start`
    // brings them up.
    static std::map<QString, NorvaleSim::RecorderConfig> configs(const QList<SimDevice> &devices);

    // The recorder serving a device id, for looking at what it has seen; null when the
    // farm does not serve that device.
    NorvaleSim::Recorder *recorder(const QString &deviceId) const;
    QStringList served() const override;
    bool serves(const QString &deviceId) const override { return recorder(deviceId) != nullptr; }

    // Faults of one recorder, false for a device the farm does not serve; after a drop,
    // logins stay valid.
    bool setListening(const QString &deviceId, bool listening) override;
    bool isListening(const QString &deviceId) const override;
    bool dropConnections(const QString &deviceId) override;
    // Stalled, it accepts connections and answers nothing (requests are held, streams
    // stand still) until it answers again; held requests are then served.
    bool setStalled(const QString &deviceId, bool stalled);
    bool isStalled(const QString &deviceId) const;
    // Logins the recorder holds.
    int sessions(const QString &deviceId) const;

private:
    std::map<QString, std::unique_ptr<NorvaleSim::Recorder>> m_recorders;
    QStringList m_stopped;
    QStringList m_stalled;
    int m_keyFrameSeconds = 0;
};
