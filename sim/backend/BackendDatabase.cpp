/*
 * Opens the SQLite file through Qt SQL and recreates it when asked or when its stored data version
 * differs. It creates every table and index that is absent and seeds the demo dataset into an
 * empty database. open must succeed before any other call, since every query runs on m_db. After
 * that, devices reads recorders with their channels, then supervision cameras and sound boxes. The
 * heartbeat calls write lastHeart in whichever device table holds the id, and placeFarm rewrites
 * loopback addresses into another network. Failures go through fail, which keeps the message for
 * lastError.
 */
#include "BackendDatabase.h"

#include "BackendLog.h"
#include "DemoDataset.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

namespace {

// Every statement uses IF NOT EXISTS, so running the list on an existing database changes nothing.
// createSchema runs them in order and stops at the first error.
const char *const kSchema[] = {
    "CREATE TABLE IF NOT EXISTS organize (orgId TEXT PRIMARY KEY, orgName TEXT NOT NULL, parentId TEXT, "
    "layer INTEGER NOT NULL, path TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS users (userId TEXT PRIMARY KEY, code TEXT, account TEXT NOT NULL UNIQUE, "
    "mobile TEXT, passwordMd5 TEXT NOT NULL, userName TEXT, organizeId TEXT NOT NULL, departmentId TEXT, "
    "objectId TEXT, isSystem INTEGER NOT NULL DEFAULT 0)",
    "CREATE TABLE IF NOT EXISTS session (token TEXT PRIMARY KEY, userId TEXT NOT NULL, createdAt INTEGER NOT NULL)",
    "CREATE TABLE IF NOT EXISTS enterprise (id TEXT PRIMARY KEY, code TEXT NOT NULL, name TEXT NOT NULL, "
    "category TEXT NOT NULL, organizeId TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS nvr (nvrId TEXT PRIMARY KEY, enterpriseId TEXT NOT NULL, name TEXT, sn TEXT, "
    "ip TEXT, port INTEGER, rtspPort INTEGER, nvrType INTEGER, username TEXT, password TEXT, devicePassword TEXT, "
    "lastHeart INTEGER, heartTime INTEGER, createUserName TEXT, createDate TEXT, loginMessage TEXT, "
    "running INTEGER NOT NULL DEFAULT 0, recordingGap INTEGER NOT NULL DEFAULT 0)",
    "CREATE TABLE IF NOT EXISTS camera (cameraId TEXT PRIMARY KEY, nvrId TEXT NOT NULL, channel INTEGER NOT NULL, "
    "channelName TEXT NOT NULL, mainStream TEXT, subStream TEXT)",
    "CREATE TABLE IF NOT EXISTS orgcamera (cameraId TEXT PRIMARY KEY, organizeId TEXT NOT NULL, channel INTEGER, "
    "channelName TEXT, mainStream TEXT, subStream TEXT, ip TEXT, port INTEGER, rtspPort INTEGER, nvrType INTEGER, "
    "username TEXT, password TEXT, devicePassword TEXT, lastHeart INTEGER, heartTime INTEGER, createDate TEXT, "
    "running INTEGER NOT NULL DEFAULT 0, recordingGap INTEGER NOT NULL DEFAULT 0)",
    "CREATE TABLE IF NOT EXISTS sound (id TEXT PRIMARY KEY, enterpriseId TEXT NOT NULL, name TEXT, ip TEXT, "
    "lastHeart INTEGER, heartTime INTEGER, createDate TEXT, running INTEGER NOT NULL DEFAULT 0)",
    "CREATE TABLE IF NOT EXISTS version (version TEXT NOT NULL, body TEXT)",
    "CREATE INDEX IF NOT EXISTS camera_nvr ON camera (nvrId)",
    "CREATE INDEX IF NOT EXISTS nvr_enterprise ON nvr (enterpriseId)",
    "CREATE INDEX IF NOT EXISTS enterprise_org ON enterprise (organizeId)",
    "CREATE INDEX IF NOT EXISTS sound_enterprise ON sound (enterpriseId)",
};

// Raised whenever the schema or the demo data changes shape: an older database is seeded
// anew rather than answering with fields it lacks.
constexpr int kDataVersion = 2;

// Device kinds that a heartbeat may name, each with its table and key column.
const char *const kHeartbeatTables[][2] = {{"nvr", "nvrId"}, {"orgcamera", "cameraId"}, {"sound", "id"}};

// Reads columns 0 to 10 by position. Both the nvr and the orgcamera queries in devices must
// therefore select id, name, ip, port, rtspPort, nvrType, username, password, devicePassword,
// running and recordingGap in this order.
SimDevice recorderFrom(const QSqlQuery &q)
{
    SimDevice d;
    d.id = q.value(0).toString();
    d.name = q.value(1).toString();
    d.address = q.value(2).toString();
    d.port = q.value(3).toInt();
    d.rtspPort = q.value(4).toInt();
    d.vendorType = q.value(5).toInt();
    d.username = q.value(6).toString();
    d.password = q.value(7).toString();
    d.devicePassword = q.value(8).toString();
    d.running = q.value(9).toBool();
    d.recordingGap = q.value(10).toBool();
    return d;
}

} // namespace

