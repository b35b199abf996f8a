// The platform's HTTP API as the program meets it: a backend started in-process on a
// free loopback port with a freshly seeded demo database, spoken to over HTTP.

#include "BackendService.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace {

// Decoded reply of one request: the HTTP status beside the parsed JSON envelope. Its accessors
// read the envelope's "code", "info" and "data" members and, for paged answers, the "rows" array
// and "records" count inside data.
struct Answer
{
    // Stays 0 when the reply carries no HTTP status, for example when the connection failed, so
    // comparisons against 200 or 404 then fail rather than pass.
    int status = 0;
    // Empty object when the reply is not a JSON object, which makes code() return 0 and info() an
    // empty string.
    QJsonObject body;

    int code() const { return body.value("code").toInt(); }
    QString info() const { return body.value("info").toString(); }
    QJsonValue data() const { return body.value("data"); }
    QJsonArray rows() const { return data().toObject().value("rows").toArray(); }
    // Falls back to -1 when data holds no "records" member. This lets callers tell list and entity
    // answers (-1) from a paged answer that matched nothing (0); filters() and callerScope() both
    // depend on that difference.
    qint64 records() const { return data().toObject().value("records").toInteger(-1); }
};

// Lower-case hexadecimal digest of the UTF-8 bytes. Logins send the password in this form, and the
// "upper-case digest" row checks that the backend also accepts the other case.
QString md5(const QString &text)
{
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex());
}

// Collects one member from each row as text. toVariant().toString() also turns numeric members
// into their decimal spelling, so ids compare as strings whatever their JSON type. A row lacking
// the member adds an empty string, so the list stays as long as the rows.
QStringList field(const QJsonArray &rows, const QString &name)
{
    QStringList values;
    for (const QJsonValue &row : rows)
        values.append(row.toObject().value(name).toVariant().toString());
    return values;
}

// Recorder ids expected online in the seeded data. The "servers, online" filter row compares
// against this list, and N005 and N007, absent here, are exactly what the offline row expects.
const QStringList kRunningRecorders = {"N001", "N002", "N003", "N004", "N006", "N008", "N009", "N010"};

// Every GET endpoint with arguments that make it succeed for the operator.
const QList<QPair<const char *, const char *>> kEndpoints = {
    {"update", "/update"},
    {"provinces", "/organize/list/province"},
    {"children", "/organize/list/child?orgId=430000"},
    {"enterprises", "/enterprise/list?organizeId=430181&category="},
    {"device page", "/device/page?page.rows=30&page.page=1&page.sidx=EnterpriseId&page.sord="},
    {"device channel page", "/device/channel/page?page.rows=30&page.page=1&page.sidx=Channel&page.sord=asc&nvrId=N001"},
    {"device channel list", "/device/channel/list?nvrId=N001&keywords="},
    {"device entity", "/device/entity/N001"},
    {"channel entity", "/channel/entity/N001C01"},
    {"channel page", "/channel/page?page.sidx=EnterpriseId,NvrId,Channel,ChannelName&page.sord="},
    {"loop channel page", "/loopchannel/page?page.rows=100&page.sidx=EnterpriseId,NvrId,Channel,ChannelName"},
    {"org camera page", "/orgcamera/page?page.sidx=CreateDate&page.sord=desc"},
    {"org camera entity", "/orgcamera/entity/OC01"},
    {"sound page", "/sound/page?page.sidx=EnterpriseId&page.sord="},
    {"sound entity", "/sound/entity/S001"},
    {"sound of camera", "/sound/camera/N001C01"},
};

// Member lists that each record shape must carry. envelope() checks that each is present and, for
// names also in kNumericFields, that the value is a JSON number.
const QStringList kOrganizationFields = {"orgId", "orgName"};
const QStringList kEnterpriseFields = {"id", "code", "name"};
const QStringList kServerFields = {"nvrId", "name", "sn", "enterpriseName", "ip", "port", "rtspPort", "nvrType",
                                   "username", "password", "lastHeart", "heartTime", "createUserName", "createDate",
                                   "loginMessage"};
const QStringList kChannelFields = {"cameraId", "nvrId", "channel", "channelName", "enterpriseName", "nvrType",
                                    "ip", "port", "username", "password", "lastHeart", "heartTime"};
const QStringList kOrgCameraFields = {"cameraId", "organizeName", "channel", "channelName", "mainStream", "subStream",
                                      "ip", "port", "rtspPort", "nvrType", "username", "password", "lastHeart",
                                      "heartTime"};
const QStringList kSoundFields = {"enterpriseId", "enterpriseName", "name", "ip", "nvrId", "lastHeart", "heartTime"};
// Members that must arrive as JSON numbers rather than strings. A name here is checked only for
// rows whose field list also includes it.
const QStringList kNumericFields = {"port", "rtspPort", "nvrType", "channel", "heartTime"};

} // namespace

// Drives the backend in-process. initTestCase() starts it on a fresh database and logs in the
// operator; every test then sends real HTTP requests through send() and inspects the envelope.
// Most tests use the operator token in m_token, callerScope() logs in other accounts, and
// heartbeatWindow() changes device state and puts it back before returning.
class tst_Backend : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before every other slot, so the backend and m_token exist when the data functions
    // and tests run. tokenHeaders_data() reads m_token and relies on this order.
    void initTestCase();

    void login_data();
    void login();
    void tokenRequired_data();
    void tokenRequired();
    void tokenHeaders_data();
    void tokenHeaders();

    void envelope_data();
    void envelope();
    void paging_data();
    void paging();
    void pagesCoverEveryRecordOnce_data();
    void pagesCoverEveryRecordOnce();
    void sorting_data();
    void sorting();
    void randomOrder_data();
    void randomOrder();
    void filters_data();
    void filters();
    void callerScope_data();
    void callerScope();
    void heartbeatWindow_data();
    void heartbeatWindow();

    void missingEntity_data();
    void missingEntity();
    void malformedRequest_data();
    void malformedRequest();
    void unknownRequest_data();
    void unknownRequest();

