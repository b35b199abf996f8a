// norvale-sim as a user starts it: flags, the banner, the program's settings file and a
// database that outlives a restart unless asked to start fresh.

#include "../fixtures/RtspProbe.h"
#include "ControlEndpoint.h"
#include "live/LiveChannelPlayer.h"
#include "sound/VoiceMessage.h"
#include "vendor/VendorLibrary.h"

#include <QCryptographicHash>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QUrlQuery>
#include <QVideoSink>
#include <QtTest>

class tst_SimPlatform : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void bannerAndSettings();
    void homePageLinksLeadSomewhere();
    void restart_data();
    void restart();
    void refusedArguments_data();
    void refusedArguments();
    void portTaken();
    void liveVideoFromTheFarm();

    void commandLineApiFaults_data();
    void commandLineApiFaults();
    void controlApiFaults_data();
    void controlApiFaults();
    void silentPathHoldsItsAnswer();
    void refusedControlRequests_data();
    void refusedControlRequests();
    void onlyLocalPeersControl_data();
    void onlyLocalPeersControl();
    void recorderStoppedStartedAndCut();
    void recorderStalledAndAnsweringAgain();
    void voiceClosesWithoutAnAnswer_data();
    void voiceClosesWithoutAnAnswer();
    void farmMovedToAnotherNetwork();
    void withoutTheFarm();
    void recorderWhoseAddressIsTaken();
    void rtspAddressesOfTheRecords_data();
    void rtspAddressesOfTheRecords();
    void rtspCameraStoppedStartedAndCut();
    void twoPlatformsOnTwoFarmNetworks();

private:
    struct Answer
    {
        int status = 0;
        QByteArray body;
    };
    // Starts norvale-sim on a free port and returns the API's base address from its banner.
    QString startSim(const QStringList &extra = {});
    // Starts one more norvale-sim with its own data folder and returns its banner.
    static QString launch(QProcess &sim, const QString &dataFolder, const QStringList &extra);
    // An address of a record, as the backend hands it to the program.
    QString recordStream(const QString &baseUrl, const QString &entity, const QString &field);
    void stopSim();
    QJsonObject request(const QString &method, const QString &url, const QByteArray &body, const QString &token);
    Answer send(const QString &method, const QString &url, const QByteArray &body = {}, const QString &token = {});
    QString loginToken(const QString &baseUrl, const QString &account = QStringLiteral("liuyang"));
    // The banner's value after `label` (e.g. "control", "voice service").
    QString bannerValue(const QString &label) const;
    QJsonObject control(const QString &method, const QString &pathAndQuery);
    QJsonArray deviceRows(const QString &baseUrl, const QString &token, const QString &query);
    // What the voice service answers a message: empty when it closes without a word.
    QByteArray voiceAnswer();
    int storedVoiceMessages() const;
    bool reachable(const QString &address, quint16 port);
    void verifyFaultyAnswer(const Answer &answer);

    std::unique_ptr<QTemporaryDir> m_data;
    std::unique_ptr<QProcess> m_sim;
    QString m_banner;
    QNetworkAccessManager m_network;
};

void tst_SimPlatform::init()
{
    m_data = std::make_unique<QTemporaryDir>();
    QVERIFY(m_data->isValid());
}

void tst_SimPlatform::cleanup()
{
    stopSim();
}

QString tst_SimPlatform::startSim(const QStringList &extra)
{
    m_sim = std::make_unique<QProcess>();
    m_banner = launch(*m_sim, m_data->path(), extra);
    static const QRegularExpression pattern(QStringLiteral("backend API\\s+(http://\\S+)"));
    return pattern.match(m_banner).captured(1);
}

QString tst_SimPlatform::launch(QProcess &sim, const QString &dataFolder, const QStringList &extra)
{
    sim.start(NORVALE_SIM_PATH, QStringList{"--data", dataFolder, "--api-port", "0", "--voice-port", "0"} + extra);
    QString banner;
    // The banner ends with the settings keys; wait for all of it.
    while (!banner.contains("apiBaseUrl=") && sim.waitForReadyRead(10000))
        banner += QString::fromUtf8(sim.readAllStandardOutput());
    while (sim.waitForReadyRead(200))
        banner += QString::fromUtf8(sim.readAllStandardOutput());
    return banner;
}

QString tst_SimPlatform::recordStream(const QString &baseUrl, const QString &entity, const QString &field)
{
    return request("GET", baseUrl + entity, {}, loginToken(baseUrl, "admin")).value("data").toObject().value(field).toString();
}

void tst_SimPlatform::stopSim()
{
    if (!m_sim)
        return;
    m_sim->terminate();
    m_sim->waitForFinished(5000);
    m_sim.reset();
}

