#pragma once

#include <QJsonObject>
#include <QString>

class QNetworkAccessManager;
class QProcess;

// A norvale-sim that a benchmark started: where its API listens, once it says so, and a
// login there.
namespace SimClient {

// Empty when the process printed no API address within ten seconds of quiet.
QString waitForBaseUrl(QProcess &sim);

// The login answer's `data` for a demo account (all share the demo password); empty
// when the login failed.
QJsonObject login(QNetworkAccessManager &network, const QString &baseUrl, const QString &account);

} // namespace SimClient
