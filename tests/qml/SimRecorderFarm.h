#pragma once

#include "Recorder.h"
#include "RecorderFarm.h"
#include "RtspCamera.h"
#include "RtspCameraFarm.h"
#include "SimBackend.h"

#include <QObject>
#include <QPointer>
#include <QVariantList>

// The emulated recorders of a SimBackend's demo devices, in-process, so a document can
// watch their live video and the test can see what reached them (viewers, PTZ, replay commands).
class SimRecorderFarm : public QObject
{
    Q_OBJECT
    Q_PROPERTY(SimBackend *backend READ backend WRITE setBackend NOTIFY backendChanged)
public:
    using QObject::QObject;

    SimBackend *backend() const { return m_backend; }
    void setBackend(SimBackend *backend)
    {
        if (m_backend == backend)
            return;
        m_backend = backend;
        emit backendChanged();
    }

    // The ids of the devices now served; those that could not listen are left out.
    Q_INVOKABLE QStringList start()
    {
        if (!m_backend || !m_served.isEmpty())
            return m_served;
        QStringList failures;
        m_served = m_farm.start(m_backend->service(), &failures);
        if (!failures.isEmpty())
            qWarning("recorders not started: %s", qPrintable(failures.join(QStringLiteral(", "))));
        return m_served;
    }

    // The RTSP cameras of the demo devices (supervision cameras, the third make's
    // recorder): the ids now served.
    Q_INVOKABLE QStringList startRtsp()
    {
        if (!m_backend || !m_rtspServed.isEmpty())
            return m_rtspServed;
        QStringList failures;
        m_rtspServed = m_rtsp.start(m_backend->service().devices(), &failures);
        if (!failures.isEmpty())
            qWarning("RTSP cameras not started: %s", qPrintable(failures.join(QStringLiteral(", "))));
        return m_rtspServed;
    }

    // The addresses a served camera publishes, with the user and password it lets in.
    Q_INVOKABLE QStringList rtspAddresses(const QString &deviceId) const { return m_rtsp.addresses(deviceId); }

    Q_INVOKABLE int rtspViewers(const QString &deviceId) const
    {
        NorvaleSim::RtspCamera *camera = m_rtsp.camera(deviceId);
        return camera ? camera->viewers() : -1;
    }

    Q_INVOKABLE int liveViewers(const QString &deviceId) const
    {
        const NorvaleSim::Recorder *recorder = m_farm.recorder(deviceId);
        return recorder ? recorder->liveViewers() : -1;
    }

    Q_INVOKABLE int sessions(const QString &deviceId) const
    {
        const NorvaleSim::Recorder *recorder = m_farm.recorder(deviceId);
        return recorder ? recorder->sessions() : -1;
    }

    Q_INVOKABLE int playbackViewers(const QString &deviceId) const
    {
        const NorvaleSim::Recorder *recorder = m_farm.recorder(deviceId);
        return recorder ? recorder->playbackViewers() : -1;
    }

    // Every replay command the device received (pause, resume, speed=level, ...), oldest first.
    Q_INVOKABLE QStringList playbackControls(const QString &deviceId) const
    {
        QStringList controls;
        if (const NorvaleSim::Recorder *recorder = m_farm.recorder(deviceId)) {
            for (const std::string &control : recorder->playbackControls())
                controls.append(QString::fromStdString(control));
        }
        return controls;
    }

    // The faults of norvale-sim's control endpoint: stop and start listening, drop every
    // connection. False for a device the farm does not serve.
    Q_INVOKABLE bool setListening(const QString &deviceId, bool listening)
    {
        return m_farm.setListening(deviceId, listening);
    }

    Q_INVOKABLE bool dropConnections(const QString &deviceId) { return m_farm.dropConnections(deviceId); }

    // A stalled recorder holds every reply and stream, with the connections kept open.
    Q_INVOKABLE void setStalled(const QString &deviceId, bool stalled)
    {
        if (NorvaleSim::Recorder *recorder = m_farm.recorder(deviceId))
            recorder->setStalled(stalled);
    }

    // A recorder that holds every search for recordings unanswered, while it streams.
    Q_INVOKABLE void setSearchUnanswered(const QString &deviceId, bool unanswered)
    {
        if (NorvaleSim::Recorder *recorder = m_farm.recorder(deviceId))
            recorder->setSearchUnanswered(unanswered);
    }

    Q_INVOKABLE int searchesAnswered(const QString &deviceId) const
    {
        const NorvaleSim::Recorder *recorder = m_farm.recorder(deviceId);
        return recorder ? recorder->searchesAnswered() : -1;
    }

    // Every PTZ command the device received, oldest first, in both vendors' forms.
    Q_INVOKABLE QVariantList ptzCommands(const QString &deviceId) const
    {
        QVariantList commands;
        const NorvaleSim::Recorder *recorder = m_farm.recorder(deviceId);
        if (!recorder)
            return commands;
        for (const NorvaleSim::PtzCommand &command : recorder->ptzCommands()) {
            commands.append(QVariantMap{{"channel", command.channel}, {"command", command.command},
                                        {"stop", command.stop}, {"speed", command.speed},
                                        {"param1", command.param1}, {"param2", command.param2}});
        }
        return commands;
    }

Q_SIGNALS:
    void backendChanged();

private:
    QPointer<SimBackend> m_backend;
    RecorderFarm m_farm;
    QStringList m_served;
    RtspCameraFarm m_rtsp;
    QStringList m_rtspServed;
};