QJsonObject tst_SimPlatform::request(const QString &method, const QString &url, const QByteArray &body,
                                     const QString &token)
{
    return QJsonDocument::fromJson(send(method, url, body, token).body).object();
}

tst_SimPlatform::Answer tst_SimPlatform::send(const QString &method, const QString &url, const QByteArray &body,
                                              const QString &token)
{
    QNetworkRequest request{QUrl(url)};
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    request.setRawHeader("token", token.toUtf8());
    QNetworkReply *reply = m_network.sendCustomRequest(request, method.toLatin1(), body);
    QSignalSpy finished(reply, &QNetworkReply::finished);
    if (!reply->isFinished())
        finished.wait(10000);
    reply->deleteLater();
    return {reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->readAll()};
}

QString tst_SimPlatform::bannerValue(const QString &label) const
{
    const QRegularExpression pattern(QStringLiteral("\\n  %1  (\\S+)").arg(QRegularExpression::escape(label)));
    return pattern.match(m_banner).captured(1);
}

QJsonObject tst_SimPlatform::control(const QString &method, const QString &pathAndQuery)
{
    const QString base = bannerValue("control").chopped(QStringLiteral("/control").size());
    return request(method, base + pathAndQuery, {}, {});
}

QJsonArray tst_SimPlatform::deviceRows(const QString &baseUrl, const QString &token, const QString &query)
{
    return request("GET", baseUrl + "/device/page?" + query, {}, token).value("data").toObject().value("rows").toArray();
}

QByteArray tst_SimPlatform::voiceAnswer()
{
    const QString address = bannerValue("voice service");
    QTcpSocket voice;
    voice.connectToHost(address.section(':', 0, 0), quint16(address.section(':', 1).toUInt()));
    if (!voice.waitForConnected(10000))
        return "not connected";
    const QByteArray content = Talvenix::VoiceMessage::content("E001", "S001", QByteArray(1600, '\x10'), 1);
    voice.write(*Talvenix::VoiceMessage::lengthPrefix(content.size()) + content);
    QByteArray answer;
    while (voice.state() == QAbstractSocket::ConnectedState && voice.waitForReadyRead(10000))
        answer += voice.readAll();
    return answer + voice.readAll();
}

int tst_SimPlatform::storedVoiceMessages() const
{
    return int(QDir(m_data->filePath("voice")).entryList({"*.wav"}, QDir::Files).size());
}

bool tst_SimPlatform::reachable(const QString &address, quint16 port)
{
    QTcpSocket socket;
    socket.connectToHost(address, port);
    return socket.waitForConnected(5000);
}

QString tst_SimPlatform::loginToken(const QString &baseUrl, const QString &account)
{
    const QString md5 = QCryptographicHash::hash("123456", QCryptographicHash::Md5).toHex();
    const QJsonObject body{{"account", account}, {"password", md5}};
    return request("POST", baseUrl + "/login", QJsonDocument(body).toJson(), {})
        .value("data").toObject().value("token").toString();
}

void tst_SimPlatform::bannerAndSettings()
{
    const QString settingsFile = m_data->filePath("Norvale.ini");
    {
        QSettings earlier(settingsFile, QSettings::IniFormat);
        earlier.setValue("darkMode", 1);
    }
    const QString baseUrl = startSim({"--write-settings", settingsFile});
    QVERIFY2(!baseUrl.isEmpty(), qPrintable(m_banner + m_sim->readAllStandardError()));

    for (const char *line : {"admin / 123456  layer 8", "dayao / 123456  layer 3", "N001  recorder  127.0.0.11:8000",
                             "N002  recorder  127.0.0.12:37777", "OC01  supervision camera", "S004  sound box",
                             "N010  recorder  127.0.0.20:8554  vendor 3  3 ch  online",
                             "    rtsp://admin:Hik12345@127.0.0.41:8554/Streaming/Channels/102\n",
                             "    rtsp://system:Dh123456@127.0.0.42:8554/cam/realmonitor/channel=1/subtype=0\n",
                             "    rtsp://admin:Cam12345@127.0.0.20:8554/unicast/c3/s1/live\n"})
        QVERIFY2(m_banner.contains(line), line);
    QVERIFY(m_banner.contains("apiBaseUrl=" + baseUrl));

    QSettings settings(settingsFile, QSettings::IniFormat);
    QCOMPARE(settings.value("apiBaseUrl").toString(), baseUrl);
    QCOMPARE(settings.value("darkMode").toInt(), 1);
    QVERIFY(!loginToken(baseUrl).isEmpty());

    // The voice service named in the settings keeps what it is sent.
    QTcpSocket voice;
    voice.connectToHost(settings.value("voiceServiceIP").toString(), quint16(settings.value("voiceServicePort").toUInt()));
    QVERIFY(voice.waitForConnected(10000));
    const QByteArray content = Talvenix::VoiceMessage::content("E001", "S001", QByteArray(1600, '\x10'), 1);
    voice.write(*Talvenix::VoiceMessage::lengthPrefix(content.size()) + content);
    QVERIFY(voice.waitForBytesWritten(10000));
    QTRY_COMPARE_WITH_TIMEOUT(QDir(m_data->filePath("voice")).entryList({"*.wav"}, QDir::Files).size(), 1, 10000);
}

