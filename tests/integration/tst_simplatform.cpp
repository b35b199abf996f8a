// norvale-sim as a user starts it: flags, the banner, the program's settings file and a
// database that outlives a restart unless asked to start fresh.

#include "LiveChannelPlayer.h"
#include "VendorLibrary.h"
#include "VoiceMessage.h"

#include <QCryptographicHash>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QRegularExpression>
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

private:
    // Starts norvale-sim on a free port and returns the API's base address from its banner.
    QString startSim(const QStringList &extra = {});
    void stopSim();
    QJsonObject request(const QString &method, const QString &url, const QByteArray &body, const QString &token);
    QString loginToken(const QString &baseUrl);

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
    m_sim->start(NORVALE_SIM_PATH, QStringList{"--data", m_data->path(), "--api-port", "0", "--voice-port", "0"} + extra);
    static const QRegularExpression pattern(QStringLiteral("backend API\\s+(http://\\S+)"));
    m_banner.clear();
    // The banner ends with the settings keys; wait for all of it.
    while (!m_banner.contains("apiBaseUrl=") && m_sim->waitForReadyRead(10000))
        m_banner += QString::fromUtf8(m_sim->readAllStandardOutput());
    while (m_sim->waitForReadyRead(200))
        m_banner += QString::fromUtf8(m_sim->readAllStandardOutput());
    return pattern.match(m_banner).captured(1);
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
    QNetworkRequest request{QUrl(url)};
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    request.setRawHeader("token", token.toUtf8());
    QNetworkReply *reply = m_network.sendCustomRequest(request, method.toLatin1(), body);
    QSignalSpy finished(reply, &QNetworkReply::finished);
    if (!reply->isFinished())
        finished.wait(10000);
    reply->deleteLater();
    return QJsonDocument::fromJson(reply->readAll()).object();
}

QString tst_SimPlatform::loginToken(const QString &baseUrl)
{
    const QString md5 = QCryptographicHash::hash("123456", QCryptographicHash::Md5).toHex();
    const QJsonObject body{{"account", "liuyang"}, {"password", md5}};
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
                             "N002  recorder  127.0.0.12:37777", "OC01  supervision camera", "S004  sound box"})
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
