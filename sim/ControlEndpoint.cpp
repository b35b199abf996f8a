/*
 * Serves an HTTP control API on the loopback interface that reads and changes the faults of the
 * running emulation: recorder and RTSP camera listening, dropped connections, recorder stalls,
 * backend API faults and a silent voice service. addRoutes binds every path at construction; each
 * route runs its action through guarded, which first refuses any peer that is not this machine
 * with 403. Requests matching no route get 404 from a local peer and 403 from any other. Answers
 * are JSON objects built by done, which adds "ok": true, or refused, which sets "ok": false and
 * "error". A null farm answers 404 for any of its ids and shows an empty state.
 */
#include "ControlEndpoint.h"

#include "BackendService.h"
#include "DeviceFarm.h"
#include "HttpMethod.h"
#include "RecorderFarm.h"
#include "VoiceService.h"

#include <QHttpServerResponder>
#include <QJsonArray>
#include <QJsonDocument>
#include <QUrlQuery>

namespace {

using Method = QHttpServerRequest::Method;
using Status = QHttpServerResponder::StatusCode;

// The only voice fault accepted, and the value state reports while it is set.
const QString kCloseSilently = QStringLiteral("close-silently");

// Sets "ok" to true over whatever fields the caller passed, replacing any "ok" already there.
QHttpServerResponse done(QJsonObject fields = {})
{
    fields.insert(QStringLiteral("ok"), true);
    return QHttpServerResponse(fields);
}

QHttpServerResponse refused(Status status, const QString &why)
{
    return QHttpServerResponse(QJsonObject{{"ok", false}, {"error", why}}, status);
}

} // namespace

ControlEndpoint::ControlEndpoint(BackendService &backend, RecorderFarm *recorders, DeviceFarm *rtspCameras,
                                 VoiceService &voice, QObject *parent)
    : QObject(parent), m_backend(backend), m_recorders(recorders), m_rtspCameras(rtspCameras), m_voice(voice)
{
    addRoutes();
}

// Binds to loopback only.
quint16 ControlEndpoint::listen(quint16 port)
{
    return m_server.listen(QHostAddress::LocalHost, port);
}

bool ControlEndpoint::isLocalPeer(const QHostAddress &peer)
{
    bool mapped = false;
    const QHostAddress v4(peer.toIPv4Address(&mapped));
    return peer.isLoopback() || (mapped && v4.isLoopback());
}

void ControlEndpoint::addRoutes()
{
    // GET /control answers with the whole state; the write routes below take their parameters from
    // the path or from the query string.
    m_server.route("/control", Method::Get, [this](const QHttpServerRequest &request) {
        return guarded(request, [this] { return done(state()); });
    });
    m_server.route("/control/recorder/<arg>/<arg>", Method::Post,
                   [this](const QString &id, const QString &action, const QHttpServerRequest &request) {
                       return guarded(request, [&] { return recorder(id, action); });
                   });
    m_server.route("/control/rtsp/<arg>/<arg>", Method::Post,
                   [this](const QString &id, const QString &action, const QHttpServerRequest &request) {
                       return guarded(request, [&] { return device(m_rtspCameras, "rtsp camera", id, action); });
                   });
    // POST sets an API fault and DELETE lifts it; the path and fault are in the query.
    m_server.route("/control/api", Method::Post, [this](const QHttpServerRequest &request) {
        return guarded(request, [&] { return setApiFault(QUrlQuery(request.url())); });
    });
    m_server.route("/control/api", Method::Delete, [this](const QHttpServerRequest &request) {
        return guarded(request, [&] { return liftApiFault(QUrlQuery(request.url())); });
    });
    m_server.route("/control/voice", Method::Post, [this](const QHttpServerRequest &request) {
        return guarded(request, [&] { return setVoiceFault(QUrlQuery(request.url())); });
    });
    m_server.route("/control/voice", Method::Delete, [this](const QHttpServerRequest &request) {
        return guarded(request, [this] { return liftVoiceFault(); });
    });
    // This handler does not pass through guarded, so it checks the peer itself and names the
    // method and path only to a local peer.
    m_server.setMissingHandler([](const QHttpServerRequest &request, QHttpServerResponder &&responder) {
        const bool local = isLocalPeer(request.remoteAddress());
        const QString why = local ? QStringLiteral("unknown request: %1 %2")
                                        .arg(httpMethodName(request.method()), request.url().path())
                                  : QStringLiteral("only this machine may control the platform");
        responder.write(QJsonDocument(QJsonObject{{"ok", false}, {"error", why}}).toJson(QJsonDocument::Compact),
                        "application/json", local ? Status::NotFound : Status::Forbidden);
    });
}

// Every route's action runs only after the peer passes the loopback check.
QHttpServerResponse ControlEndpoint::guarded(const QHttpServerRequest &request, const Action &action) const
{
    if (!isLocalPeer(request.remoteAddress()))
        return refused(Status::Forbidden, QStringLiteral("only this machine may control the platform"));
    return action();
}

