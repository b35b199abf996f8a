/*
 * Holds the demo platform's records as constant tables and writes them into an empty database in
 * one transaction. The tables cover organizations, users, enterprises, recorders with their
 * cameras, supervision cameras, sound boxes and the version row. Small helpers derive per-make
 * ports, user names, passwords, serial numbers and stream URLs, and turn each State and Fault into
 * the column values the platform reads. accounts gives the same users back with their plain
 * password, layer and organization name for signing in.
 */
#include "DemoDataset.h"

#include "BackendLog.h"
#include "helper/Version.h"

#include <QCryptographicHash>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariantList>

namespace {

// One password serves every user. It is stored as its MD5 hex in users and returned unchanged by
// accounts.
const QString kDemoPassword = QStringLiteral("123456");

// Running gets a current heartbeat, Offline one two days old, and NeverSeen none.
enum class State { Running, Offline, NeverSeen };

// Type code of the cameras that are neither Hikvision (1) nor Dahua (2).
constexpr int kThirdMake = 3;
// Not 554: the simulated cameras need no privileges to listen.
constexpr int kRtspPort = 8554;
// WrongPassword stores a platform password that differs from the device's own; RecordingGap sets
// the recordingGap column.
enum class Fault { None, WrongPassword, RecordingGap };

struct Org { const char *id; const char *name; const char *parent; int layer; };
struct User { const char *account; const char *name; const char *org; const char *mobile; };
struct Enterprise { const char *id; const char *code; const char *name; const char *category; const char *org; };
// channels is how many camera rows the recorder gets; heartTime is written as given.
struct Recorder { const char *id; const char *enterprise; const char *name; int vendor; int channels; State state; Fault fault; int heartTime; };
struct OrgCamera { const char *id; const char *org; const char *name; int vendor; State state; Fault fault; };
struct SoundBox { const char *id; const char *enterprise; const char *name; State state; };

// Parents come before their children: each path is built from its parent's.
const Org kOrgs[] = {
    {"000000", "平台运营中心", nullptr, 8},
    {"100000", "应急管理部", "000000", 7},
    {"430000", "湖南省", "100000", 6},
    {"360000", "江西省", "100000", 6},
    {"430100", "长沙市", "430000", 5},
    {"430200", "株洲市", "430000", 5},
    {"360300", "萍乡市", "360000", 5},
    {"430181", "浏阳市", "430100", 4},
    {"430281", "醴陵市", "430200", 4},
    {"360322", "上栗县", "360300", 4},
    {"430181101", "大瑶镇", "430181", 3},
    {"430181102", "金刚镇", "430181", 3},
    {"430181103", "澄潭江镇", "430181", 3},
    {"430281101", "浦口镇", "430281", 3},
    {"430281102", "白兔潭镇", "430281", 3},
    {"360322101", "金山镇", "360322", 3},
};

const User kUsers[] = {
    {"admin", "平台管理员", "000000", "13800000008"},
    {"yjb", "应急管理部值班员", "100000", "13800000007"},
    {"hunan", "湖南省应急管理厅", "430000", "13800000006"},
    {"changsha", "长沙市应急管理局", "430100", "13800000005"},
    {"liuyang", "浏阳市应急管理局", "430181", "13800000004"},
    {"dayao", "大瑶镇安监站", "430181101", "13800000003"},
};

const Enterprise kEnterprises[] = {
    {"E001", "YH430181001", "浏阳市庆泰花炮厂", "001", "430181101"},
    {"E002", "YH430181002", "浏阳市东信烟花有限公司", "001", "430181102"},
    {"E003", "YH430181003", "浏阳市澄潭江花炮批发部", "002", "430181103"},
    {"E004", "YH430181004", "浏阳市集里烟花零售店", "003", "430181"},
    {"E005", "YH430281001", "醴陵市浦口烟花制造有限公司", "001", "430281101"},
    {"E006", "YH430281002", "醴陵市白兔潭花炮批发有限公司", "002", "430281102"},
    {"E007", "YH360322001", "上栗县金山鞭炮厂", "001", "360322101"},
    {"E008", "YH360322002", "上栗县金山烟花零售部", "003", "360322101"},
};

const Recorder kRecorders[] = {
    {"N001", "E001", "庆泰1号录像机", 1, 8, State::Running, Fault::None, 60},
    {"N002", "E001", "庆泰2号录像机", 2, 4, State::Running, Fault::None, 60},
    {"N003", "E002", "东信录像机", 1, 6, State::Running, Fault::RecordingGap, 0},
    {"N004", "E003", "澄潭江录像机", 2, 4, State::Running, Fault::None, 60},
    {"N005", "E004", "集里录像机", 1, 2, State::NeverSeen, Fault::None, 60},
    {"N006", "E005", "浦口录像机", 2, 8, State::Running, Fault::WrongPassword, 60},
    {"N007", "E006", "白兔潭录像机", 1, 4, State::Offline, Fault::None, 60},
    {"N008", "E007", "金山录像机", 2, 6, State::Running, Fault::None, 0},
    {"N009", "E008", "金山零售录像机", 1, 2, State::Running, Fault::None, 60},
    // Cameras of a third make, reached by their RTSP addresses alone.
    {"N010", "E008", "金山零售网络摄像机", kThirdMake, 3, State::Running, Fault::None, 60},
};

const OrgCamera kOrgCameras[] = {
    {"OC01", "430000", "湖南省应急管理厅指挥中心", 1, State::Running, Fault::None},
    {"OC02", "430100", "长沙市应急管理局大楼", 2, State::Running, Fault::None},
    {"OC03", "430181", "浏阳市烟花爆竹检测中心", 1, State::Running, Fault::RecordingGap},
    {"OC04", "430181101", "大瑶镇安监站路口", 2, State::Offline, Fault::None},
    {"OC05", "430281", "醴陵市应急管理局", 1, State::Running, Fault::WrongPassword},
    {"OC06", "360322", "上栗县应急管理局", 2, State::Running, Fault::None},
    {"OC07", "360000", "江西省应急管理厅", 1, State::Running, Fault::None},
};

const SoundBox kSoundBoxes[] = {
    {"S001", "E001", "庆泰厂区音箱", State::Running},
    {"S002", "E001", "庆泰仓库音箱", State::Running},
    {"S003", "E002", "东信厂区音箱", State::Running},
    {"S004", "E005", "浦口厂区音箱", State::Offline},
    {"S005", "E007", "金山厂区音箱", State::Running},
};

// Channel names cycle through these eight places. Channel n uses entry (n - 1) mod 8, so a channel
// 9 would reuse the first.
const char *const kPlaces[] = {"大门", "生产工房", "药物中转库", "成品仓库", "装药工房", "周界东", "周界西", "办公区"};

int vendorPort(int vendor)
{
    // Makes 1 and 2 have their own ports; any other make, the third included, uses the RTSP port.
    return vendor == 1 ? 8000 : vendor == 2 ? 37777 : kRtspPort;
}

QString vendorUser(int vendor)
{
    return vendor == 2 ? QStringLiteral("system") : QStringLiteral("admin");
}

QString vendorPassword(int vendor)
{
    return vendor == 1 ? QStringLiteral("Hik12345") : vendor == 2 ? QStringLiteral("Dh123456") : QStringLiteral("Cam12345");
}

QString serialNumber(int vendor, int index)
{
    const QString prefix = vendor == 1 ? QStringLiteral("DS7608NI") : vendor == 2 ? QStringLiteral("6J0A") : QStringLiteral("IPC");
    // Eight zero-padded digits. Make 1 at index 3 gives its prefix followed by 20250411, since
    // 20250000 + 3 * 137 = 20250411.
    return prefix + QStringLiteral("%1").arg(20250000 + index * 137, 8, 10, QChar('0'));
}

QString dataPassword(int vendor, Fault fault)
{
    // Only the password column takes this value. devicePassword keeps the make's own, so a
    // WrongPassword device and its record disagree.
    return fault == Fault::WrongPassword ? QStringLiteral("Wrong0000") : vendorPassword(vendor);
}

QVariant heartbeat(State state, const QDateTime &now)
{
    switch (state) {
    case State::Running: return now.toSecsSinceEpoch();
    case State::Offline: return now.addDays(-2).toSecsSinceEpoch();
    case State::NeverSeen: break;
    }
    // A null qint64 binds SQL NULL.
    return QVariant(QMetaType::fromType<qint64>());
}

QString createDate(int index)
{
    const QDateTime base(QDate(2025, 3, 1), QTime(9, 0));
    // Spreads creation times by index. Index 2 lands 14 days and 3862 seconds after the base, so
    // 09:00 becomes 10:04:22.
    return base.addDays(index * 7).addSecs(index * 1931).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// Each make names its streams its own way. The Dahua-style ones keep their parameters in
// the path: GStreamer's RTSP server refuses PLAY on an address with a query (460).
QString rtsp(int vendor, const QString &ip, const QString &password, int channel, bool main)
{
    // Streams always name the RTSP port, whatever the make's own control port.
    const QString credentials = vendorUser(vendor) + ':' + password + '@' + ip + ':' + QString::number(kRtspPort);
    if (vendor == 1)
        return QStringLiteral("rtsp://%1/Streaming/Channels/%2%3").arg(credentials).arg(channel).arg(main ? "01" : "02");
    if (vendor == 2)
        return QStringLiteral("rtsp://%1/cam/realmonitor/channel=%2/subtype=%3").arg(credentials).arg(channel).arg(main ? 0 : 1);
    // Example: make 1, channel 3, main gives .../Streaming/Channels/301. Make 2, channel 3, sub
    // gives .../channel=3/subtype=1. Any other make gives .../unicast/c3/s0/live for main.
    return QStringLiteral("rtsp://%1/unicast/c%2/s%3/live").arg(credentials).arg(channel).arg(main ? 0 : 1);
}

// Only cameras of the third make are known to the platform by their addresses.
QVariant channelStream(const Recorder &r, const QString &ip, int channel, bool main)
{
    // A null QString binds SQL NULL, leaving both stream columns empty for makes 1 and 2.
    if (r.vendor != kThirdMake)
        return QVariant(QMetaType::fromType<QString>());
    return rtsp(r.vendor, ip, dataPassword(r.vendor, r.fault), channel, main);
}

bool insert(QSqlDatabase &db, const QString &sql, const QVariantList &values)
{
    // Values bind by position in list order, so each list must match its table's column order. A
    // failure is logged with its SQL and stops the seed.
    QSqlQuery query(db);
    query.prepare(sql);
    for (const QVariant &value : values)
        query.addBindValue(value);
    if (query.exec())
        return true;
    qCWarning(lcBackend) << "seeding failed:" << query.lastError().text() << sql;
    return false;
}

} // namespace

bool DemoDataset::seed(QSqlDatabase &db, const QDateTime &now)
{
    // All seeding runs in one transaction. The && chain stops at the first failing step, and
    // everything written so far is rolled back.
    if (!db.transaction())
        return false;
    const bool ok = seedOrganizations(db) && seedUsers(db) && seedEnterprises(db) && seedRecorders(db, now)
                    && seedSupervisionCameras(db, now) && seedSoundBoxes(db, now) && seedVersion(db);
    if (ok)
        return db.commit();
    db.rollback();
    return false;
}

QList<DemoAccount> DemoDataset::accounts()
{
    QList<DemoAccount> result;
    // Users come back in table order, each paired with its organization's layer and name. A user
    // whose org id matched no organization would be left out.
    for (const User &user : kUsers) {
        for (const Org &org : kOrgs) {
            if (qstrcmp(org.id, user.org) == 0)
                result.append({user.account, kDemoPassword, org.layer, org.name});
        }
    }
    return result;
}

bool DemoDataset::seedOrganizations(QSqlDatabase &db)
{
    QHash<QString, QString> paths;
    for (const Org &org : kOrgs) {
        // paths.value falls back to "/" for the root, whose parent is null: 000000 gets /000000/,
        // and 100000 then /000000/100000/. A child listed before its parent would get a path
        // starting at the root.
        const QString path = paths.value(org.parent, QStringLiteral("/")) + org.id + '/';
        paths.insert(org.id, path);
        if (!insert(db, QStringLiteral("INSERT INTO organize VALUES (?, ?, ?, ?, ?)"),
                    {org.id, org.name, org.parent ? QVariant(org.parent) : QVariant(QMetaType::fromType<QString>()),
                     org.layer, path}))
            return false;
    }
    return true;
}

bool DemoDataset::seedUsers(QSqlDatabase &db)
{
    const QByteArray md5 = QCryptographicHash::hash(kDemoPassword.toUtf8(), QCryptographicHash::Md5).toHex();
    int index = 0;
    for (const User &user : kUsers) {
        ++index;
        // Only the first user gets isSystem 1. Ids run U001, U002 and so on, and codes YG0001
        // onward. The department id is D plus the org id, and objectId repeats the org id.
        if (!insert(db, QStringLiteral("INSERT INTO users VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                    {QStringLiteral("U%1").arg(index, 3, 10, QChar('0')), QStringLiteral("YG%1").arg(index, 4, 10, QChar('0')),
                     user.account, user.mobile, QString::fromLatin1(md5), user.name, user.org,
                     QStringLiteral("D%1").arg(user.org), user.org, index == 1 ? 1 : 0}))
            return false;
    }
    return true;
}

bool DemoDataset::seedEnterprises(QSqlDatabase &db)
{
    for (const Enterprise &e : kEnterprises) {
        if (!insert(db, QStringLiteral("INSERT INTO enterprise VALUES (?, ?, ?, ?, ?)"),
                    {e.id, e.code, e.name, e.category, e.org}))
            return false;
    }
    return true;
}

bool DemoDataset::seedRecorders(QSqlDatabase &db, const QDateTime &now)
{
    int index = 0;
    for (const Recorder &r : kRecorders) {
        ++index;
        const QString ip = QStringLiteral("127.0.0.%1").arg(10 + index);
        // The third make records rtspPort 8554 and the others 554. running and loginMessage follow
        // the state, and recordingGap follows the fault.
        if (!insert(db, QStringLiteral("INSERT INTO nvr VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                    {r.id, r.enterprise, r.name, serialNumber(r.vendor, index), ip, vendorPort(r.vendor),
                     r.vendor == kThirdMake ? kRtspPort : 554, r.vendor, vendorUser(r.vendor),
                     dataPassword(r.vendor, r.fault), vendorPassword(r.vendor), heartbeat(r.state, now), r.heartTime,
                     QStringLiteral("平台管理员"), createDate(index), r.state == State::Running ? "登录成功" : "设备离线",
                     r.state == State::Running ? 1 : 0, r.fault == Fault::RecordingGap ? 1 : 0}))
            return false;
        for (int channel = 1; channel <= r.channels; ++channel) {
            const QString name = QStringLiteral("%1号%2").arg(channel).arg(kPlaces[(channel - 1) % std::size(kPlaces)]);
            // Camera ids join the recorder id and a two-digit channel, as in N001C01. Only
            // third-make recorders get stream URLs here.
            if (!insert(db, QStringLiteral("INSERT INTO camera VALUES (?, ?, ?, ?, ?, ?)"),
                        {QStringLiteral("%1C%2").arg(r.id).arg(channel, 2, 10, QChar('0')), r.id, channel, name,
                         channelStream(r, ip, channel, true), channelStream(r, ip, channel, false)}))
                return false;
        }
    }
    return true;
}

bool DemoDataset::seedSupervisionCameras(QSqlDatabase &db, const QDateTime &now)
{
    int index = 0;
    for (const OrgCamera &c : kOrgCameras) {
        ++index;
        const QString ip = QStringLiteral("127.0.0.%1").arg(40 + index);
        const QString password = dataPassword(c.vendor, c.fault);
        if (!insert(db, QStringLiteral("INSERT INTO orgcamera VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                    {c.id, c.org, 1, c.name, rtsp(c.vendor, ip, password, 1, true), rtsp(c.vendor, ip, password, 1, false),
                     ip, vendorPort(c.vendor), kRtspPort, c.vendor, vendorUser(c.vendor), password, vendorPassword(c.vendor),
                     heartbeat(c.state, now), 0, createDate(index * 3), c.state == State::Running ? 1 : 0,
                     c.fault == Fault::RecordingGap ? 1 : 0}))
            return false;
    }
    return true;
}

bool DemoDataset::seedSoundBoxes(QSqlDatabase &db, const QDateTime &now)
{
    int index = 0;
    for (const SoundBox &s : kSoundBoxes) {
        ++index;
        if (!insert(db, QStringLiteral("INSERT INTO sound VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                    {s.id, s.enterprise, s.name, QStringLiteral("127.0.1.%1").arg(index), heartbeat(s.state, now), 60,
                     createDate(index * 5), s.state == State::Running ? 1 : 0}))
            return false;
    }
    return true;
}

bool DemoDataset::seedVersion(QSqlDatabase &db)
{
    // One version row holds the application's version constant and a release-notes text.
    return insert(db, QStringLiteral("INSERT INTO version VALUES (?, ?)"),
                  {QString::fromLatin1(Version::kApplication),
                   QStringLiteral("1. 视频轮询支持随机播放\n2. 企业音箱喊话更稳定\n3. 修复若干问题")});
}
