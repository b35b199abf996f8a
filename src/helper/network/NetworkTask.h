#pragma once

#include "helper/network/Network.h"
#include "helper/network/NetworkCache.h"
#include "helper/network/NetworkCaller.h"
#include "helper/network/NetworkParams.h"

#include <QNetworkRequest>

#include <memory>

class QNetworkAccessManager;
class QNetworkReply;

// What a request and a download share on their pool thread: the request line and
// headers, the access manager, waiting for a reply, the end log and the wrap-up.
class NetworkTask
{
public:
    NetworkTask(std::shared_ptr<NetworkCaller> caller, NetworkParams::Values values, Network::Settings settings);

protected:
    QString methodText() const { return NetworkParams::methodText(m_values.method); }
    static QString userAgent();
    QNetworkRequest baseRequest() const;
    std::unique_ptr<QNetworkAccessManager> createManager() const;
    int attempts() const;
    bool logEnabled() const;

    // Runs this thread's events until the reply is over; a cancellation aborts it.
    void waitFor(QNetworkAccessManager &manager, QNetworkReply *reply) const;
    static int statusOf(const QNetworkReply &reply);

    void printRequestEndLog(const QString &result) const;
    // The last thing of every request: the description goes, then `finish`.
    void finish() const;

    const std::shared_ptr<NetworkCaller> m_caller;
    const NetworkParams::Values m_values;
    const Network::Settings m_settings;
    const NetworkCache m_cache;
    const QString m_key;
};
