/*
 * Drives a simulator process: reads its output for the backend API address, then logs a demo
 * account in over HTTP. Both calls block, the second in a local event loop until the reply
 * finishes.
 */
#include "SimClient.h"

#include <QCryptographicHash>
#include <QEventLoop>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QRegularExpression>

namespace SimClient {

QString waitForBaseUrl(QProcess &sim)
{
    static const QRegularExpression pattern(QStringLiteral("backend API\\s+(http://\\S+)"));
    QString seen;
    // Output piles up across reads because the address line may arrive split; ten seconds without
    // new output ends the wait.
    while (sim.waitForReadyRead(10000)) {
        seen += QString::fromUtf8(sim.readAllStandardOutput());
        const auto match = pattern.match(seen);
        if (match.hasMatch())
            return match.captured(1);
    }
    return {};
}

QJsonObject login(QNetworkAccessManager &network, const QString &baseUrl, const QString &account)
{
    QNetworkRequest request(QUrl(baseUrl + "/login"));
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    const QByteArray md5 = QCryptographicHash::hash("123456", QCryptographicHash::Md5).toHex();
    const QJsonObject body{{"account", account}, {"password", QString::fromLatin1(md5)}};
    QNetworkReply *reply = network.post(request, QJsonDocument(body).toJson());
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
    reply->deleteLater();
    // A failed request or a body that is not JSON gives an empty object.
    return QJsonDocument::fromJson(reply->readAll()).object().value("data").toObject();
}

} // namespace SimClient
