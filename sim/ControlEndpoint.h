#pragma once

#include <QHostAddress>
#include <QHttpServer>
#include <QHttpServerResponse>
#include <QJsonObject>
#include <QObject>

#include <functional>

class BackendService;
class DeviceFarm;
class RecorderFarm;
class VoiceService;

// Faults of a running platform, set and lifted over HTTP on 127.0.0.1 only; every peer
// that is not this machine is refused as well. Each answer is a JSON object with "ok"
// and, on refusal, "error".
class ControlEndpoint : public QObject
{
    Q_OBJECT
public:
    // The farms are null when the platform runs without them.
    ControlEndpoint(BackendService &backend, RecorderFarm *recorders, DeviceFarm *rtspCameras, VoiceService &voice,
                    QObject *parent = nullptr);

    // The bound port, or 0 when it cannot be had.
    quint16 listen(quint16 port);
    static bool isLocalPeer(const QHostAddress &peer);

private:
    using Action = std::function<QHttpServerResponse()>;

    void addRoutes();
    QHttpServerResponse guarded(const QHttpServerRequest &request, const Action &action) const;
    static QHttpServerResponse device(DeviceFarm *farm, const QString &kind, const QString &id, const QString &action);
    // A recorder's faults: those of every device, and stalling.
    QHttpServerResponse recorder(const QString &id, const QString &action);
    static QJsonObject states(const DeviceFarm *farm);
    QHttpServerResponse setApiFault(const QUrlQuery &query);
    QHttpServerResponse liftApiFault(const QUrlQuery &query);
    QHttpServerResponse setVoiceFault(const QUrlQuery &query);
    QHttpServerResponse liftVoiceFault();
    QJsonObject state() const;

    BackendService &m_backend;
    RecorderFarm *m_recorders;
    DeviceFarm *m_rtspCameras;
    VoiceService &m_voice;
    QHttpServer m_server;
};