// The settings point the home page's tiles at pages and downloads that the platform serves.
void tst_SimPlatform::homePageLinksLeadSomewhere()
{
    const QString settingsFile = m_data->filePath("Norvale.ini");
    const QString baseUrl = startSim({"--write-settings", settingsFile});
    QVERIFY2(!baseUrl.isEmpty(), qPrintable(m_banner + m_sim->readAllStandardError()));
    QSettings settings(settingsFile, QSettings::IniFormat);
    QVERIFY(!settings.value("companyName").toString().isEmpty());
    QVERIFY(!settings.value("companySlogan").toString().isEmpty());

    const struct
    {
        const char *key;
        const char *mimeType;
        const char *content;
    } links[] = {
        {"companyUrl", "text/html", "<title>"},
        {"supervisionWebUrl", "text/html", "监管WEB端"},
        {"enterpriseWebUrl", "text/html", "企业WEB端"},
        {"supervisionAppUrl", "application/vnd.android.package-archive", "tvo.apk"},
        {"enterpriseAppUrl", "application/vnd.android.package-archive", "qel.apk"},
    };
    for (const auto &link : links) {
        const QString url = settings.value(link.key).toString();
        QVERIFY2(url.startsWith(baseUrl + '/'), link.key);
        QNetworkReply *reply = m_network.get(QNetworkRequest(QUrl(url)));
        QSignalSpy finished(reply, &QNetworkReply::finished);
        QVERIFY2(reply->isFinished() || finished.wait(10000), link.key);
        reply->deleteLater();
        QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
        QVERIFY2(reply->header(QNetworkRequest::ContentTypeHeader).toString().startsWith(link.mimeType), link.key);
        QVERIFY2(QString::fromUtf8(reply->readAll()).contains(QString::fromUtf8(link.content)), link.key);
    }
}

void tst_SimPlatform::restart_data()
{
    QTest::addColumn<bool>("fresh");
    QTest::addColumn<int>("code");
    QTest::newRow("plain restart keeps the data") << false << 200;
    QTest::newRow("fresh start forgets it") << true << 401;
}

void tst_SimPlatform::restart()
{
    QFETCH(bool, fresh);
    QFETCH(int, code);

    const QString token = loginToken(startSim());
    QVERIFY(!token.isEmpty());
    stopSim();
    const QString baseUrl = startSim(fresh ? QStringList{"--fresh"} : QStringList{});
    QVERIFY(!baseUrl.isEmpty());
    QCOMPARE(request("GET", baseUrl + "/device/page", {}, token).value("code").toInt(), code);
}

void tst_SimPlatform::refusedArguments_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("text");
    QTest::newRow("port out of range") << QStringList{"--api-port", "70000"} << 2 << "not a port";
    QTest::newRow("port not a number") << QStringList{"--api-port", "http"} << 2 << "not a port";
    QTest::newRow("host not an address") << QStringList{"--host", "nowhere"} << 2 << "not an address";
    QTest::newRow("unknown flag") << QStringList{"--bogus"} << 2 << "bogus";
    QTest::newRow("help") << QStringList{"--help"} << 0 << "--write-settings";
    QTest::newRow("help names the faults") << QStringList{"--help"} << 0 << "--api-fault";
    QTest::newRow("help names the control endpoint") << QStringList{"--help"} << 0 << "--control-port";
    QTest::newRow("help names the farm's address range") << QStringList{"--help"} << 0 << "--farm-net";
    QTest::newRow("help names the RTSP cameras") << QStringList{"--help"} << 0 << "/cam/realmonitor/channel=1/subtype=0";
    QTest::newRow("farm outside loopback") << QStringList{"--farm-net", "10.0.2"} << 2 << "not a loopback network";
    QTest::newRow("farm network of two parts") << QStringList{"--farm-net", "127.0"} << 2 << "not a loopback network";
    QTest::newRow("farm network out of range") << QStringList{"--farm-net", "127.0.256"} << 2 << "not a loopback network";
    QTest::newRow("API fault without a path") << QStringList{"--api-fault", "device/page=500"} << 2 << "not PATH=FAULT";
    QTest::newRow("unknown API fault") << QStringList{"--api-fault", "/device/page=teapot"} << 2 << "unknown API fault";
    QTest::newRow("silent without seconds") << QStringList{"--api-fault", "/device/page=silent"} << 2 << "needs its seconds";
    QTest::newRow("unknown voice fault") << QStringList{"--voice-fault", "shout"} << 2 << "unknown voice fault";
    QTest::newRow("control port not a number") << QStringList{"--control-port", "x"} << 2 << "not a port";
    QTest::newRow("help names the key picture wait") << QStringList{"--help"} << 0 << "--key-frame-wait";
    QTest::newRow("key picture wait not a number") << QStringList{"--key-frame-wait", "soon"} << 2 << "not a number of seconds";
    QTest::newRow("key picture wait of none") << QStringList{"--key-frame-wait", "0"} << 2 << "not a number of seconds";
    QTest::newRow("stopping a recorder without a farm") << QStringList{"--no-farm", "--stop-recorder", "N001",
                                                                       "--api-port", "0", "--voice-port", "0"}
                                                        << 1 << "no recorder N001 in the farm";
}