private:
    // Sends one request and blocks until its reply finishes or ten seconds pass; every other
    // request helper goes through here.
    Answer send(const QString &method, const QString &pathAndQuery, const QByteArray &body,
                const QList<QPair<QByteArray, QByteArray>> &headers);
    // Sends a GET carrying the given token under both header spellings.
    Answer get(const QString &pathAndQuery, const QString &token);
    // Shortcut for requests made as the operator logged in by initTestCase().
    Answer get(const QString &pathAndQuery) { return get(pathAndQuery, m_token); }
    // Logs in with the digest of the clear password rather than the password itself.
    Answer login(const QString &account, const QString &clearPassword);

    // Declared before m_backend. Members are destroyed in reverse order, so the backend is gone
    // before the temporary folder holding its database is removed.
    QTemporaryDir m_data;
    std::unique_ptr<BackendService> m_backend;
    // One manager serves every request; each reply is freed with deleteLater() once it has been
    // read.
    QNetworkAccessManager m_network;
    // Operator session token, set by initTestCase() and used by get() when no token argument is
    // given.
    QString m_token;
};

Answer tst_Backend::send(const QString &method, const QString &pathAndQuery, const QByteArray &body,
                         const QList<QPair<QByteArray, QByteArray>> &headers)
{
    // baseUrl() supplies scheme, host and port. pathAndQuery must therefore start with a slash,
    // and it may carry its own query string.
    QNetworkRequest request(QUrl(m_backend->baseUrl() + pathAndQuery));
    // Every request declares a JSON content type, even GETs with an empty body.
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    for (const auto &header : headers)
        request.setRawHeader(header.first, header.second);
    // sendCustomRequest takes any verb, which lets unknownRequest() try DELETE and a POST to a GET
    // route through the same helper.
    QNetworkReply *reply = m_network.sendCustomRequest(request, method.toLatin1(), body);
    // When the reply has already finished, the wait is skipped. Otherwise wait() spins the event
    // loop for up to 10000 ms until finished is emitted.
    QSignalSpy finished(reply, &QNetworkReply::finished);
    // A timeout only logs a warning. The reply is still read, so the caller's comparisons report
    // the failure with whatever status and body arrived.
    if (!reply->isFinished() && !finished.wait(10000))
        qWarning() << "no answer to" << method << pathAndQuery;
    Answer answer;
    // toInt() yields 0 when no HTTP status attribute is set.
    answer.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // A body that is not a JSON object parses to an empty object rather than failing here.
    answer.body = QJsonDocument::fromJson(reply->readAll()).object();
    // Freed the next time the event loop runs rather than at once.
    reply->deleteLater();
    return answer;
}

Answer tst_Backend::get(const QString &pathAndQuery, const QString &token)
{
    // The program sends both spellings: the interceptor's "Token" and the page's "token".
    return send("GET", pathAndQuery, {}, {{"Token", token.toUtf8()}, {"token", token.toUtf8()}});
}

Answer tst_Backend::login(const QString &account, const QString &clearPassword)
{
    const QJsonObject body{{"account", account}, {"password", md5(clearPassword)}};
    // The login request carries a 21-zero Token header, the same placeholder that tokenRequired()
    // expects protected routes to refuse. The login test itself sends no header, so /login must
    // answer without either one.
    return send("POST", "/login", QJsonDocument(body).toJson(), {{"Token", QByteArray(21, '0')}});
}

void tst_Backend::initTestCase()
{
    // Stops the run if the temporary folder could not be created, since dataFolder would then
    // point nowhere.
    QVERIFY(m_data.isValid());
    m_backend = std::make_unique<BackendService>();
    BackendService::Config config;
    config.dataFolder = m_data.path();
    // freshDatabase asks for the seeded demo data, on which every expected count and id list below
    // rests. Tests that change data put it back afterwards.
    config.freshDatabase = true;
    // On failure, the backend's lastError() text becomes the failure message.
    QVERIFY2(m_backend->start(config), qPrintable(m_backend->lastError()));
    // A positive port confirms a real port was bound, and the base URL of every later request
    // depends on it.
    QVERIFY(m_backend->port() > 0);
    const Answer answer = login("admin", "123456");
    QCOMPARE(answer.code(), 200);
    // The token sits at data.token in the login answer.
    m_token = answer.data().toObject().value("token").toString();
    QVERIFY(!m_token.isEmpty());
}

// Each row gives a raw request body, the expected envelope code and, for successes, the user's
// layer and organization id. Failed logins carry 0 and an empty id, which the test never reads.
void tst_Backend::login_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("layer");
    QTest::addColumn<QString>("organizeId");

    auto json = [](const QJsonObject &o) { return QJsonDocument(o).toJson(QJsonDocument::Compact); };
    const QString good = md5("123456");
    // Layers run from 8 for the operator down to 3 for a township account, one step per level of
    // the organization tree.
    QTest::newRow("operator") << json({{"account", "admin"}, {"password", good}}) << 200 << 8 << "000000";
    QTest::newRow("ministry") << json({{"account", "yjb"}, {"password", good}}) << 200 << 7 << "100000";
    QTest::newRow("province") << json({{"account", "hunan"}, {"password", good}}) << 200 << 6 << "430000";
    QTest::newRow("city") << json({{"account", "changsha"}, {"password", good}}) << 200 << 5 << "430100";
    QTest::newRow("county") << json({{"account", "liuyang"}, {"password", good}}) << 200 << 4 << "430181";
    // Logging in with a mobile number instead of an account name returns the same user fields.
    QTest::newRow("township by mobile number")
        << json({{"account", "13800000003"}, {"password", good}}) << 200 << 3 << "430181101";
    QTest::newRow("upper-case digest") << json({{"account", "admin"}, {"password", good.toUpper()}}) << 200 << 8
                                       << "000000";
    // A wrong digest and an unknown account both answer 401. Malformed input answers 400: a
    // clear-text password, a missing or blank account, wrong JSON types, broken or non-object
    // JSON, or no body at all.
    QTest::newRow("wrong password") << json({{"account", "admin"}, {"password", md5("654321")}}) << 401 << 0 << "";
    QTest::newRow("unknown account") << json({{"account", "nobody"}, {"password", good}}) << 401 << 0 << "";
    QTest::newRow("clear password") << json({{"account", "admin"}, {"password", "123456"}}) << 400 << 0 << "";
    QTest::newRow("no password") << json({{"account", "admin"}}) << 400 << 0 << "";
    QTest::newRow("empty account") << json({{"account", " "}, {"password", good}}) << 400 << 0 << "";
    QTest::newRow("numbers for texts") << json({{"account", 1}, {"password", 2}}) << 400 << 0 << "";
    QTest::newRow("not json") << QByteArray("{account: admin") << 400 << 0 << "";
    QTest::newRow("json array") << QByteArray("[]") << 400 << 0 << "";
    QTest::newRow("empty body") << QByteArray() << 400 << 0 << "";
}

