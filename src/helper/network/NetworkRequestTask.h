#pragma once

#include "helper/network/NetworkTask.h"

class QHttpMultiPart;

// One request on its pool thread: cache look-ups, the attempts, and their outcome.
class NetworkRequestTask : public NetworkTask
{
public:
    using NetworkTask::NetworkTask;

    void run();

private:
    struct Body
    {
        QString contentType;
        QByteArray content;
    };

    // True when a stored answer stands in for the request and nothing is sent.
    bool answeredFromCache() const;
    // False when the application went away and nothing more may be emitted.
    bool attempt();
    std::unique_ptr<QNetworkReply> send(QNetworkAccessManager &manager, QString *error) const;
    Body plainBody() const;
    std::unique_ptr<QHttpMultiPart> multipart(QString *error) const;
    QString resultOf(QNetworkReply &reply) const;

    void succeed(const QString &result) const;
    void fail(int status, const QString &errorString, const QString &result) const;
    void printRequestStartLog(const QNetworkRequest &request) const;
};
