#pragma once

#include <QHttpServer>
#include <QJsonArray>
#include <QNetworkAccessManager>
#include <QObject>
#include <QString>

#include <map>
#include <optional>

// Faults of the API on demand, one per path: the path answers HTTP 500, a body that is
// not JSON, an empty body, or holds each answer for some seconds before giving the real
// one. Installed in front of every route of a server, so a fault applies to any path,
// known or not; requests to other paths go on as before.
class ApiFaults : public QObject
{
    Q_OBJECT
public:
    enum class Kind { ServerError, Malformed, Empty, Silent };
    struct Fault
    {
        Kind kind = Kind::ServerError;
        int seconds = 0; // how long a silent path holds each answer
    };

    static constexpr int kMaxSilentSeconds = 3600;

    explicit ApiFaults(QObject *parent = nullptr);

    // A fault from its name ("500", "malformed", "empty", "silent") and the seconds a
    // silent one holds; nullopt with the reason in `error` when they do not make one.
    static std::optional<Fault> fault(const QString &name, const QString &seconds, QString *error);
    // "PATH=KIND" or "PATH=silent:SECONDS", as given on a command line.
    static std::optional<std::pair<QString, Fault>> parse(const QString &text, QString *error);
    static QString nameOf(Kind kind);

    // False (with the reason) for a path that does not start with "/".
    bool set(const QString &path, Fault fault, QString *error);
    // False when the path had no fault.
    bool lift(const QString &path);
    // Every fault now set: [{"path", "fault", "seconds"}].
    QJsonArray describe() const;

    // Puts the faults in front of every route of `server`; call before adding routes.
    void install(QHttpServer &server);
    // Where the server listens, for fetching the real answer of a held request.
    void setOrigin(const QString &baseUrl) { m_origin = baseUrl; }

private:
    bool applies(const QHttpServerRequest &request) const;
    void answer(const QHttpServerRequest &request, QHttpServerResponder &&responder);
    void hold(const QHttpServerRequest &request, QHttpServerResponder &&responder, int seconds);

    std::map<QString, Fault> m_faults;
    QString m_origin;
    const QByteArray m_relayToken;
    QNetworkAccessManager m_network;

    friend class FaultRule;
};
