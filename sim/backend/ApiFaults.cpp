/*
 * Makes chosen API paths answer with a fault instead of their route, with faults kept per exact
 * URL path. install adds a FaultRule that matches a request only when its path has a fault and the
 * request lacks the relay header carrying this instance's token. answer then writes a 500
 * envelope, a cut-off body or an empty body. For a silent path it relays the request to m_origin
 * with the relay header and hands the reply to HeldAnswer to hold for the set seconds. The relayed
 * request reaches the real route, since FaultRule no longer matches it.
 */
#include "ApiFaults.h"

#include "ApiAnswer.h"
#include "HeldAnswer.h"
#include "HttpMethod.h"

#include <QHttpServerRouterRule>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <QUuid>

namespace {

// The header that lets the real answer of a held request past the faults.
constexpr char kRelayHeader[] = "x-norvale-relay";

// One table serves both directions: fault looks a kind up by name, and nameOf turns a kind back
// into its name. So the names accepted on the command line are the ones describe reports.
const std::pair<ApiFaults::Kind, const char *> kNames[] = {
    {ApiFaults::Kind::ServerError, "500"},
    {ApiFaults::Kind::Malformed, "malformed"},
    {ApiFaults::Kind::Empty, "empty"},
    {ApiFaults::Kind::Silent, "silent"},
};

} // namespace

// Matches exactly the requests that meet a fault; every other request falls through to
// the routes after it.
class FaultRule : public QHttpServerRouterRule
{
public:
    // The "/" pattern does not decide the match, because matches is overridden to ask the faults
    // alone, for any known method.
    FaultRule(const ApiFaults *faults, RouterHandler handler)
        : QHttpServerRouterRule(QStringLiteral("/"), QHttpServerRequest::Method::AnyKnown, std::move(handler)),
          m_faults(faults)
    {
    }

protected:
    bool matches(const QHttpServerRequest &request, QRegularExpressionMatch *) const override
    {
        return m_faults->applies(request);
    }

private:
    const ApiFaults *m_faults;
};

// A new random UUID for each ApiFaults instance; hold sends it in the relay header.
ApiFaults::ApiFaults(QObject *parent)
    : QObject(parent), m_relayToken(QUuid::createUuid().toByteArray(QUuid::WithoutBraces))
{
}

// For "silent", the seconds text must be a whole number from 1 to kMaxSilentSeconds; for the other
// names, any seconds text is an error. For example, "silent" with "5" gives {Silent, 5}, "500"
// with "" gives {ServerError, 0}, and "empty" with "3" fails.
std::optional<ApiFaults::Fault> ApiFaults::fault(const QString &name, const QString &seconds, QString *error)
{
    const auto named = std::find_if(std::begin(kNames), std::end(kNames),
                                    [&](const auto &entry) { return name == QLatin1String(entry.second); });
    if (named == std::end(kNames)) {
        *error = QStringLiteral("unknown API fault \"%1\": 500, malformed, empty or silent").arg(name);
        return std::nullopt;
    }
    Fault fault{named->first, 0};
    if (fault.kind != Kind::Silent) {
        if (!seconds.isEmpty()) {
            *error = QStringLiteral("only a silent path takes seconds");
            return std::nullopt;
        }
        return fault;
    }
    bool ok = false;
    fault.seconds = seconds.toInt(&ok);
    if (!ok || fault.seconds < 1 || fault.seconds > kMaxSilentSeconds) {
        *error = QStringLiteral("a silent path needs its seconds, 1 to %1").arg(kMaxSilentSeconds);
        return std::nullopt;
    }
    return fault;
}

std::optional<std::pair<QString, ApiFaults::Fault>> ApiFaults::parse(const QString &text, QString *error)
{
    // The last '=' splits the path from the fault, so a path may hold '=' itself: "/a=b=500" gives
    // path "/a=b" and fault "500". No '=', an '=' at position 0, or a text not starting with '/'
    // is rejected.
    const qsizetype equals = text.lastIndexOf('=');
    if (equals <= 0 || !text.startsWith('/')) {
        *error = QStringLiteral("not PATH=FAULT: %1").arg(text);
        return std::nullopt;
    }
    const QString value = text.mid(equals + 1);
    // Without a colon, left(-1) yields the whole value and the seconds text is empty; "silent:10"
    // splits into "silent" and "10".
    const qsizetype colon = value.indexOf(':');
    const auto found = fault(value.left(colon), colon < 0 ? QString() : value.mid(colon + 1), error);
    if (!found)
        return std::nullopt;
    return std::pair{text.left(equals), *found};
}