// Posts the raw body with no headers. It then checks that the envelope's success flag agrees with
// its code and that info is filled in every case.
void tst_Backend::login()
{
    QFETCH(QByteArray, body);
    QFETCH(int, code);
    QFETCH(int, layer);
    QFETCH(QString, organizeId);

    const Answer answer = send("POST", "/login", body, {});
    QCOMPARE(answer.code(), code);
    QCOMPARE(answer.body.value("success").toBool(), code == 200);
    QVERIFY(!answer.info().isEmpty());
    // Only successful logins carry a user object to inspect.
    if (code != 200)
        return;
    const QJsonObject user = answer.data().toObject();
    for (const char *key : {"userId", "code", "userName", "account", "departmentId", "objectId", "isSystem", "token",
                            "organizeId", "organizeName", "layer"})
        QVERIFY2(user.contains(key), key);
    // The stored password digest must never be echoed back.
    QVERIFY(!user.contains("passwordMd5"));
    QCOMPARE(user.value("layer").toInt(), layer);
    QCOMPARE(user.value("organizeId").toString(), organizeId);
    QVERIFY(user.value("isSystem").isBool());
    // The fresh token must work on an authenticated endpoint straight away.
    QCOMPARE(get("/update", user.value("token").toString()).code(), 200);
}

// Three rows per entry of kEndpoints: no header at all, the 21-zero placeholder, and a
// 32-character forged value. The 16 endpoints give 48 rows.
void tst_Backend::tokenRequired_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("token");
    for (const auto &endpoint : kEndpoints) {
        QTest::addRow("%s, no token", endpoint.first) << endpoint.second << QString();
        QTest::addRow("%s, placeholder", endpoint.first) << endpoint.second << QString(21, '0');
        QTest::addRow("%s, forged", endpoint.first) << endpoint.second << QString(32, 'f');
    }
}

void tst_Backend::tokenRequired()
{
    QFETCH(QString, path);
    QFETCH(QString, token);
    // An empty token goes through send() with no token header at all, because get() would still
    // send both headers with empty values.
    const Answer answer = token.isEmpty() ? send("GET", path, {}, {}) : get(path, token);
    QCOMPARE(answer.code(), 401);
    QVERIFY(!answer.info().isEmpty());
    // Rejected requests carry a null data member, not an empty object.
    QVERIFY(answer.data().isNull());
    QVERIFY(!answer.body.value("success").toBool());
}

// Each column holds a full "Name: value" header line or nothing. The rows check that either
// spelling alone is accepted, and that a placeholder in one header does not hide a real token in
// the other.
void tst_Backend::tokenHeaders_data()
{
    QTest::addColumn<QByteArray>("first");
    QTest::addColumn<QByteArray>("second");
    QTest::addColumn<int>("code");
    const QByteArray token = m_token.toUtf8();
    const QByteArray placeholder(21, '0');
    QTest::newRow("lower case only") << QByteArray("token: ") + token << QByteArray() << 200;
    QTest::newRow("capitalised only") << QByteArray("Token: ") + token << QByteArray() << 200;
    QTest::newRow("placeholder beside the token") << QByteArray("Token: ") + placeholder << QByteArray("token: ") + token
                                                  << 200;
    QTest::newRow("two placeholders") << QByteArray("Token: ") + placeholder << QByteArray("token: ") + placeholder
                                      << 401;
}

void tst_Backend::tokenHeaders()
{
    QFETCH(QByteArray, first);
    QFETCH(QByteArray, second);
    QFETCH(int, code);
    QList<QPair<QByteArray, QByteArray>> headers;
    for (const QByteArray &line : {first, second}) {
        // Splits at the first colon and skips the colon and the space after it, so lines must be
        // written exactly as "Name: value". For example, "token: abc" gives the name "token" and
        // the value "abc".
        if (!line.isEmpty())
            headers.append({line.left(line.indexOf(':')), line.mid(line.indexOf(':') + 2)});
    }
    // Goes to /device/page with no query, which the operator may call with default arguments.
    QCOMPARE(send("GET", "/device/page", {}, headers).code(), code);
}

// Rows take their paths from kEndpoints by index, so reordering kEndpoints changes which path each
// row checks against which field list.
void tst_Backend::envelope_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("shape");
    QTest::addColumn<QStringList>("fields");

    // The shape says where the records sit. An entity is data itself, a list is a data array, and
    // paged and rows shapes keep them in data.rows; only paged must also carry records and total.
    const QString paged = "paged", list = "list", rowsList = "rows", entity = "entity";
    QTest::newRow("update") << kEndpoints[0].second << entity << QStringList{"version", "body"};
    QTest::newRow("provinces") << kEndpoints[1].second << list << kOrganizationFields;
    QTest::newRow("children") << kEndpoints[2].second << list << kOrganizationFields;
    QTest::newRow("enterprises") << kEndpoints[3].second << list << kEnterpriseFields;
    QTest::newRow("device page") << kEndpoints[4].second << paged << kServerFields;
    QTest::newRow("device channel page") << kEndpoints[5].second << paged << kChannelFields;
    QTest::newRow("device channel list") << kEndpoints[6].second << rowsList << kChannelFields;
    QTest::newRow("device entity") << kEndpoints[7].second << entity << kServerFields;
    QTest::newRow("channel entity") << kEndpoints[8].second << entity << kChannelFields;
    QTest::newRow("channel page") << kEndpoints[9].second << paged << kChannelFields;
    QTest::newRow("loop channel page") << kEndpoints[10].second << paged << kChannelFields;
    QTest::newRow("org camera page") << kEndpoints[11].second << paged << kOrgCameraFields;
    QTest::newRow("org camera entity") << kEndpoints[12].second << entity << kOrgCameraFields;
    QTest::newRow("sound page") << kEndpoints[13].second << paged << kSoundFields;
    QTest::newRow("sound entity") << kEndpoints[14].second << entity << kSoundFields;
    // The sound-of-camera answer only promises the box's ip and enterpriseId.
    QTest::newRow("sound of camera") << kEndpoints[15].second << entity << QStringList{"ip", "enterpriseId"};
}

