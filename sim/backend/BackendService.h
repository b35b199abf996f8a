#pragma once

#include "ApiFaults.h"
#include "DemoDataset.h"
#include "SimDevice.h"

#include <QDateTime>
#include <QHostAddress>
#include <QObject>
#include <QString>

#include <memory>

class ApiServer;
class BackendDatabase;
class RecordQuery;

// The platform's backend as one object: its database in a data folder and its HTTP
// API on one address. A recorder farm lists the devices it should bring up from
// `devices()` and reports them alive through `markHeartbeat`.
class BackendService : public QObject
{
    Q_OBJECT
public:
    struct Config
    {
        QString dataFolder;
        bool freshDatabase = false;
        QHostAddress address = QHostAddress::LocalHost;
        quint16 port = 0; // 0: any free port
        // The first three parts of the recorders' and supervision cameras' addresses;
        // their last part stays. Two platforms on one machine each take their own.
        QString farmNetwork = QString::fromLatin1(kDefaultFarmNetwork);
    };

    static constexpr char kDefaultFarmNetwork[] = "127.0.0";

    explicit BackendService(QObject *parent = nullptr);
    ~BackendService() override;

    bool start(const Config &config);
    QString lastError() const { return m_error; }
    quint16 port() const { return m_port; }
    QString baseUrl() const;
    QString databaseFile() const;

    QList<SimDevice> devices();
    bool markHeartbeat(const QString &deviceId, const QDateTime &at = QDateTime::currentDateTime());
    // A device nothing answers for in this run: it reads offline, never heard from.
    bool markSilent(const QString &deviceId);
    // Kept across restarts of the service; they apply from the next request on.
    ApiFaults &apiFaults() { return m_faults; }
    static QList<DemoAccount> demoAccounts();

private:
    void stop();

    ApiFaults m_faults;
    std::unique_ptr<BackendDatabase> m_database;
    std::unique_ptr<RecordQuery> m_records;
    std::unique_ptr<ApiServer> m_api;
    Config m_config;
    quint16 m_port = 0;
    QString m_error;
};
