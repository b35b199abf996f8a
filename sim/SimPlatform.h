#pragma once

#include "BackendService.h"
#include "ControlEndpoint.h"
#include "HeartbeatPulse.h"
#include "RecorderFarm.h"
#include "RtspCameraFarm.h"
#include "SimOptions.h"
#include "VoiceService.h"

#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QTextStream>

#include <memory>

// The whole simulated platform in one process. Each part starts in `start` and
// contributes its lines to the banner and its keys to the program's settings.
class SimPlatform : public QObject
{
    Q_OBJECT
public:
    explicit SimPlatform(QObject *parent = nullptr);

    bool start(const SimOptions &options);
    QString lastError() const { return m_error; }
    QString banner();

private:
    // Keys of the program's settings file (Norvale.ini) that point it at this platform.
    QList<QPair<QString, QString>> settingsKeys() const;
    QStringList beatingDeviceIds(const QStringList &served);
    void silenceUnservedRtspCameras(const QStringList &served);
    bool writeProgramSettings(const QString &file);
    bool startFarm(const SimOptions &options);
    bool applyFaults(const SimOptions &options);
    bool startControl(int port);
    QString farmState(const SimDevice &device) const;
    void writeRtspCameras(QTextStream &out) const;

    BackendService m_backend;
    VoiceService m_voice;
    RecorderFarm m_farm;
    bool m_farmRuns = false;
    QStringList m_farmFailures;
    RtspCameraFarm m_rtsp;
    QStringList m_rtspFailures;
    std::unique_ptr<ControlEndpoint> m_control;
    quint16 m_controlPort = 0;
    HeartbeatPulse m_pulse;
    QString m_error;
};