void tst_Backend::envelope()
{
    QFETCH(QString, path);
    QFETCH(QString, shape);
    QFETCH(QStringList, fields);

    const Answer answer = get(path);
    // A successful answer has both HTTP status 200 and envelope code 200.
    QCOMPARE(answer.status, 200);
    QCOMPARE(answer.code(), 200);
    QVERIFY(answer.body.value("success").toBool());
    QVERIFY(answer.body.value("info").isString());

    QJsonArray records;
    if (shape == "entity") {
        QVERIFY(answer.data().isObject());
        // An entity is wrapped into a one-element array so the field checks below run the same way
        // for every shape.
        records.append(answer.data());
    } else if (shape == "list") {
        QVERIFY(answer.data().isArray());
        records = answer.data().toArray();
    } else {
        QVERIFY(answer.data().toObject().value("rows").isArray());
        records = answer.rows();
    }
    if (shape == "paged") {
        QVERIFY(answer.data().toObject().value("records").isDouble());
        QVERIFY(answer.data().toObject().value("total").isDouble());
    }
    // Every endpoint must return at least one record in the seeded data; otherwise the field
    // checks would pass without checking anything.
    QVERIFY(!records.isEmpty());
    for (const QJsonValue &value : std::as_const(records)) {
        const QJsonObject record = value.toObject();
        for (const QString &name : fields) {
            QVERIFY2(record.contains(name), qPrintable(name));
            if (kNumericFields.contains(name))
                QVERIFY2(record.value(name).isDouble(), qPrintable(name));
        }
        // lastHeart may be empty for a device that never reported. When it is set, it must match
        // the date-time pattern.
        const QString lastHeart = record.value("lastHeart").toString();
        if (!lastHeart.isEmpty())
            QVERIFY2(QDateTime::fromString(lastHeart, "yyyy-MM-dd HH:mm:ss").isValid(), qPrintable(lastHeart));
    }
}

// Each row gives page size and number, plus the expected records, rows on that page and total
// pages. Total is records divided by page size, rounded up, and a page beyond the last returns no
// rows but keeps the counts.
void tst_Backend::paging_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("page");
    QTest::addColumn<qint64>("records");
    QTest::addColumn<int>("rowCount");
    QTest::addColumn<qint64>("total");

    const QString channels = "/loopchannel/page?page.sidx=EnterpriseId,NvrId,Channel,ChannelName";
    // With 47 cameras at 10 a page, 47 / 10 rounds up to 5 pages. Pages 1 to 4 hold 10 rows and
    // page 5 holds 47 − 40 = 7; page 6 is past the end and returns 0 rows.
    QTest::newRow("first of five") << channels << 10 << 1 << qint64(47) << 10 << qint64(5);
    QTest::newRow("partial last page") << channels << 10 << 5 << qint64(47) << 7 << qint64(5);
    QTest::newRow("past the end") << channels << 10 << 6 << qint64(47) << 0 << qint64(5);
    QTest::newRow("exactly one page") << channels << 47 << 1 << qint64(47) << 47 << qint64(1);
    QTest::newRow("larger than all") << channels << 1000 << 1 << qint64(47) << 47 << qint64(1);
    QTest::newRow("one per page") << channels << 1 << 47 << qint64(47) << 1 << qint64(47);
    // 10 servers at 4 a page gives 3 pages, the third holding 10 − 8 = 2.
    QTest::newRow("servers") << "/device/page?page.sidx=EnterpriseId" << 4 << 3 << qint64(10) << 2 << qint64(3);
    QTest::newRow("supervision") << "/orgcamera/page?page.sidx=CreateDate&page.sord=desc" << 30 << 1 << qint64(7) << 7
                                 << qint64(1);
    // 5 sound boxes at 2 a page also give 3 pages, with page 2 full at 2 rows.
    QTest::newRow("sound boxes") << "/sound/page?page.sidx=EnterpriseId" << 2 << 2 << qint64(5) << 2 << qint64(3);
    // Server N006's 8 channels at 3 a page split into pages of 3, 3 and 2.
    QTest::newRow("one server's channels") << "/device/channel/page?nvrId=N006&page.sidx=Channel&page.sord=asc" << 3
                                           << 3 << qint64(8) << 2 << qint64(3);
    // A keyword that matches nothing yields zero records and zero pages, not one empty page.
    QTest::newRow("nothing matches") << "/device/page?keywords=zzzz" << 30 << 1 << qint64(0) << 0 << qint64(0);
}

void tst_Backend::paging()
{
    QFETCH(QString, path);
    QFETCH(int, rows);
    QFETCH(int, page);
    QFETCH(qint64, records);
    QFETCH(int, rowCount);
    QFETCH(qint64, total);

    // Every row's path already has a query string, so the paging arguments are appended with an
    // ampersand.
    const Answer answer = get(path + QString("&page.rows=%1&page.page=%2").arg(rows).arg(page));
    QCOMPARE(answer.code(), 200);
    QCOMPARE(answer.records(), records);
    QCOMPARE(answer.data().toObject().value("total").toInteger(), total);
    // The answer echoes back the requested page number, even past the end.
    QCOMPARE(answer.data().toObject().value("page").toInt(), page);
    QCOMPARE(answer.rows().size(), rowCount);
}

