/*
 * Builds the platform's HTTP routes on one QHttpServer and answers each with a JSON object. The
 * fault layer is installed before any route. Then come the login, version, organization, paged,
 * list, entity and demo site routes, and a missing handler closes the set. Every route except
 * login passes through authorized, which turns the request's token headers into a Caller via
 * RecordQuery and hands that caller to the route's handler. RecordQuery builds the actual answer.
 */
#include "ApiServer.h"

#include "ApiAnswer.h"
#include "DemoSite.h"
#include "HttpMethod.h"

#include <QHttpServerResponder>
#include <QJsonDocument>

namespace {

using Kind = ListSource::Kind;

// Pairs a GET path with the record kind whose page it serves; the path is a string literal and is
// never owned.
struct PagedRoute
{
    const char *path;
    Kind kind;
};

// Two paths, the channel page and the loop channel page, serve the same kind, so they answer
// alike.
const PagedRoute kPagedRoutes[] = {
    {"/device/page", Kind::Devices},         {"/device/channel/page", Kind::DeviceChannels},
    {"/channel/page", Kind::Channels},       {"/loopchannel/page", Kind::Channels},
    {"/orgcamera/page", Kind::OrgCameras},   {"/sound/page", Kind::SoundBoxes},
};

// Both "Token" and "token" arrive (the program sends each); any one that names a
// session is enough.
QStringList tokensOf(const QHttpServerRequest &request)
{
    QStringList tokens;
    for (const auto &header : request.headers()) {
        // Header names match without regard to case and values are trimmed. A header that is blank
        // after trimming is skipped, so an empty Token next to a real token does not count.
        if (header.first.compare("token", Qt::CaseInsensitive) == 0 && !header.second.trimmed().isEmpty())
            tokens.append(QString::fromUtf8(header.second.trimmed()));
    }
    return tokens;
}

} // namespace

ApiServer::ApiServer(RecordQuery &records, ApiFaults &faults, QObject *parent)
    : QObject(parent), m_records(records)
{
    // First, so a path with a fault meets it before its route.
    faults.install(m_server);
    // Login is the only route here without the token check, since it is how a token is obtained;
    // RecordQuery gets the raw body.
    m_server.route("/login", QHttpServerRequest::Method::Post,
                   [this](const QHttpServerRequest &request) { return m_records.login(request.body()); });
    m_server.route("/update", QHttpServerRequest::Method::Get, [this](const QHttpServerRequest &request) {
        return authorized(request, [this](const Caller &) { return m_records.version(); });
    });
    m_server.route("/organize/list/province", QHttpServerRequest::Method::Get,
                   [this](const QHttpServerRequest &request) {
                       return authorized(request, [this](const Caller &caller) { return m_records.provinces(caller); });
                   });
    m_server.route("/organize/list/child", QHttpServerRequest::Method::Get, [this](const QHttpServerRequest &request) {
        // The inner lambda captures request by reference, which holds because authorized calls it
        // before returning.
        return authorized(request, [&](const Caller &caller) { return m_records.children(request.query(), caller); });
    });
    addListRoutes();
    addEntityRoute(QStringLiteral("/device/entity"), [this](const QString &id, const Caller &caller) {
        return m_records.entity(Kind::Devices, id, caller);
    });
    addEntityRoute(QStringLiteral("/channel/entity"), [this](const QString &id, const Caller &caller) {
        return m_records.entity(Kind::Channels, id, caller);
    });
    addEntityRoute(QStringLiteral("/orgcamera/entity"), [this](const QString &id, const Caller &caller) {
        return m_records.entity(Kind::OrgCameras, id, caller);
    });
    addEntityRoute(QStringLiteral("/sound/entity"), [this](const QString &id, const Caller &caller) {
        return m_records.entity(Kind::SoundBoxes, id, caller);
    });
    addEntityRoute(QStringLiteral("/sound/camera"), [this](const QString &id, const Caller &caller) {
        return m_records.soundOfCamera(id, caller);
    });
    DemoSite::addRoutes(m_server);
    // Any method and path that no route matched gets a JSON error envelope with status 404 naming
    // both, instead of the server's default answer.
    m_server.setMissingHandler([](const QHttpServerRequest &request, QHttpServerResponder &&responder) {
        const QString info = QStringLiteral("不支持的请求: %1 %2").arg(httpMethodName(request.method()), request.url().path());
        responder.write(QJsonDocument(ApiAnswer::error(ApiAnswer::NotFound, info)).toJson(QJsonDocument::Compact),
                        "application/json", QHttpServerResponder::StatusCode::NotFound);
    });
}

quint16 ApiServer::listen(const QHostAddress &address, quint16 port)
{
    // QHttpServer::listen returns the bound port or 0 on failure, and start relies on that 0. With
    // port 0 the system picks a free port.
    return m_server.listen(address, port);
}

void ApiServer::addListRoutes()
{
    // kind is copied into each lambda so every route keeps its own kind after the loop moves on.
    for (const PagedRoute &route : kPagedRoutes) {
        const Kind kind = route.kind;
        m_server.route(route.path, QHttpServerRequest::Method::Get, [this, kind](const QHttpServerRequest &request) {
            return authorized(request,
                              [&](const Caller &caller) { return m_records.page(kind, request.query(), caller); });
        });
    }
    m_server.route("/device/channel/list", QHttpServerRequest::Method::Get, [this](const QHttpServerRequest &request) {
        return authorized(request, [&](const Caller &caller) {
            return m_records.list(Kind::DeviceChannels, request.query(), caller, true);
        });
    });
    m_server.route("/enterprise/list", QHttpServerRequest::Method::Get, [this](const QHttpServerRequest &request) {
        return authorized(request, [&](const Caller &caller) {
            return m_records.list(Kind::Enterprises, request.query(), caller, false);
        });
    });
}

void ApiServer::addEntityRoute(const QString &path, const EntityHandler &handler)
{
    // The <arg> placeholder hands the last path segment to the lambda as id, so
    // /device/entity/N001 calls the handler with N001.
    m_server.route(path + QStringLiteral("/<arg>"), QHttpServerRequest::Method::Get,
                   [this, handler](const QString &id, const QHttpServerRequest &request) {
                       return authorized(request, [&](const Caller &caller) { return handler(id, caller); });
                   });
    // Without an id (or with an empty last segment) the answer names what is missing.
    for (const QString &bare : {path, path + '/'}) {
        m_server.route(bare, QHttpServerRequest::Method::Get, [this, handler](const QHttpServerRequest &request) {
            return authorized(request, [&](const Caller &caller) { return handler(QString(), caller); });
        });
    }
}

// Answers Unauthorized with one message when no token header is present and another when no token
// names a live session. Only then does the handler run.
QJsonObject ApiServer::authorized(const QHttpServerRequest &request, const Handler &handler)
{
    const QStringList tokens = tokensOf(request);
    if (tokens.isEmpty())
        return ApiAnswer::error(ApiAnswer::Unauthorized, QStringLiteral("缺少令牌，请先登录"));
    const auto caller = m_records.caller(tokens);
    if (!caller)
        return ApiAnswer::error(ApiAnswer::Unauthorized, QStringLiteral("令牌无效或已过期，请重新登录"));
    return handler(*caller);
}