// QSqlDatabase keeps connections in a process-wide registry by name. A random UUID suffix lets
// several instances each hold their own connection.
BackendDatabase::BackendDatabase()
    : m_connectionName(QStringLiteral("norvale-backend-") + QUuid::createUuid().toString(QUuid::WithoutBraces))
{
}

BackendDatabase::~BackendDatabase()
{
    // The handle is cleared before removeDatabase so no copy of the connection is still alive when
    // its name is removed.
    m_db.close();
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_connectionName);
}

bool BackendDatabase::open(const QString &file, bool fresh)
{
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(QFileInfo(file).absolutePath()))
        return fail(QStringLiteral("create the data folder of"), file);
    // A fresh start, or a file of another data version, removes the file before opening so the
    // schema and seed start from nothing. A missing file needs no removal.
    if ((fresh || !isCurrent(file)) && QFile::exists(file) && !QFile::remove(file))
        return fail(QStringLiteral("remove the old database"), file);
    m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connectionName);
    m_db.setDatabaseName(file);
    if (!m_db.open())
        return fail(QStringLiteral("open"), m_db.lastError().text());
    QSqlQuery pragma(m_db);
    pragma.exec(QStringLiteral("PRAGMA journal_mode=WAL"));
    pragma.exec(QStringLiteral("PRAGMA synchronous=NORMAL"));
    if (!createSchema())
        return false;
    // Only a database whose organize table is empty is seeded, so reopening a current file keeps
    // its rows and heartbeats.
    if (isEmpty() && !DemoDataset::seed(m_db, QDateTime::currentDateTime()))
        return fail(QStringLiteral("seed"), m_db.lastError().text());
    // The version is written only after seeding succeeded. A failed seed returns earlier and the
    // file keeps user_version 0, so the next open finds it not current and rebuilds it.
    pragma.exec(QStringLiteral("PRAGMA user_version=%1").arg(kDataVersion));
    return true;
}

bool BackendDatabase::isCurrent(const QString &file) const
{
    if (!QFile::exists(file))
        return true;
    const QString name = m_connectionName + QStringLiteral("-version");
    bool current = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(file);
        QSqlQuery version(db);
        current = db.open() && version.exec(QStringLiteral("PRAGMA user_version")) && version.next()
                  && version.value(0).toInt() == kDataVersion;
    }
    QSqlDatabase::removeDatabase(name);
    return current;
}

bool BackendDatabase::createSchema()
{
    QSqlQuery query(m_db);
    for (const char *statement : kSchema) {
        if (!query.exec(QString::fromLatin1(statement)))
            return fail(QStringLiteral("create the schema"), query.lastError().text());
    }
    return true;
}

// Counts only organize rows. The seed fills that table first inside its transaction, so an empty
// table means no seed was committed.
bool BackendDatabase::isEmpty()
{
    QSqlQuery query(m_db);
    return query.exec(QStringLiteral("SELECT COUNT(*) FROM organize")) && query.next() && query.value(0).toInt() == 0;
}

// Always returns false so callers can write return fail(...). The message names the step and
// carries the driver's error text.
bool BackendDatabase::fail(const QString &what, const QString &why)
{
    m_error = QStringLiteral("could not %1 the database: %2").arg(what, why);
    qCWarning(lcBackend).noquote() << m_error;
    return false;
}

// Returns recorders ordered by id, then supervision cameras, then sound boxes. One QSqlQuery is
// reused, and each exec replaces the previous result.
QList<SimDevice> BackendDatabase::devices()
{
    QList<SimDevice> result;
    QSqlQuery query(m_db);
    query.exec(QStringLiteral("SELECT nvrId, name, ip, port, rtspPort, nvrType, username, password, devicePassword, "
                              "running, recordingGap FROM nvr ORDER BY nvrId"));
    while (query.next()) {
        SimDevice device = recorderFrom(query);
        // A separate query per recorder fetches its channels while the outer result is still being
        // walked.
        device.channels = channelsOf(device.id);
        result.append(device);
    }
    query.exec(QStringLiteral("SELECT cameraId, channelName, ip, port, rtspPort, nvrType, username, password, "
                              "devicePassword, running, recordingGap, channel, mainStream, subStream FROM orgcamera "
                              "ORDER BY cameraId"));
    while (query.next()) {
        SimDevice device = recorderFrom(query);
        device.kind = SimDevice::Kind::SupervisionCamera;
        // A supervision camera is its own single channel. The channel id is the camera id and the
        // channel name is the camera name. The channel number and both streams come from columns
        // 11 to 13.
        device.channels = {{device.id, query.value(11).toInt(), device.name, query.value(12).toString(),
                            query.value(13).toString()}};
        result.append(device);
    }
    query.exec(QStringLiteral("SELECT id, name, ip, running FROM sound ORDER BY id"));
    while (query.next()) {
        // Sound boxes carry only id, name, address and running; their other fields keep
        // SimDevice's defaults.
        SimDevice device;
        device.kind = SimDevice::Kind::SoundBox;
        device.id = query.value(0).toString();
        device.name = query.value(1).toString();
        device.address = query.value(2).toString();
        device.running = query.value(3).toBool();
        result.append(device);
    }
    return result;
}