// Each row pairs a paged endpoint with the member that identifies a record. Each endpoint sorts on
// a key with ties.
void tst_Backend::pagesCoverEveryRecordOnce_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("key");
    QTest::newRow("servers by enterprise") << "/device/page?page.sidx=EnterpriseId&page.sord=" << "nvrId";
    QTest::newRow("cameras") << "/channel/page?page.sidx=EnterpriseId,NvrId,Channel,ChannelName" << "cameraId";
    QTest::newRow("supervision by date") << "/orgcamera/page?page.sidx=CreateDate&page.sord=desc" << "cameraId";
    QTest::newRow("sound boxes by enterprise") << "/sound/page?page.sidx=EnterpriseId" << "nvrId";
}

void tst_Backend::pagesCoverEveryRecordOnce()
{
    QFETCH(QString, path);
    QFETCH(QString, key);
    // Sort keys with ties (several servers per enterprise) must still page without
    // repeating or skipping a record.
    QStringList seen;
    // -1 forces the first request before the record count is known.
    qint64 records = -1;
    // Pages of two are fetched until as many ids have been seen as the answer reports. A page that
    // comes back empty first fails the test, which also ends the loop.
    for (int page = 1; records < 0 || seen.size() < records; ++page) {
        const Answer answer = get(path + QString("&page.rows=2&page.page=%1").arg(page));
        QCOMPARE(answer.code(), 200);
        records = answer.records();
        QVERIFY(!answer.rows().isEmpty());
        seen += field(answer.rows(), key);
    }
    // Duplicates make the set smaller than the list. A skipped record either leaves a page empty
    // before the count is reached or needs a duplicate to reach it, so both faults fail here or
    // above.
    QCOMPARE(QSet<QString>(seen.begin(), seen.end()).size(), seen.size());
}

// Each row names the JSON members that the sort columns map to and whether the order should be
// descending. An empty page.sord counts as ascending.
void tst_Backend::sorting_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<bool>("descending");

    QTest::newRow("channels ascending") << "/device/channel/page?nvrId=N001&page.sidx=Channel&page.sord=asc"
                                        << QStringList{"channel"} << false;
    QTest::newRow("channels descending") << "/device/channel/page?nvrId=N001&page.sidx=Channel&page.sord=desc"
                                         << QStringList{"channel"} << true;
    QTest::newRow("supervision newest first") << "/orgcamera/page?page.sidx=CreateDate&page.sord=desc"
                                              << QStringList{"createDate"} << true;
    QTest::newRow("supervision by date, default order") << "/orgcamera/page?page.sidx=CreateDate&page.sord="
                                                        << QStringList{"createDate"} << false;
    QTest::newRow("servers by enterprise") << "/device/page?page.sidx=EnterpriseId&page.sord="
                                           << QStringList{"enterpriseId"} << false;
    // Only the first three of the four sort columns are checked, so rows tied on those three may
    // come in any channel-name order.
    QTest::newRow("cameras by four columns")
        << "/loopchannel/page?page.rows=100&page.sidx=EnterpriseId,NvrId,Channel,ChannelName&page.sord="
        << QStringList{"enterpriseId", "nvrId", "channel"} << false;
    // A lower-case column name and an upper-case order word must both be accepted.
    QTest::newRow("column names ignore case") << "/device/channel/page?nvrId=N006&page.sidx=channel&page.sord=DESC"
                                              << QStringList{"channel"} << true;
}

void tst_Backend::sorting()
{
    QFETCH(QString, path);
    QFETCH(QStringList, keys);
    QFETCH(bool, descending);

    const QJsonArray rows = get(path).rows();
    // With fewer than two rows there is no pair to compare, and the check would prove nothing.
    QVERIFY(rows.size() > 1);
    auto tuple = [&](const QJsonValue &row) {
        QVariantList values;
        for (const QString &key : keys)
            values.append(row.toObject().value(key).toVariant());
        return values;
    };
    // Lexicographic comparison of two key tuples: the first column whose values differ decides. A
    // pair of values that QVariant cannot order ends the comparison as not less.
    auto less = [](const QVariantList &a, const QVariantList &b) {
        for (int i = 0; i < a.size(); ++i) {
            const auto order = QVariant::compare(a[i], b[i]);
            if (order != QPartialOrdering::Equivalent)
                return order == QPartialOrdering::Less;
        }
        return false;
    };
    for (int i = 1; i < rows.size(); ++i) {
        const QVariantList before = tuple(rows[i - 1]), after = tuple(rows[i]);
        // Ascending order fails only when a row is strictly less than the one before it, so equal
        // neighbours pass in either direction.
        QVERIFY2(!(descending ? less(before, after) : less(after, before)),
                 qPrintable(QString("rows %1 and %2 out of order").arg(i - 1).arg(i)));
    }
}

// Each row pairs an ordered request with its rand() variant. Both use a page size that returns
// every record at once: 47 cameras and 7 supervision cameras.
void tst_Backend::randomOrder_data()
{
    QTest::addColumn<QString>("orderedPath");
    QTest::addColumn<QString>("randomPath");
    QTest::newRow("enterprise tour") << "/loopchannel/page?page.rows=47&page.sidx=EnterpriseId,NvrId,Channel,ChannelName"
                                     << "/loopchannel/page?page.rows=47&page.sidx=rand()&page.sord=";
    QTest::newRow("supervision tour") << "/orgcamera/page?page.rows=7&page.sidx=CreateDate"
                                      << "/orgcamera/page?page.rows=7&page.sidx=rand()&page.sord=";
}