void tst_SimPlatform::refusedArguments()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, text);

    QProcess sim;
    sim.start(NORVALE_SIM_PATH, QStringList{"--data", m_data->path()} + arguments);
    QVERIFY(sim.waitForFinished(10000));
    QCOMPARE(sim.exitCode(), exitCode);
    const QString output = QString::fromUtf8(sim.readAllStandardOutput() + sim.readAllStandardError());
    QVERIFY2(output.contains(text), qPrintable(output));
}

void tst_SimPlatform::portTaken()
{
    QTcpServer holder;
    QVERIFY(holder.listen(QHostAddress::LocalHost));
    QProcess sim;
    sim.start(NORVALE_SIM_PATH, {"--data", m_data->path(), "--voice-port", "0", "--api-port", QString::number(holder.serverPort())});
    QVERIFY(sim.waitForFinished(10000));
    QCOMPARE(sim.exitCode(), 1);
    QVERIFY(sim.readAllStandardError().contains("could not listen"));
}

void tst_SimPlatform::commandLineApiFaults_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("json");
    QTest::addColumn<bool>("empty");
    QTest::newRow("server error") << "500" << 500 << true << false;
    QTest::newRow("malformed body") << "malformed" << 200 << false << false;
    QTest::newRow("empty body") << "empty" << 200 << false << true;
}

// What the path answers under the fault of the current row.
void tst_SimPlatform::verifyFaultyAnswer(const Answer &answer)
{
    QFETCH(int, status);
    QFETCH(bool, json);
    QFETCH(bool, empty);
    QCOMPARE(answer.status, status);
    QJsonParseError parsed;
    QJsonDocument::fromJson(answer.body, &parsed);
    QCOMPARE(parsed.error == QJsonParseError::NoError, json);
    QCOMPARE(answer.body.isEmpty(), empty);
}

// The fault meets its path only: login and the other lists go on.
void tst_SimPlatform::commandLineApiFaults()
{
    QFETCH(QString, fault);

    const QString baseUrl = startSim({"--no-farm", "--api-fault", "/device/page=" + fault});
    QVERIFY2(m_banner.contains("API fault  /device/page  " + fault), qPrintable(m_banner));
    const QString token = loginToken(baseUrl);
    QVERIFY(!token.isEmpty());
    verifyFaultyAnswer(send("GET", baseUrl + "/device/page", {}, token));
    QCOMPARE(request("GET", baseUrl + "/channel/page", {}, token).value("code").toInt(), 200);
}

void tst_SimPlatform::controlApiFaults_data()
{
    commandLineApiFaults_data();
}

void tst_SimPlatform::controlApiFaults()
{
    QFETCH(QString, fault);

    const QString baseUrl = startSim({"--no-farm", "--control-port", "0"});
    QVERIFY2(!bannerValue("control").isEmpty(), qPrintable(m_banner));
    const QString token = loginToken(baseUrl);
    const QJsonObject set = control("POST", "/control/api?path=/device/page&fault=" + fault);
    QVERIFY2(set.value("ok").toBool(), qPrintable(QJsonDocument(set).toJson()));
    QCOMPARE(set.value("api").toArray().first().toObject().value("fault").toString(), fault);

    verifyFaultyAnswer(send("GET", baseUrl + "/device/page?page.rows=2", {}, token));

    const QJsonObject lifted = control("DELETE", "/control/api?path=/device/page");
    QVERIFY(lifted.value("ok").toBool());
    QVERIFY(lifted.value("api").toArray().isEmpty());
    QCOMPARE(deviceRows(baseUrl, token, "page.rows=2").size(), 2);
}