// Channels come in channel-number order; an unknown recorder id gives an empty list.
QList<SimChannel> BackendDatabase::channelsOf(const QString &nvrId)
{
    QList<SimChannel> channels;
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("SELECT cameraId, channel, channelName, mainStream, subStream FROM camera "
                                 "WHERE nvrId = ? ORDER BY channel"));
    query.addBindValue(nvrId);
    query.exec();
    while (query.next())
        channels.append({query.value(0).toString(), query.value(1).toInt(), query.value(2).toString(),
                         query.value(3).toString(), query.value(4).toString()});
    return channels;
}

bool BackendDatabase::markHeartbeat(const QString &deviceId, const QDateTime &at)
{
    return setHeartbeat(deviceId, at.toSecsSinceEpoch());
}

bool BackendDatabase::markSilent(const QString &deviceId)
{
    // A null qint64 variant binds SQL NULL, so lastHeart reads as never heard from rather than as
    // a time.
    return setHeartbeat(deviceId, QVariant(QMetaType::fromType<qint64>()));
}

// Tries nvr, orgcamera and sound in that order, re-preparing one query per table. The first update
// that touches a row ends the search, so if two tables held the same id only the first would
// change. A failed update moves on to the next table.
bool BackendDatabase::setHeartbeat(const QString &deviceId, const QVariant &at)
{
    QSqlQuery query(m_db);
    for (const auto &table : kHeartbeatTables) {
        query.prepare(QStringLiteral("UPDATE %1 SET lastHeart = ? WHERE %2 = ?").arg(table[0], table[1]));
        query.addBindValue(at);
        query.addBindValue(deviceId);
        if (query.exec() && query.numRowsAffected() > 0)
            return true;
    }
    return false;
}

bool BackendDatabase::placeFarm(const QString &network)
{
    QSqlQuery rows(m_db);
    QSqlQuery update(m_db);
    // Addresses off loopback are real devices a record was pointed at: they stay.
    const auto moved = [&network](const QString &address) {
        return address.startsWith(QLatin1String("127.")) ? network + '.' + address.section('.', 3) : address;
    };
    // Recorders go first. Each nvr row gets its new ip, and its camera rows have that address
    // replaced inside both stream URLs.
    if (!rows.exec(QStringLiteral("SELECT nvrId, ip FROM nvr")))
        return fail(QStringLiteral("read the recorders of"), rows.lastError().text());
    update.prepare(QStringLiteral("UPDATE nvr SET ip = ? WHERE nvrId = ?"));
    QSqlQuery streams(m_db);
    streams.prepare(QStringLiteral("UPDATE camera SET mainStream = replace(mainStream, ?, ?), "
                                   "subStream = replace(subStream, ?, ?) WHERE nvrId = ?"));
    while (rows.next()) {
        update.addBindValue(moved(rows.value(1).toString()));
        update.addBindValue(rows.value(0));
        const QString from = '@' + rows.value(1).toString() + ':';
        const QString to = '@' + moved(rows.value(1).toString()) + ':';
        // Four values feed the two replace pairs, then comes the nvrId; positional binds must
        // follow the placeholders of the prepared statement.
        for (const QString &value : {from, to, from, to})
            streams.addBindValue(value);
        streams.addBindValue(rows.value(0));
        // Each exec consumes its binds, so the next row binds afresh. The first failing row stops
        // the move, and rows before it stay moved.
        if (!update.exec() || !streams.exec())
            return fail(QStringLiteral("move the recorders of"), update.lastError().text() + streams.lastError().text());
    }
    // A supervision camera keeps its ip and streams in one row, so the replacement is done in C++
    // and written back in a single update.
    if (!rows.exec(QStringLiteral("SELECT cameraId, ip, mainStream, subStream FROM orgcamera")))
        return fail(QStringLiteral("read the supervision cameras of"), rows.lastError().text());
    update.prepare(QStringLiteral("UPDATE orgcamera SET ip = ?, mainStream = ?, subStream = ? WHERE cameraId = ?"));
    while (rows.next()) {
        const QString from = '@' + rows.value(1).toString() + ':';
        const QString to = '@' + moved(rows.value(1).toString()) + ':';
        update.addBindValue(moved(rows.value(1).toString()));
        update.addBindValue(rows.value(2).toString().replace(from, to));
        update.addBindValue(rows.value(3).toString().replace(from, to));
        update.addBindValue(rows.value(0));
        if (!update.exec())
            return fail(QStringLiteral("move the supervision cameras of"), update.lastError().text());
    }
    // Sound boxes are not moved; their addresses stay as seeded.
    return true;
}