void tst_Backend::randomOrder()
{
    QFETCH(QString, orderedPath);
    QFETCH(QString, randomPath);

    // Sorted so that the ids can be compared regardless of the order they arrived in.
    QStringList ordered = field(get(orderedPath).rows(), "cameraId");
    std::sort(ordered.begin(), ordered.end());
    QSet<QStringList> orders;
    // Each of eight random answers must hold exactly the same ids as the ordered one, neither
    // losing nor repeating a camera.
    for (int attempt = 0; attempt < 8; ++attempt) {
        const Answer answer = get(randomPath);
        QCOMPARE(answer.code(), 200);
        const QStringList shuffled = field(answer.rows(), "cameraId");
        orders.insert(shuffled);
        QStringList sorted = shuffled;
        std::sort(sorted.begin(), sorted.end());
        QCOMPARE(sorted, ordered);
    }
    // At least two of the eight orders must differ. If each of the 5040 orders of seven records
    // were equally likely, eight identical answers would have a chance of (1/5040)^7.
    QVERIFY2(orders.size() > 1, "eight random answers came in the same order");
}

// Each row expects an exact set of ids, written in sorted order because filters() sorts what comes
// back before comparing.
void tst_Backend::filters_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QStringList>("expected");

    // page.rows=100 keeps every match on one page, so the id list is complete.
    const QString servers = "/device/page?page.rows=100&";
    QTest::newRow("servers, Hikvision") << servers + "nvrType=1" << "nvrId"
                                        << QStringList{"N001", "N003", "N005", "N007", "N009"};
    QTest::newRow("servers, Dahua") << servers + "nvrType=2" << "nvrId" << QStringList{"N002", "N004", "N006", "N008"};
    QTest::newRow("servers, production") << servers + "category=001" << "nvrId"
                                         << QStringList{"N001", "N002", "N003", "N006", "N008"};
    QTest::newRow("servers, wholesale") << servers + "category=002" << "nvrId" << QStringList{"N004", "N007"};
    QTest::newRow("servers, retail") << servers + "category=003" << "nvrId" << QStringList{"N005", "N009", "N010"};
    QTest::newRow("servers, one enterprise") << servers + "entId=E001" << "nvrId" << QStringList{"N001", "N002"};
    QTest::newRow("servers, keyword in name") << servers + "keywords=庆泰" << "nvrId" << QStringList{"N001", "N002"};
    QTest::newRow("servers, keyword in address") << servers + "keywords=127.0.0.13" << "nvrId" << QStringList{"N003"};
    QTest::newRow("servers, keyword ignores case") << servers + "keywords=yh430281" << "nvrId"
                                                   << QStringList{"N006", "N007"};
    // Online status follows each device's last heartbeat, so these rows rest on the seeded
    // heartbeat times.
    QTest::newRow("servers, online") << servers + "onLine=1" << "nvrId" << kRunningRecorders;
    QTest::newRow("servers, offline") << servers + "onLine=0" << "nvrId" << QStringList{"N005", "N007"};
    QTest::newRow("servers, township") << servers + "orgId=430181101" << "nvrId" << QStringList{"N001", "N002"};
    // An organization id matches its whole subtree. A township returns its own servers, a county
    // those of all its towns, a province every county's, and an unknown id returns none.
    QTest::newRow("servers, county subtree") << servers + "orgId=430181" << "nvrId"
                                             << QStringList{"N001", "N002", "N003", "N004", "N005"};
    QTest::newRow("servers, province subtree") << servers + "orgId=430000" << "nvrId"
                                               << QStringList{"N001", "N002", "N003", "N004", "N005", "N006", "N007"};
    QTest::newRow("servers, unknown organization") << servers + "orgId=999999" << "nvrId" << QStringList{};
    // Filters combine: organization, brand code 1 and online together leave only N001 and N003.
    QTest::newRow("servers, filters combined") << servers + "orgId=430181&nvrType=1&onLine=1" << "nvrId"
                                               << QStringList{"N001", "N003"};
    // Keywords are matched as plain text. A percent sign, an underscore and a quote followed by a
    // comment dash each match nothing.
    QTest::newRow("servers, percent is literal") << servers + "keywords=%25" << "nvrId" << QStringList{};
    QTest::newRow("servers, underscore is literal") << servers + "keywords=_" << "nvrId" << QStringList{};
    QTest::newRow("servers, quote is literal") << servers + "keywords=' OR 1=1 --" << "nvrId" << QStringList{};

    QTest::newRow("cameras, one enterprise") << "/channel/page?entId=E006" << "cameraId"
                                             << QStringList{"N007C01", "N007C02", "N007C03", "N007C04"};
    QTest::newRow("cameras, channel name") << "/channel/page?page.rows=100&keywords=1号大门&orgId=360000"
                                           << "cameraId" << QStringList{"N008C01", "N009C01", "N010C01"};
    QTest::newRow("tour cameras, offline") << "/loopchannel/page?orgId=430181&onLine=0" << "cameraId"
                                           << QStringList{"N005C01", "N005C02"};
    QTest::newRow("server channels, keyword") << "/device/channel/page?nvrId=N002&keywords=大门" << "cameraId"
                                              << QStringList{"N002C01"};
    // Asking for offline channels of an online server returns nothing.
    QTest::newRow("server channels, offline server") << "/device/channel/page?nvrId=N001&onLine=0" << "cameraId"
                                                     << QStringList{};
    QTest::newRow("server channel list, keyword") << "/device/channel/list?nvrId=N003&keywords=工房" << "cameraId"
                                                  << QStringList{"N003C02", "N003C05"};

    QTest::newRow("supervision, county subtree") << "/orgcamera/page?orgId=430181" << "cameraId"
                                                 << QStringList{"OC03", "OC04"};
    QTest::newRow("supervision, Dahua") << "/orgcamera/page?nvrType=2" << "cameraId"
                                        << QStringList{"OC02", "OC04", "OC06"};
    QTest::newRow("supervision, offline") << "/orgcamera/page?onLine=0" << "cameraId" << QStringList{"OC04"};
    QTest::newRow("supervision, keyword in organization") << "/orgcamera/page?keywords=江西" << "cameraId"
                                                          << QStringList{"OC07"};

    QTest::newRow("sound boxes, enterprise") << "/sound/page?entId=E001" << "nvrId" << QStringList{"S001", "S002"};
    QTest::newRow("sound boxes, offline") << "/sound/page?onLine=0" << "nvrId" << QStringList{"S004"};
    QTest::newRow("sound boxes, production in Hunan") << "/sound/page?category=001&orgId=430000" << "nvrId"
                                                      << QStringList{"S001", "S002", "S003", "S004"};

    QTest::newRow("enterprises, county subtree") << "/enterprise/list?organizeId=430181" << "id"
                                                 << QStringList{"E001", "E002", "E003", "E004"};
    QTest::newRow("enterprises, retail in county") << "/enterprise/list?organizeId=430181&category=003" << "id"
                                                   << QStringList{"E004"};
    QTest::newRow("cities of a province") << "/organize/list/child?orgId=430000" << "orgId"
                                          << QStringList{"430100", "430200"};
    QTest::newRow("towns of a county") << "/organize/list/child?orgId=430281" << "orgId"
                                       << QStringList{"430281101", "430281102"};
}