// Held, not lost: another path answers meanwhile, and the held request then gets its
// real answer.
void tst_SimPlatform::silentPathHoldsItsAnswer()
{
    const QString baseUrl = startSim({"--no-farm", "--control-port", "0"});
    const QString token = loginToken(baseUrl);
    QVERIFY(control("POST", "/control/api?path=/device/page&fault=silent&seconds=5").value("ok").toBool());
    QNetworkRequest held{QUrl(baseUrl + "/device/page?page.rows=3")};
    held.setRawHeader("token", token.toUtf8());
    QNetworkReply *reply = m_network.get(held);
    QSignalSpy finished(reply, &QNetworkReply::finished);
    QCOMPARE(request("GET", baseUrl + "/channel/page", {}, token).value("code").toInt(), 200);
    QCOMPARE(control("GET", "/control").value("api").toArray().size(), 1);
    QVERIFY(!reply->isFinished());
    QVERIFY(finished.wait(20000));
    reply->deleteLater();
    const QJsonObject answer = QJsonDocument::fromJson(reply->readAll()).object();
    QCOMPARE(answer.value("code").toInt(), 200);
    QCOMPARE(answer.value("data").toObject().value("rows").toArray().size(), 3);
}

void tst_SimPlatform::refusedControlRequests_data()
{
    QTest::addColumn<QString>("method");
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("text");
    QTest::newRow("unknown path") << "GET" << "/control/nothing" << 404 << "unknown request: GET /control/nothing";
    QTest::newRow("wrong method") << "GET" << "/control/recorder/N001/stop" << 404 << "unknown request";
    QTest::newRow("unknown recorder") << "POST" << "/control/recorder/N077/stop" << 404 << "no recorder N077";
    QTest::newRow("recorder outside the farm") << "POST" << "/control/recorder/N007/stop" << 404 << "no recorder N007";
    QTest::newRow("unknown action") << "POST" << "/control/recorder/N001/explode" << 404 << "unknown recorder action";
    QTest::newRow("unknown API fault") << "POST" << "/control/api?path=/device/page&fault=418" << 400
                                       << "unknown API fault";
    QTest::newRow("silent without seconds") << "POST" << "/control/api?path=/device/page&fault=silent" << 400
                                            << "needs its seconds";
    QTest::newRow("silent for ever") << "POST" << "/control/api?path=/device/page&fault=silent&seconds=99999" << 400
                                     << "needs its seconds";
    QTest::newRow("seconds of a failing path") << "POST" << "/control/api?path=/device/page&fault=500&seconds=3"
                                               << 400 << "only a silent path";
    QTest::newRow("not a path") << "POST" << "/control/api?path=device/page&fault=500" << 400 << "not a path";
    QTest::newRow("lifting nothing") << "DELETE" << "/control/api?path=/device/page" << 404 << "no fault";
    QTest::newRow("unknown voice fault") << "POST" << "/control/voice?fault=shout" << 400 << "unknown voice fault";
}

void tst_SimPlatform::refusedControlRequests()
{
    QFETCH(QString, method);
    QFETCH(QString, path);
    QFETCH(int, status);
    QFETCH(QString, text);

    QVERIFY(!startSim({"--control-port", "0"}).isEmpty());
    const QString base = bannerValue("control").chopped(QStringLiteral("/control").size());
    const Answer answer = send(method, base + path);
    QCOMPARE(answer.status, status);
    const QJsonObject body = QJsonDocument::fromJson(answer.body).object();
    QCOMPARE(body.value("ok").toBool(true), false);
    QVERIFY2(body.value("error").toString().contains(text), answer.body.constData());
    // Nothing refused changed anything.
    const QJsonObject state = control("GET", "/control");
    QVERIFY(state.value("api").toArray().isEmpty());
    QCOMPARE(state.value("recorders").toObject().value("N001").toString(), "listening");
    QCOMPARE(state.value("voice").toString(), "answers");
}

void tst_SimPlatform::onlyLocalPeersControl_data()
{
    QTest::addColumn<QString>("peer");
    QTest::addColumn<bool>("allowed");
    QTest::newRow("127.0.0.1") << "127.0.0.1" << true;
    QTest::newRow("elsewhere in 127/8") << "127.0.2.11" << true;
    QTest::newRow("::1") << "::1" << true;
    QTest::newRow("mapped loopback") << "::ffff:127.0.0.1" << true;
    QTest::newRow("private network") << "192.168.1.20" << false;
    QTest::newRow("mapped private network") << "::ffff:10.0.0.7" << false;
    QTest::newRow("any address") << "0.0.0.0" << false;
    QTest::newRow("link-local") << "fe80::1" << false;
}

