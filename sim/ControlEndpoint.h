#pragma once

#include <QHostAddress>
#include <QHttpServer>
#include <QHttpServerResponse>
#include <QJsonObject>
#include <QObject>

#include <functional>

class BackendService;
class RecorderFarm;
class VoiceService;

// Faults of a running platform, set and lifted over HTTP on 127.0.0.1 only; every peer
// that is not this machine is refused as well. Each answer is a JSON object with "ok"
// and, on refusal, "error".
class ControlEndpoint : public QObject
{
    Q_OBJECT
public:
    // `farm` is null when the platform runs without one.
    ControlEndpoint(BackendService &backend, RecorderFarm *farm, VoiceService &voice, QObject *parent = nullptr);

    // The bound port, or 0 when it cannot be had.
    quint16 listen(quint16 port);
    static bool isLocalPeer(const QHostAddress &peer);

private:
    using Action = std::function<QHttpServerResponse()>;

    void addRoutes();
    QHttpServerResponse guarded(const QHttpServerRequest &request, const Action &action) const;
    QHttpServerResponse recorder(const QString &id, const QString &action);
    QHttpServerResponse setApiFault(const QUrlQuery &query);
    QHttpServerResponse liftApiFault(const QUrlQuery &query);
    QHttpServerResponse setVoiceFault(const QUrlQuery &query);
    QHttpServerResponse liftVoiceFault();
    QJsonObject state() const;

    BackendService &m_backend;
    RecorderFarm *m_farm;
    VoiceService &m_voice;
    QHttpServer m_server;
};