void tst_Backend::filters()
{
    QFETCH(QString, path);
    QFETCH(QString, key);
    QFETCH(QStringList, expected);

    const Answer answer = get(path);
    QCOMPARE(answer.code(), 200);
    // List endpoints return data as an array, while paged ones put it in data.rows.
    const QJsonArray rows = answer.data().isArray() ? answer.data().toArray() : answer.rows();
    QStringList ids = field(rows, key);
    std::sort(ids.begin(), ids.end());
    QCOMPARE(ids, expected);
    // Only paged answers carry records. For them the count must equal the expected ids, so extra
    // matches on later pages would fail here.
    if (answer.records() >= 0)
        QCOMPARE(answer.records(), qint64(expected.size()));
}

// Each row logs in as another account and expects the answer limited to that account's
// organization subtree, whatever orgId it asks for. records is -1 for entity endpoints, which
// carry no count.
void tst_Backend::callerScope_data()
{
    QTest::addColumn<QString>("account");
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("code");
    QTest::addColumn<qint64>("records");

    QTest::newRow("township sees its own servers") << "dayao" << "/device/page" << 200 << qint64(2);
    // Asking for the root or for a sibling does not widen the township's view: it stays at its own
    // 2 servers or drops to 0.
    QTest::newRow("township asking for everything") << "dayao" << "/device/page?orgId=000000" << 200 << qint64(2);
    QTest::newRow("township asking for a sibling") << "dayao" << "/device/page?orgId=430181102" << 200 << qint64(0);
    QTest::newRow("county sees its towns") << "liuyang" << "/loopchannel/page" << 200 << qint64(24);
    QTest::newRow("province sees no other province") << "hunan" << "/orgcamera/page?orgId=360000" << 200 << qint64(0);
    QTest::newRow("ministry sees everything") << "yjb" << "/sound/page" << 200 << qint64(5);
    // An entity outside the caller's subtree answers 404, as if it did not exist.
    QTest::newRow("entity outside the scope") << "dayao" << "/device/entity/N008" << 404 << qint64(-1);
    QTest::newRow("entity inside the scope") << "dayao" << "/channel/entity/N002C03" << 200 << qint64(-1);
}

void tst_Backend::callerScope()
{
    QFETCH(QString, account);
    QFETCH(QString, path);
    QFETCH(int, code);
    QFETCH(qint64, records);

    // Every account in the seed shares the same clear password.
    const QString token = login(account, "123456").data().toObject().value("token").toString();
    const Answer answer = get(path, token);
    QCOMPARE(answer.code(), code);
    QCOMPARE(answer.records(), records);
}

// Each row sets a device's last heartbeat to age seconds ago. It then expects an online-only
// query, narrowed by the device's address keyword, to find the device or not.
void tst_Backend::heartbeatWindow_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("age");
    QTest::addColumn<bool>("online");

    // Online while the heartbeat is within three periods (300 s without a period of its own).
    const QString servers = "/device/page?onLine=1&keywords=";
    // The 170 s and 190 s rows put N001's boundary between them, which fits three 60-second
    // periods giving 180 s.
    QTest::newRow("just inside three periods") << "N001" << servers + "127.0.0.11" << 170 << true;
    QTest::newRow("just past three periods") << "N001" << servers + "127.0.0.11" << 190 << false;
    // N003 has no period of its own, so the 300-second default applies. The boundary is 3 × 300 =
    // 900 s, between the 890 s and 910 s rows.
    QTest::newRow("no period, inside 900 s") << "N003" << servers + "127.0.0.13" << 890 << true;
    QTest::newRow("no period, past 900 s") << "N003" << servers + "127.0.0.13" << 910 << false;
    // Age 0 brings a device seeded as offline back online.
    QTest::newRow("offline server comes back") << "N007" << servers + "127.0.0.17" << 0 << true;
    QTest::newRow("supervision camera") << "OC04" << "/orgcamera/page?onLine=1&keywords=127.0.0.44" << 0 << true;
    // 4000 s is past three default periods (900 s), so the sound box drops out.
    QTest::newRow("sound box goes quiet") << "S001" << "/sound/page?onLine=1&keywords=127.0.1.1" << 4000 << false;
}

void tst_Backend::heartbeatWindow()
{
    QFETCH(QString, device);
    QFETCH(QString, path);
    QFETCH(int, age);
    QFETCH(bool, online);

    // Querying before the change records whether the device was online, which decides how it is
    // put back.
    const QJsonArray before = get(path).rows();
    QVERIFY(m_backend->markHeartbeat(device, QDateTime::currentDateTime().addSecs(-age)));
    const Answer answer = get(path);
    // records is 1 when the single matching device passes the online filter and 0 otherwise.
    QCOMPARE(answer.records(), online ? 1 : 0);
    // Put the device back as the other checks expect it.
    const QDateTime restored = before.isEmpty() ? QDateTime::currentDateTime().addDays(-2) : QDateTime::currentDateTime();
    // A device that was online before gets a heartbeat of now; one that was offline gets one two
    // days old, past every window these rows use. The restored time is not the seeded one, only on
    // the same side of the window.
    QVERIFY(m_backend->markHeartbeat(device, restored));
}