void tst_SimPlatform::onlyLocalPeersControl()
{
    QFETCH(QString, peer);
    QFETCH(bool, allowed);
    QCOMPARE(ControlEndpoint::isLocalPeer(QHostAddress(peer)), allowed);
}

void tst_SimPlatform::recorderStoppedStartedAndCut()
{
    QVERIFY(!startSim({"--control-port", "0", "--stop-recorder", "N002"}).isEmpty());
    QVERIFY2(m_banner.contains("N002  recorder  127.0.0.12:37777  vendor 2  4 ch  stopped"), qPrintable(m_banner));
    QCOMPARE(control("GET", "/control").value("recorders").toObject().value("N002").toString(), "stopped");
    QVERIFY(!reachable("127.0.0.12", 37777));

    const QJsonObject started = control("POST", "/control/recorder/N002/start");
    QVERIFY(started.value("ok").toBool());
    QCOMPARE(started.value("listening").toBool(), true);
    QVERIFY(reachable("127.0.0.12", 37777));

    QTcpSocket viewer;
    viewer.connectToHost("127.0.0.12", 37777);
    QVERIFY(viewer.waitForConnected(5000));
    QVERIFY(control("POST", "/control/recorder/N002/drop").value("ok").toBool());
    QVERIFY(viewer.state() == QAbstractSocket::UnconnectedState || viewer.waitForDisconnected(10000));
    QVERIFY(reachable("127.0.0.12", 37777));

    QCOMPARE(control("POST", "/control/recorder/N002/stop").value("listening").toBool(true), false);
    QVERIFY(!reachable("127.0.0.12", 37777));
}

// A stalled recorder accepts connections and answers nothing until it answers again.
void tst_SimPlatform::recorderStalledAndAnsweringAgain()
{
    QVERIFY(!startSim({"--control-port", "0", "--stall-recorder", "N001"}).isEmpty());
    QVERIFY2(m_banner.contains("N001  recorder  127.0.0.11:8000  vendor 1  8 ch  online (stalled)"), qPrintable(m_banner));
    QJsonObject state = control("GET", "/control");
    QCOMPARE(state.value("stalled").toArray(), QJsonArray({"N001"}));
    QCOMPARE(state.value("sessions").toObject().value("N001").toInt(-1), 0);

    QTcpSocket client;
    client.connectToHost("127.0.0.11", 8000);
    QVERIFY(client.waitForConnected(5000));
    client.write(QByteArray(64, 'x'));
    QVERIFY(!client.waitForReadyRead(1000));

    const QJsonObject answered = control("POST", "/control/recorder/N001/answer");
    QVERIFY(answered.value("ok").toBool());
    QCOMPARE(answered.value("stalled").toBool(true), false);
    QVERIFY(control("GET", "/control").value("stalled").toArray().isEmpty());
    const QJsonObject stalled = control("POST", "/control/recorder/N003/stall");
    QCOMPARE(stalled.value("stalled").toBool(), true);
    QCOMPARE(stalled.value("listening").toBool(), true);
    QCOMPARE(control("GET", "/control").value("stalled").toArray(), QJsonArray({"N003"}));
}

void tst_SimPlatform::voiceClosesWithoutAnAnswer_data()
{
    QTest::addColumn<bool>("fromTheStart");
    QTest::newRow("command line") << true;
    QTest::newRow("control endpoint") << false;
}

// Nothing is kept of a message that was never answered; once lifted, the service answers.
void tst_SimPlatform::voiceClosesWithoutAnAnswer()
{
    QFETCH(bool, fromTheStart);

    QStringList arguments{"--no-farm", "--control-port", "0"};
    if (fromTheStart)
        arguments << "--voice-fault" << "close-silently";
    QVERIFY(!startSim(arguments).isEmpty());
    if (!fromTheStart)
        QVERIFY(control("POST", "/control/voice?fault=close-silently").value("ok").toBool());
    QCOMPARE(control("GET", "/control").value("voice").toString(), "close-silently");
    QCOMPARE(voiceAnswer(), QByteArray());
    QCOMPARE(storedVoiceMessages(), 0);

    QCOMPARE(control("DELETE", "/control/voice").value("voice").toString(), "answers");
    QVERIFY(voiceAnswer().contains("\"code\":200"));
    QCOMPARE(storedVoiceMessages(), 1);
}

