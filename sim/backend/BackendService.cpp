/*
 * Owns the backend's parts and starts them in order: the database file, the farm addresses, the
 * record queries, then the HTTP server on the configured address. stop tears them down in reverse.
 * The fault set is a plain member, so it outlives every restart.
 */
#include "BackendService.h"

#include "ApiServer.h"
#include "BackendDatabase.h"
#include "BackendLog.h"
#include "RecordQuery.h"

#include <QDir>
#include <QUrl>

BackendService::BackendService(QObject *parent) : QObject(parent) {}

BackendService::~BackendService()
{
    stop();
}

// The server goes first: no request may reach a closed database.
void BackendService::stop()
{
    m_api.reset();
    m_records.reset();
    m_database.reset();
    m_port = 0;
}

bool BackendService::start(const Config &config)
{
    // Any earlier run is torn down first, so start also serves as a restart.
    stop();
    m_config = config;
    m_database = std::make_unique<BackendDatabase>();
    // placeFarm runs on every start, after any seeding.
    if (!m_database->open(databaseFile(), config.freshDatabase) || !m_database->placeFarm(config.farmNetwork)) {
        m_error = m_database->lastError();
        return false;
    }
    m_records = std::make_unique<RecordQuery>(m_database->connection());
    m_api = std::make_unique<ApiServer>(*m_records, m_faults);
    // ApiServer installs the faults while it is built, before any request can arrive.
    m_port = m_api->listen(config.address, config.port);
    if (m_port == 0) {
        m_error = QStringLiteral("could not listen on %1:%2").arg(config.address.toString()).arg(config.port);
        qCWarning(lcBackend).noquote() << m_error;
        return false;
    }
    // Set only after listening, since baseUrl needs the bound port; with port 0 in the config,
    // that port is known only now.
    m_faults.setOrigin(baseUrl());
    qCInfo(lcBackend).noquote() << "backend listening at" << baseUrl() << "with data in" << databaseFile();
    return true;
}

QString BackendService::baseUrl() const
{
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    url.setHost(m_config.address.toString());
    url.setPort(m_port);
    return url.toString();
}

QString BackendService::databaseFile() const
{
    return QDir(m_config.dataFolder).filePath(QStringLiteral("platform.sqlite"));
}

QList<SimDevice> BackendService::devices()
{
    return m_database ? m_database->devices() : QList<SimDevice>();
}

bool BackendService::markSilent(const QString &deviceId)
{
    return m_database && m_database->markSilent(deviceId);
}

bool BackendService::markHeartbeat(const QString &deviceId, const QDateTime &at)
{
    return m_database && m_database->markHeartbeat(deviceId, at);
}

QList<DemoAccount> BackendService::demoAccounts()
{
    return DemoDataset::accounts();
}