// For each entity route, a missing id segment, a trailing slash or a single encoded space answers
// 400 naming the id parameter. An unknown id answers 404 naming that id.
void tst_Backend::missingEntity_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("infoPart");

    const QList<QPair<QString, QString>> entities = {{"/device/entity", "nvrId"},
                                                     {"/channel/entity", "cameraId"},
                                                     {"/orgcamera/entity", "cameraId"},
                                                     {"/sound/entity", "id"},
                                                     {"/sound/camera", "cameraId"}};
    for (const auto &entity : entities) {
        const QByteArray name = entity.first.toLatin1();
        QTest::addRow("%s without id", name.data()) << entity.first << 400 << entity.second;
        QTest::addRow("%s with empty id", name.data()) << entity.first + "/" << 400 << entity.second;
        QTest::addRow("%s with blank id", name.data()) << entity.first + "/%20" << 400 << entity.second;
        QTest::addRow("%s with unknown id", name.data()) << entity.first + "/X404" << 404 << "X404";
    }
    // A real camera without a sound box and a supervision camera asked for as a channel both
    // answer 404 naming the id.
    QTest::newRow("camera without sound box") << "/sound/camera/N004C01" << 404 << "N004C01";
    QTest::newRow("supervision camera is no channel") << "/channel/entity/OC01" << 404 << "OC01";
}

void tst_Backend::missingEntity()
{
    QFETCH(QString, path);
    QFETCH(int, code);
    QFETCH(QString, infoPart);

    const Answer answer = get(path);
    QCOMPARE(answer.code(), code);
    QVERIFY2(answer.info().contains(infoPart), qPrintable(answer.info()));
    // Error answers carry a null data member.
    QVERIFY(answer.data().isNull());
}

// Each row breaks one query argument and names text the error info must contain. That is usually
// the argument name, or the rejected value for unknown sort columns.
void tst_Backend::malformedRequest_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("infoPart");

    QTest::newRow("rows not a number") << "/device/page?page.rows=abc" << "page.rows";
    QTest::newRow("rows zero") << "/device/page?page.rows=0" << "page.rows";
    QTest::newRow("rows negative") << "/channel/page?page.rows=-5" << "page.rows";
    QTest::newRow("rows fractional") << "/sound/page?page.rows=1.5" << "page.rows";
    // page.rows above 1000 is refused, and so are values too large for a 64-bit integer. The
    // "larger than all" paging row uses exactly 1000.
    QTest::newRow("rows too many") << "/loopchannel/page?page.rows=1001" << "page.rows";
    QTest::newRow("rows overflowing") << "/loopchannel/page?page.rows=99999999999999999999" << "page.rows";
    QTest::newRow("page zero") << "/orgcamera/page?page.page=0" << "page.page";
    QTest::newRow("page not a number") << "/device/page?page.page=first" << "page.page";
    QTest::newRow("unknown sort order") << "/device/page?page.sord=sideways" << "page.sord";
    QTest::newRow("unknown sort column") << "/device/page?page.sidx=Password" << "Password";
    // A sort argument that is not a comma-separated list of known columns is refused, with
    // page.sidx in the message.
    QTest::newRow("sql as sort column") << "/device/page?page.sidx=EnterpriseId;DROP TABLE nvr" << "page.sidx";
    // rand() is accepted only as the sole sort key.
    QTest::newRow("random among columns") << "/loopchannel/page?page.sidx=rand(),Channel" << "rand()";
    // A column that exists on another record type is unknown here.
    QTest::newRow("column of another record") << "/sound/page?page.sidx=Channel" << "Channel";
    QTest::newRow("online neither 0 nor 1") << "/device/page?onLine=yes" << "onLine";
    QTest::newRow("unknown brand") << "/orgcamera/page?nvrType=3" << "nvrType";
    QTest::newRow("unknown category") << "/channel/page?category=004" << "category";
    QTest::newRow("enterprise list, unknown category") << "/enterprise/list?category=1" << "category";
    QTest::newRow("server channels without server") << "/device/channel/page" << "nvrId";
    QTest::newRow("server channel list without server") << "/device/channel/list?keywords=x" << "nvrId";
    QTest::newRow("children without parent") << "/organize/list/child" << "orgId";
}

// Argument errors come back with HTTP 200 and the error in the envelope code, unlike unknown
// routes, which use HTTP 404.
void tst_Backend::malformedRequest()
{
    QFETCH(QString, path);
    QFETCH(QString, infoPart);

    const Answer answer = get(path);
    QCOMPARE(answer.status, 200);
    QCOMPARE(answer.code(), 400);
    QVERIFY2(answer.info().contains(infoPart), qPrintable(answer.info()));
    QVERIFY(!answer.body.value("success").toBool());
    // The server is still there for the next request.
    QCOMPARE(get("/update").code(), 200);
}

// Each row is a method and path that no route takes. A wrong method on a known path and an extra
// path segment count the same as an unknown path.
void tst_Backend::unknownRequest_data()
{
    QTest::addColumn<QString>("method");
    QTest::addColumn<QString>("path");
    QTest::newRow("unknown path") << "GET" << "/device/delete";
    QTest::newRow("login by GET") << "GET" << "/login";
    QTest::newRow("list by POST") << "POST" << "/device/page";
    QTest::newRow("entity with two segments") << "GET" << "/device/entity/N001/extra";
    QTest::newRow("root") << "DELETE" << "/";
}

void tst_Backend::unknownRequest()
{
    QFETCH(QString, method);
    QFETCH(QString, path);

    // Sent with a valid token and a JSON body, so the expected 404 has to come from routing rather
    // than from a missing token or an empty body.
    const Answer answer = send(method, path, "{}", {{"token", m_token.toUtf8()}});
    QCOMPARE(answer.status, 404);
    QCOMPARE(answer.code(), 404);
    // The info text quotes the path that was not found.
    QVERIFY2(answer.info().contains(path), qPrintable(answer.info()));
}

// A core application without a GUI, whose event loop QSignalSpy::wait() spins while network
// replies arrive.
QTEST_GUILESS_MAIN(tst_Backend)
#include "tst_backend.moc"