// The backend hands out the moved addresses, and a later start without the option
// moves the farm back.
void tst_SimPlatform::farmMovedToAnotherNetwork()
{
    const QString baseUrl = startSim({"--farm-net", "127.0.2"});
    QVERIFY2(m_banner.contains("N001  recorder  127.0.2.11:8000"), qPrintable(m_banner));
    QVERIFY(m_banner.contains("OC01  supervision camera  127.0.2.41:8000"));
    const QString token = loginToken(baseUrl);
    QCOMPARE(request("GET", baseUrl + "/device/entity/N001", {}, token).value("data").toObject().value("ip").toString(),
             "127.0.2.11");
    const QJsonObject camera = request("GET", baseUrl + "/orgcamera/entity/OC03", {}, token).value("data").toObject();
    QCOMPARE(camera.value("ip").toString(), "127.0.2.43");
    QVERIFY2(camera.value("mainStream").toString().contains("@127.0.2.43:8554/"), qPrintable(camera.value("mainStream").toString()));
    QCOMPARE(RtspProbe::of(camera.value("mainStream").toString()).video, "h264,1920,1080");
    QVERIFY(reachable("127.0.2.11", 8000));
    QVERIFY(!reachable("127.0.0.11", 8000));
    QVERIFY(!reachable("127.0.0.43", 8554));
    stopSim();

    QVERIFY(!startSim().isEmpty());
    QVERIFY2(m_banner.contains("N001  recorder  127.0.0.11:8000"), qPrintable(m_banner));
    QVERIFY(reachable("127.0.0.11", 8000));
}

void tst_SimPlatform::withoutTheFarm()
{
    const QString baseUrl = startSim({"--no-farm"});
    QVERIFY2(m_banner.contains("recorder farm  left out (--no-farm)"), qPrintable(m_banner));
    QVERIFY(m_banner.contains("N001  recorder  127.0.0.11:8000  vendor 1  8 ch  offline (no farm)"));
    QVERIFY(!reachable("127.0.0.11", 8000));
    const QString token = loginToken(baseUrl);
    QCOMPARE(deviceRows(baseUrl, token, "onLine=1").size(), 0);
    QCOMPARE(request("GET", baseUrl + "/device/entity/N001", {}, token).value("data").toObject().value("lastHeart").toString(),
             QString());
}

// The address is taken before the platform starts: that recorder is named and reads
// offline; the others are served and online.
void tst_SimPlatform::recorderWhoseAddressIsTaken()
{
    QTcpServer holder;
    QVERIFY(holder.listen(QHostAddress("127.0.0.11"), 8000));
    const QString baseUrl = startSim();
    QVERIFY2(m_banner.contains("recorder farm could not listen for N001 (127.0.0.11:8000): address taken"),
             qPrintable(m_banner));
    QVERIFY(m_banner.contains("N001  recorder  127.0.0.11:8000  vendor 1  8 ch  offline (could not listen: address taken)"));
    QVERIFY(m_banner.contains("N002  recorder  127.0.0.12:37777  vendor 2  4 ch  online"));
    const QString token = loginToken(baseUrl);
    QStringList online;
    for (const QJsonValue &row : deviceRows(baseUrl, token, "onLine=1"))
        online.append(row.toObject().value("nvrId").toString());
    QVERIFY2(!online.contains("N001"), qPrintable(online.join(' ')));
    QVERIFY2(online.contains("N002"), qPrintable(online.join(' ')));
    QCOMPARE(request("GET", baseUrl + "/device/entity/N001", {}, token).value("data").toObject().value("lastHeart").toString(),
             QString());
    // Its channels read offline as well, as the channel list shows them.
    QUrl url(baseUrl + "/device/channel/list");
    url.setQuery(QUrlQuery{{"nvrId", "N001"}, {"onLine", "1"}});
    QCOMPARE(request("GET", url.toString(), {}, token).value("data").toObject().value("rows").toArray().size(), 0);
}

void tst_SimPlatform::rtspAddressesOfTheRecords_data()
{
    QTest::addColumn<QString>("entity");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("video");
    QTest::addColumn<QString>("refusal");
    QTest::newRow("Hikvision-style supervision camera, main") << "/orgcamera/entity/OC01" << "mainStream"
                                                              << "h264,1920,1080" << "";
    QTest::newRow("Dahua-style supervision camera, sub") << "/orgcamera/entity/OC02" << "subStream"
                                                         << "h264,352,288" << "";
    QTest::newRow("platform holds a wrong password") << "/orgcamera/entity/OC05" << "mainStream" << ""
                                                     << "401 Unauthorized";
    QTest::newRow("offline camera") << "/orgcamera/entity/OC04" << "mainStream" << "" << "Connection refused";
    QTest::newRow("third make, main") << "/channel/entity/N010C01" << "mainStream" << "h264,1920,1080" << "";
    QTest::newRow("third make, sub") << "/channel/entity/N010C03" << "subStream" << "h264,352,288" << "";
}