QString ApiFaults::nameOf(Kind kind)
{
    for (const auto &[named, name] : kNames) {
        if (named == kind)
            return QString::fromLatin1(name);
    }
    return {};
}

// Replaces any fault already set on the path; only the leading '/' is checked.
bool ApiFaults::set(const QString &path, Fault fault, QString *error)
{
    if (!path.startsWith('/')) {
        *error = QStringLiteral("not a path of the API: \"%1\"").arg(path);
        return false;
    }
    m_faults[path] = fault;
    return true;
}

// False when the path had no fault to lift.
bool ApiFaults::lift(const QString &path)
{
    return m_faults.erase(path) > 0;
}

QJsonArray ApiFaults::describe() const
{
    QJsonArray faults;
    for (const auto &[path, fault] : m_faults)
        faults.append(QJsonObject{{"path", path}, {"fault", nameOf(fault.kind)}, {"seconds", fault.seconds}});
    return faults;
}

// As FaultRule's comment says, other requests fall through to the routes after it, so a fault is
// caught here ahead of routes added later.
void ApiFaults::install(QHttpServer &server)
{
    server.route<FaultRule>(this, [this](const QHttpServerRequest &request, QHttpServerResponder &&responder) {
        answer(request, std::move(responder));
    });
}

bool ApiFaults::applies(const QHttpServerRequest &request) const
{
    // The match is on url().path() alone, so the query is ignored: "/api/x?id=1" meets a fault on
    // "/api/x", but "/api/x/" does not.
    return m_faults.count(request.url().path()) > 0 && request.value(kRelayHeader) != m_relayToken;
}

void ApiFaults::answer(const QHttpServerRequest &request, QHttpServerResponder &&responder)
{
    const auto found = m_faults.find(request.url().path());
    // A path with no fault writes nothing.
    if (found == m_faults.end())
        return;
    using Status = QHttpServerResponder::StatusCode;
    switch (found->second.kind) {
    case Kind::ServerError:
        responder.write(QJsonDocument(ApiAnswer::error(ApiAnswer::ServerError, QStringLiteral("服务器内部错误")))
                            .toJson(QJsonDocument::Compact),
                        "application/json", Status::InternalServerError);
        return;
    case Kind::Malformed:
        // An answer cut off in the middle of its rows.
        responder.write(QByteArray(R"({"success":true,"code":200,"info":"成功","data":{"rows":[{"nvrId":"N0)"),
                        "application/json", Status::Ok);
        return;
    case Kind::Empty:
        // An empty body with status 200.
        responder.write(QByteArray(), "application/json", Status::Ok);
        return;
    case Kind::Silent:
        hold(request, std::move(responder), found->second.seconds);
        return;
    }
}

void ApiFaults::hold(const QHttpServerRequest &request, QHttpServerResponder &&responder, int seconds)
{
    // Rebuilds the URL on m_origin with the request's path and its fully encoded query. It then
    // copies the headers, adds the relay token and sends the request with the same method and
    // body. HeldAnswer receives the responder, the reply and the seconds, with this as its parent.
    QUrl url(m_origin);
    url.setPath(request.url().path());
    url.setQuery(request.url().query(QUrl::FullyEncoded), QUrl::StrictMode);
    QNetworkRequest relay(url);
    for (const auto &[name, value] : request.headers()) {
        const QByteArray key = name.toLower();
        // Header names are compared lowercased. Host, Content-Length and Connection are left for
        // QNetworkAccessManager to set for the new request.
        if (key != "host" && key != "content-length" && key != "connection")
            relay.setRawHeader(name, value);
    }
    relay.setRawHeader(kRelayHeader, m_relayToken);
    QNetworkReply *reply = m_network.sendCustomRequest(relay, httpMethodName(request.method()).toLatin1(), request.body());
    new HeldAnswer(std::move(responder), reply, seconds, this);
}