// "start" and "stop" switch listening and "drop" cuts connections; an unknown id or action is 404,
// and an action the farm cannot apply is 409, for instance restarting on an address that was taken
// meanwhile.
QHttpServerResponse ControlEndpoint::device(DeviceFarm *farm, const QString &kind, const QString &id,
                                            const QString &action)
{
    if (!farm || !farm->serves(id))
        return refused(Status::NotFound, QStringLiteral("no %1 %2 in the farm").arg(kind, id));
    bool applied = false;
    if (action == QLatin1String("stop") || action == QLatin1String("start"))
        applied = farm->setListening(id, action == QLatin1String("start"));
    else if (action == QLatin1String("drop"))
        applied = farm->dropConnections(id);
    else
        return refused(Status::NotFound, QStringLiteral("unknown %1 action \"%2\": stop, start or drop").arg(kind, action));
    if (!applied)
        return refused(Status::Conflict, QStringLiteral("%1 %2 could not listen again").arg(kind, id));
    // The id is keyed "recorder" only for that kind and "rtspCamera" for any other.
    return done({{kind == QLatin1String("recorder") ? "recorder" : "rtspCamera", id}, {"listening", farm->isListening(id)}});
}

// Maps each served id to "listening" or "stopped"; a null farm gives an empty object.
QJsonObject ControlEndpoint::states(const DeviceFarm *farm)
{
    QJsonObject found;
    if (farm) {
        for (const QString &id : farm->served())
            found.insert(id, farm->isListening(id) ? QStringLiteral("listening") : QStringLiteral("stopped"));
    }
    return found;
}

// Only "stall" and "answer" are handled here, every other action going to device; "answer" clears
// the stall, "stall" sets it.
QHttpServerResponse ControlEndpoint::recorder(const QString &id, const QString &action)
{
    const bool stall = action == QLatin1String("stall");
    if (!stall && action != QLatin1String("answer"))
        return device(m_recorders, QStringLiteral("recorder"), id, action);
    if (!m_recorders || !m_recorders->serves(id))
        return refused(Status::NotFound, QStringLiteral("no recorder %1 in the farm").arg(id));
    m_recorders->setStalled(id, stall);
    return done({{"recorder", id}, {"listening", m_recorders->isListening(id)}, {"stalled", m_recorders->isStalled(id)}});
}

// The path is fully decoded; the fault is parsed from "fault" and "seconds", and a failure of
// parsing or of setting answers 400 with the error text it filled in.
QHttpServerResponse ControlEndpoint::setApiFault(const QUrlQuery &query)
{
    const QString path = query.queryItemValue(QStringLiteral("path"), QUrl::FullyDecoded);
    QString error;
    const auto fault = ApiFaults::fault(query.queryItemValue(QStringLiteral("fault")),
                                        query.queryItemValue(QStringLiteral("seconds")), &error);
    if (!fault || !m_backend.apiFaults().set(path, *fault, &error))
        return refused(Status::BadRequest, error);
    return done({{"api", m_backend.apiFaults().describe()}});
}

QHttpServerResponse ControlEndpoint::liftApiFault(const QUrlQuery &query)
{
    const QString path = query.queryItemValue(QStringLiteral("path"), QUrl::FullyDecoded);
    // Lifting a path that has no fault is 404.
    if (!m_backend.apiFaults().lift(path))
        return refused(Status::NotFound, QStringLiteral("no fault on \"%1\"").arg(path));
    return done({{"api", m_backend.apiFaults().describe()}});
}

QHttpServerResponse ControlEndpoint::setVoiceFault(const QUrlQuery &query)
{
    const QString fault = query.queryItemValue(QStringLiteral("fault"));
    // Any other fault name, an empty one included, is 400.
    if (fault != kCloseSilently)
        return refused(Status::BadRequest, QStringLiteral("unknown voice fault \"%1\": close-silently").arg(fault));
    m_voice.setCloseSilently(true);
    return done({{"voice", kCloseSilently}});
}

QHttpServerResponse ControlEndpoint::liftVoiceFault()
{
    m_voice.setCloseSilently(false);
    return done({{"voice", QStringLiteral("answers")}});
}

// Collects each recorder's stall and login count, both farms' listening states, the backend's API
// faults and the voice mode in one object.
QJsonObject ControlEndpoint::state() const
{
    QJsonArray stalled;
    QJsonObject sessions;
    if (m_recorders) {
        for (const QString &id : m_recorders->served()) {
            if (m_recorders->isStalled(id))
                stalled.append(id);
            sessions.insert(id, m_recorders->sessions(id));
        }
    }
    return {{"recorders", states(m_recorders)},
            {"rtspCameras", states(m_rtspCameras)},
            {"stalled", stalled},
            {"sessions", sessions},
            {"api", m_backend.apiFaults().describe()},
            {"voice", m_voice.closesSilently() ? kCloseSilently : QStringLiteral("answers")}};
}