// What a client makes of the addresses the backend hands out.
void tst_SimPlatform::rtspAddressesOfTheRecords()
{
    QFETCH(QString, entity);
    QFETCH(QString, field);
    QFETCH(QString, video);
    QFETCH(QString, refusal);
    const QString baseUrl = startSim();
    const QString address = recordStream(baseUrl, entity, field);
    QVERIFY2(address.startsWith("rtsp://"), qPrintable(address));
    const RtspProbe probe = RtspProbe::of(address);
    QCOMPARE(probe.video, video);
    QVERIFY2(probe.errors.contains(refusal), qPrintable(probe.errors));
}

void tst_SimPlatform::rtspCameraStoppedStartedAndCut()
{
    const QString baseUrl = startSim({"--control-port", "0"});
    const QString address = recordStream(baseUrl, "/orgcamera/entity/OC07", "subStream");
    QVERIFY2(m_banner.contains("OC07  listening"), qPrintable(m_banner));
    QCOMPARE(control("GET", "/control").value("rtspCameras").toObject().value("OC07").toString(), "listening");

    QCOMPARE(control("POST", "/control/rtsp/OC07/stop").value("listening").toBool(true), false);
    QVERIFY(RtspProbe::of(address).errors.contains("Connection refused"));
    // The recorder protocol of the same camera is not touched.
    QVERIFY(reachable("127.0.0.47", 8000));

    QCOMPARE(control("POST", "/control/rtsp/OC07/start").value("listening").toBool(), true);
    QCOMPARE(RtspProbe::of(address).video, "h264,352,288");

    QProcess viewer;
    RtspProbe::watch(viewer, address);
    QByteArray progress;
    QTRY_VERIFY_WITH_TIMEOUT((progress += viewer.readAllStandardError()).contains("frame="), 20000);
    QVERIFY(control("POST", "/control/rtsp/OC07/drop").value("ok").toBool());
    QVERIFY2(viewer.waitForFinished(20000), progress.constData());
    QCOMPARE(RtspProbe::of(address).video, "h264,352,288");

    const QJsonObject unknown = control("POST", "/control/rtsp/N001/stop");
    QCOMPARE(unknown.value("error").toString(), "no rtsp camera N001 in the farm");
}

// Each platform's cameras answer on its own network only.
void tst_SimPlatform::twoPlatformsOnTwoFarmNetworks()
{
    const QString baseUrl = startSim({"--farm-net", "127.0.4"});
    QTemporaryDir otherData;
    QProcess other;
    const QString otherBanner = launch(other, otherData.path(), {"--farm-net", "127.0.5"});
    const auto stopOther = qScopeGuard([&other] {
        other.terminate();
        other.waitForFinished(5000);
    });
    QVERIFY2(otherBanner.contains("OC01  listening"), qPrintable(otherBanner));
    QVERIFY2(!otherBanner.contains("could not listen"), qPrintable(otherBanner));
    QVERIFY2(!m_banner.contains("could not listen"), qPrintable(m_banner));

    const QString address = recordStream(baseUrl, "/orgcamera/entity/OC01", "subStream");
    QVERIFY2(address.contains("@127.0.4.41:8554/"), qPrintable(address));
    QCOMPARE(RtspProbe::of(address).video, "h264,352,288");
    QString moved = address;
    moved.replace("@127.0.4.41:", "@127.0.5.41:");
    QCOMPARE(RtspProbe::of(moved).video, "h264,352,288");
}

QTEST_MAIN(tst_SimPlatform)
#include "tst_simplatform.moc"

// What the program does for one pane: log in, list a recorder's channels, and play the
// first one live from the recorder farm.
void tst_SimPlatform::liveVideoFromTheFarm()
{
    const QString baseUrl = startSim();
    QVERIFY(!baseUrl.isEmpty());
    const QString token = loginToken(baseUrl);
    QUrl url(baseUrl + "/device/channel/list");
    url.setQuery(QUrlQuery{{"nvrId", "N001"}});
    const QJsonValue data = request("GET", url.toString(), {}, token).value("data");
    const QJsonArray rows = data.isArray() ? data.toArray() : data.toObject().value("rows").toArray();
    QVERIFY(!rows.isEmpty());
    const QJsonObject row = rows.first().toObject();

    Talvenix::VendorLibrary::setDirectory(NORVALE_BIN_DIR);
    QVideoSink sink;
    QSignalSpy frames(&sink, &QVideoSink::videoFrameChanged);
    Talvenix::LiveChannelPlayer player;
    player.setVideoSink(&sink);
    player.start(row.value("nvrId").toString(), row.value("cameraId").toString(), row.value("nvrType").toInt(),
                 row.value("ip").toString(), row.value("port").toInt(), row.value("username").toString(),
                 row.value("password").toString(), row.value("channel").toInt());
    QTRY_VERIFY_WITH_TIMEOUT(frames.count() >= 3, 20000);
    player.close();
}
