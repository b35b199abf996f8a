#include "../fixtures/NetworkFixture.h"
#include "helper/Application.h"
#include "helper/network/Network.h"
#include "helper/network/NetworkCache.h"
#include "helper/network/NetworkParams.h"
#include "helper/network/NetworkType.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QtTest>

using Response = LoopbackHttpServer::Response;

namespace {

// Request logs come from pool threads; keep the lines of the client's category.
QMutex g_logMutex;
QStringList g_logLines;
QtMessageHandler g_previousHandler = nullptr;

void captureLog(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (qstrcmp(context.category, "norvale.network") == 0) {
        QMutexLocker lock(&g_logMutex);
        g_logLines << message;
        return;
    }
    g_previousHandler(type, context, message);
}

int logLinesContaining(const QString &text)
{
    QMutexLocker lock(&g_logMutex);
    return int(g_logLines.filter(text).size());
}

Response answer(int status, const QByteArray &body)
{
    Response response;
    response.status = status;
    response.body = body;
    return response;
}

} // namespace

class TestNetwork : public QObject, private NetworkFixture
{
    Q_OBJECT

private:

    NetworkParams *verb(const char *name, const QString &path)
    {
        NetworkParams *params = nullptr;
        QMetaObject::invokeMethod(m_network.get(), name, Q_RETURN_ARG(NetworkParams *, params),
                                  Q_ARG(QString, m_server->url(path)));
        return params;
    }

    void setInterceptor(const QString &script)
    {
        m_network->setInterceptor(m_engine->evaluate(script));
    }

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QCoreApplication::setApplicationName("NorvaleNetworkTest");
        QCoreApplication::setApplicationVersion("1.0.0.2026");
        Application::registerQmlTypes();
        g_previousHandler = qInstallMessageHandler(captureLog);
    }

    void init()
    {
        QVERIFY(setUp());
        QMutexLocker lock(&g_logMutex);
        g_logLines.clear();
    }

    void cleanup()
    {
        m_server->release(answer(200, "late"));
        tearDown();
    }

    void attemptsFollowTheRetryCount_data()
    {
        QTest::addColumn<int>("networkRetry");
        QTest::addColumn<int>("requestRetry");
        QTest::addColumn<QList<int>>("statuses");
        QTest::addColumn<QStringList>("events");
        QTest::addColumn<int>("sent");
        QTest::addColumn<int>("logs");

        QTest::newRow("three attempts, all 500") << 5 << 3 << QList<int>{500} << QStringList{"start", "error:500", "finish"} << 3 << 1;
        QTest::newRow("retry 0 sends nothing") << 3 << 0 << QList<int>{200} << QStringList{"start", "finish"} << 0 << 0;
        QTest::newRow("second attempt succeeds") << 3 << -1 << QList<int>{503, 200} << QStringList{"start", "success:ok", "finish"} << 2 << 1;
        QTest::newRow("network's retry applies") << 2 << -1 << QList<int>{404} << QStringList{"start", "error:404", "finish"} << 2 << 1;
        QTest::newRow("other 2xx is a failure") << 3 << 1 << QList<int>{201} << QStringList{"start", "error:201", "finish"} << 1 << 1;
    }

    void attemptsFollowTheRetryCount()
    {
        QFETCH(int, networkRetry);
        QFETCH(int, requestRetry);
        QFETCH(QList<int>, statuses);
        QFETCH(QStringList, events);
        QFETCH(int, sent);
        QFETCH(int, logs);

        m_network->setOpenLog(true);
        m_network->setRetry(networkRetry);
        m_server->setHandler([this, statuses](const LoopbackHttpServer::Request &) {
            const qsizetype n = m_server->requests().size() - 1;
            return answer(statuses.value(n, statuses.last()), "ok");
        });
        CallableProbe probe(m_engine.get());
        run(verb("get", "/r")->setRetry(requestRetry), probe);

        QCOMPARE(probe.events, events);
        QCOMPARE(m_server->requests().size(), sent);
        QCOMPARE(logLinesContaining("Request Start ------>"), logs);
        QCOMPARE(logLinesContaining("Request End ------>"), logs);
    }

    void headGivesTheHeadersAsJson()
    {
        m_server->setHandler([](const LoopbackHttpServer::Request &) {
            Response response = answer(200, QByteArray(64, 'x'));
            response.headers = {{"X-Probe", "one"}, {"ETag", "\"v7\""}};
            response.sendBody = false;
            return response;
        });
        CallableProbe probe(m_engine.get());
        run(verb("head", "/h")->setRetry(1), probe);

        QCOMPARE(m_server->requests().value(0).method, QByteArray("HEAD"));
        QCOMPARE(probe.events.size(), 3);
        QVERIFY(probe.events[1].startsWith("success:"));
        const QJsonObject headers = QJsonDocument::fromJson(probe.events[1].mid(8).toUtf8()).object();
        QCOMPARE(headers.value("X-Probe").toString(), QString("one"));
        QCOMPARE(headers.value("ETag").toString(), QString("\"v7\""));
        QCOMPARE(headers.value("Content-Length").toString(), QString("64"));
    }

    void bodyAndQueryAreBuiltPerKind_data()
    {
        QTest::addColumn<QByteArray>("verb");
        QTest::addColumn<QVariantMap>("params");
        QTest::addColumn<QVariantMap>("query");
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QByteArray>("target");
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<QByteArray>("body");

        const QVariantMap none;
        QTest::newRow("form in key order") << QByteArray("postForm") << QVariantMap{{"b", 2}, {"a", 1}} << none
                                           << QByteArray("POST") << QByteArray("/b")
                                           << QByteArray("application/x-www-form-urlencoded") << QByteArray("a=1&b=2");
        QTest::newRow("form values unescaped") << QByteArray("putForm") << QVariantMap{{"b", 2}, {"a", "x&y=z"}} << none
                                               << QByteArray("PUT") << QByteArray("/b")
                                               << QByteArray("application/x-www-form-urlencoded") << QByteArray("a=x&y=z&b=2");
        QTest::newRow("json object") << QByteArray("patchJson") << QVariantMap{{"b", "two"}, {"a", 1}} << none
                                     << QByteArray("PATCH") << QByteArray("/b") << QByteArray("application/json;charset=utf-8")
                                     << QByteArray(R"({"a":1,"b":"two"})");
        QTest::newRow("json array") << QByteArray("deleteJsonArray") << QVariantMap{{"b", "two"}, {"a", 1}} << none
                                    << QByteArray("DELETE") << QByteArray("/b") << QByteArray("application/json;charset=utf-8")
                                    << QByteArray(R"([{"a":1},{"b":"two"}])");
        QTest::newRow("text body") << QByteArray("postBody") << none << none << QByteArray("POST") << QByteArray("/b")
                                   << QByteArray("text/plain;charset=utf-8") << QByteArray("体 body");
        QTest::newRow("query items") << QByteArray("get") << none << QVariantMap{{"size", 10}, {"page", 2}}
                                     << QByteArray("GET") << QByteArray("/b?page=2&size=10") << QByteArray() << QByteArray();
    }

    void bodyAndQueryAreBuiltPerKind()
    {
        QFETCH(QByteArray, verb);
        QFETCH(QVariantMap, params);
        QFETCH(QVariantMap, query);
        QFETCH(QByteArray, method);
        QFETCH(QByteArray, target);
        QFETCH(QByteArray, contentType);
        QFETCH(QByteArray, body);

        NetworkParams *request = this->verb(verb.constData(), "/b");
        request->setRetry(1)->setBody("体 body");
        for (auto it = params.cbegin(); it != params.cend(); ++it)
            request->add(it.key(), it.value());
        for (auto it = query.cbegin(); it != query.cend(); ++it)
            request->addQuery(it.key(), it.value());
        CallableProbe probe(m_engine.get());
        run(request, probe);

        QCOMPARE(m_server->requests().size(), 1);
        const LoopbackHttpServer::Request sent = m_server->requests().first();
        QCOMPARE(sent.method, method);
        QCOMPARE(sent.target, target);
        QCOMPARE(sent.headers.value("content-type"), contentType);
        QCOMPARE(sent.body, body);
        QCOMPARE(sent.headers.value("user-agent"), QByteArray("Mozilla/5.0 NorvaleNetworkTest/1.0.0.2026"));
    }

    void scriptObjectsBecomeJson()
    {
        const QJSValue filter = m_engine->evaluate("({ area: 'east', levels: [1, 2] })");
        CallableProbe probe(m_engine.get());
        run(m_network->postJson(m_server->url("/j"))->setRetry(1)->add("filter", QVariant::fromValue(filter)), probe);
        QCOMPARE(m_server->requests().value(0).body, QByteArray(R"({"filter":{"area":"east","levels":[1,2]}})"));
    }

    void multipartSendsFieldsAndFiles()
    {
        QTemporaryDir dir;
        QFile file(dir.filePath("report.txt"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        const QByteArray content(200000, 'r');
        file.write(content);
        file.close();

        CallableProbe probe(m_engine.get());
        run(m_network->postForm(m_server->url("/upload"))->setRetry(1)->add("kind", "daily")->addFile("upload", file.fileName()),
            probe);

        QCOMPARE(probe.events, (QStringList{"start", "success:", "finish"}));
        const QByteArray body = m_server->requests().value(0).body;
        QVERIFY(body.contains("form-data; name=\"kind\"\r\n\r\ndaily"));
        QVERIFY(body.contains("form-data; name=\"upload\"; filename=\"report.txt\""));
        QVERIFY(body.contains(content));
        QVERIFY(!probe.uploads.isEmpty());
        QCOMPARE(probe.uploads.last().first, probe.uploads.last().second);
    }

    void unopenableFileFailsTheRequest()
    {
        const QString missing = m_dir->filePath("no/such/file.bin");
        CallableProbe probe(m_engine.get());
        run(m_network->postForm(m_server->url("/upload"))->add("kind", "daily")->addFile("upload", missing), probe);

        QCOMPARE(probe.events, (QStringList{"start", "error:-1", "finish"}));
        QVERIFY2(probe.errorString.contains(missing), qPrintable(probe.errorString));
        QVERIFY(m_server->requests().isEmpty());
    }

    void requestTimeoutWinsOverNetworks_data()
    {
        QTest::addColumn<int>("networkTimeout");
        QTest::addColumn<int>("requestTimeout");

        QTest::newRow("request's 300 over network's 60000") << 60000 << 300;
        QTest::newRow("-1 takes network's 300") << 300 << -1;
    }

    void requestTimeoutWinsOverNetworks()
    {
        QFETCH(int, networkTimeout);
        QFETCH(int, requestTimeout);

        m_network->setTimeout(networkTimeout);
        holdEveryRequest();
        CallableProbe probe(m_engine.get());
        // Well below network's 60000: only the right time-out ends the request in time.
        run(verb("get", "/slow")->setRetry(1)->setTimeout(requestTimeout), probe);
        QCOMPARE(probe.events, (QStringList{"start", "error:0", "finish"}));
    }

    void requestLogSwitchWinsOverNetworks_data()
    {
        QTest::addColumn<bool>("networkLog");
        QTest::addColumn<QVariant>("requestLog");
        QTest::addColumn<bool>("logged");

        QTest::newRow("request false over network true") << true << QVariant(false) << false;
        QTest::newRow("request true over network false") << false << QVariant(true) << true;
        QTest::newRow("unset follows network true") << true << QVariant() << true;
        QTest::newRow("unset follows network false") << false << QVariant() << false;
    }

    void requestLogSwitchWinsOverNetworks()
    {
        QFETCH(bool, networkLog);
        QFETCH(QVariant, requestLog);
        QFETCH(bool, logged);

        m_network->setOpenLog(networkLog);
        CallableProbe probe(m_engine.get());
        run(verb("postJson", "/log")->setRetry(1)->add("a", 1)->addQuery("q", "v")->openLog(requestLog), probe);

        QMutexLocker lock(&g_logMutex);
        if (!logged) {
            QVERIFY(g_logLines.isEmpty());
            return;
        }
        const QString start = g_logLines.value(0);
        QCOMPARE(start, QString("<------ Mozilla/5.0 NorvaleNetworkTest/1.0.0.2026 Request Start ------>"));
        QCOMPARE(g_logLines.value(1), QString("<POST> ") + m_server->url("/log"));
        QCOMPARE(g_logLines.value(2), QString("<Header> Content-Type=application/json;charset=utf-8"));
        QVERIFY(g_logLines.contains("<Query> q=v"));
        QVERIFY(g_logLines.contains("<Param> a=1"));
        QCOMPARE(g_logLines.mid(g_logLines.size() - 3),
                 (QStringList{"<------ Mozilla/5.0 NorvaleNetworkTest/1.0.0.2026 Request End ------>",
                              "<POST> " + m_server->url("/log"), "<Result> "}));
    }

    // Secrets never reach the log, in answers taken and refused alike, while the page
    // still gets the answer as it came.
    void requestLogMasksSecrets_data()
    {
        QTest::addColumn<int>("status");
        QTest::newRow("taken") << 200;
        QTest::newRow("refused") << 401;
    }

    void requestLogMasksSecrets()
    {
        QFETCH(int, status);
        const QByteArray body = "{\"code\":200,\"data\":{\"token\":\"tk-4711\",\"rows\":[{\"password\":\"nvr-pw-1\","
                                "\"devicePassword\":\"dev-pw-2\",\"mainStream\":\"rtsp://admin:cam-pw-3@127.0.0.11:554/m\","
                                "\"subStream\":\"rtsps://admin:cam-pw-4@127.0.0.12/s\"}]}}";
        m_server->setHandler([&](const LoopbackHttpServer::Request &) { return answer(status, body); });
        m_network->setOpenLog(true);
        setInterceptor("(function(params) { params.addHeader('Token', 'tk-4711') })");
        CallableProbe probe(m_engine.get());
        run(verb("postJson", "/login")
                ->setRetry(1)
                ->add("account", "admin")
                ->add("password", "e10adc3949ba59abbe56e057f20f883e")
                ->addQuery("userToken", "tk-4711"),
            probe);

        QCOMPARE(probe.events.value(1), status == 200 ? "success:" + QString::fromUtf8(body) : QString("error:401"));
        QMutexLocker lock(&g_logMutex);
        const QString log = g_logLines.join('\n');
        for (const char *secret : {"tk-4711", "e10adc3949ba59abbe56e057f20f883e", "nvr-pw-1", "dev-pw-2", "cam-pw-3",
                                   "cam-pw-4"})
            QVERIFY2(!log.contains(QLatin1String(secret)), secret);
        QVERIFY(g_logLines.contains("<Header> Token=****"));
        QVERIFY(g_logLines.contains("<Param> account=admin password=****"));
        QVERIFY(g_logLines.contains("<Query> userToken=****"));
        QVERIFY(log.contains("\"mainStream\":\"rtsp://admin:****@127.0.0.11:554/m\""));
        QVERIFY(log.contains("\"subStream\":\"rtsps://admin:****@127.0.0.12/s\""));
        QVERIFY(log.contains("\"devicePassword\":\"****\""));
    }

    void interceptorHeaderIsSentAndPartOfTheCacheKey()
    {
        m_engine->globalObject().setProperty("token", "A");
        setInterceptor("(function(params) { params.addHeader('Token', token) })");
        m_server->setHandler([](const LoopbackHttpServer::Request &request) {
            return answer(200, "for " + request.headers.value("token"));
        });
        const auto send = [this](const QString &token) {
            m_engine->globalObject().setProperty("token", token);
            CallableProbe probe(m_engine.get());
            run(m_network->get(m_server->url("/me"))->setCacheMode(NetworkType::IfNoneCacheRequest), probe);
            return probe.events;
        };

        QCOMPARE(send("A"), (QStringList{"start", "success:for A", "finish"}));
        QCOMPARE(send("A"), (QStringList{"start", "cache:for A", "finish"}));
        QCOMPARE(send("B"), (QStringList{"start", "success:for B", "finish"}));
        QCOMPARE(m_server->requests().size(), 2);
        QCOMPARE(m_server->requests().value(1).headers.value("token"), QByteArray("B"));
    }

    void cacheModes_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("secondStatus");
        QTest::addColumn<QStringList>("secondEvents");
        QTest::addColumn<int>("sent");

        QTest::newRow("NoCache stores nothing") << int(NetworkType::NoCache) << 500
                                                << QStringList{"start", "error:500", "finish"} << 2;
        QTest::newRow("RequestFailedReadCache, failure") << int(NetworkType::RequestFailedReadCache) << 500
                                                         << QStringList{"start", "cache:answer 1", "error:500", "finish"} << 2;
        QTest::newRow("RequestFailedReadCache, success") << int(NetworkType::RequestFailedReadCache) << 200
                                                         << QStringList{"start", "success:answer 2", "finish"} << 2;
        QTest::newRow("IfNoneCacheRequest") << int(NetworkType::IfNoneCacheRequest) << 200
                                            << QStringList{"start", "cache:answer 1", "finish"} << 1;
        QTest::newRow("FirstCacheThenRequest") << int(NetworkType::FirstCacheThenRequest) << 200
                                               << QStringList{"start", "cache:answer 1", "success:answer 2", "finish"} << 2;
        QTest::newRow("other value only stores") << 3 << 500 << QStringList{"start", "error:500", "finish"} << 2;
    }

    void cacheModes()
    {
        QFETCH(int, mode);
        QFETCH(int, secondStatus);
        QFETCH(QStringList, secondEvents);
        QFETCH(int, sent);

        m_server->setHandler([this, secondStatus](const LoopbackHttpServer::Request &) {
            const qsizetype n = m_server->requests().size();
            return answer(n == 1 ? 200 : secondStatus, "answer " + QByteArray::number(n));
        });
        const auto send = [&] {
            CallableProbe probe(m_engine.get());
            NetworkParams *params = m_network->get(m_server->url("/c"))->setRetry(1)->setCacheMode(mode);
            const QString key = NetworkCache::key(params->values());
            run(params, probe);
            return std::make_pair(probe.events, key);
        };

        const auto [firstEvents, key] = send();
        QCOMPARE(firstEvents, (QStringList{"start", "success:answer 1", "finish"}));
        QCOMPARE(QFile::exists(cacheFile(key)), mode != NetworkType::NoCache);
        QCOMPARE(send().first, secondEvents);
        QCOMPARE(m_server->requests().size(), sent);
    }

    void storedAnswerSurvivesARestart()
    {
        m_server->setHandler([](const LoopbackHttpServer::Request &) { return answer(200, "列表 v1"); });
        CallableProbe first(m_engine.get());
        run(m_network->get(m_server->url("/list"))->setCacheMode(NetworkType::IfNoneCacheRequest), first);

        // The program starts again: a new client, a new engine, the same cache folder.
        const QString cacheDir = m_network->cacheDir();
        m_network = std::make_unique<Network>();
        m_network->setCacheDir(cacheDir);
        m_engine = std::make_unique<QQmlEngine>();
        CallableProbe second(m_engine.get());
        run(m_network->get(m_server->url("/list"))->setCacheMode(NetworkType::IfNoneCacheRequest), second);

        QCOMPARE(second.events, (QStringList{"start", "cache:列表 v1", "finish"}));
        QCOMPARE(m_server->requests().size(), 1);
    }

    void destroyedCallableGetsNothingAndIsNotCached()
    {
        holdEveryRequest();
        CallableProbe probe(m_engine.get());
        QPointer<NetworkParams> params = m_network->get(m_server->url("/gone"))->setRetry(1)->setCacheMode(
            NetworkType::FirstCacheThenRequest);
        const QString key = NetworkCache::key(params->values());
        params->go(probe.callable.get());
        QTRY_COMPARE_WITH_TIMEOUT(m_server->heldCount(), 1, kWait);
        QTRY_COMPARE_WITH_TIMEOUT(probe.events, QStringList{"start"}, kWait);

        probe.callable.reset();
        m_server->release(answer(200, "too late"));
        // The request runs to its end, which releases its description.
        QTRY_VERIFY_WITH_TIMEOUT(params.isNull(), kWait);
        QCOMPARE(probe.events, QStringList{"start"});
        QVERIFY(!QFile::exists(cacheFile(key)));
    }

    void destroyedBoundTargetAbortsTheRequest()
    {
        holdEveryRequest();
        auto window = std::make_unique<QObject>();
        CallableProbe probe(m_engine.get());
        m_network->get(m_server->url("/bound"))->setRetry(3)->bind(window.get())->go(probe.callable.get());
        QTRY_COMPARE_WITH_TIMEOUT(m_server->heldCount(), 1, kWait);

        window.reset();
        QTRY_VERIFY_WITH_TIMEOUT(probe.finished(), kWait);
        QCOMPARE(probe.events, (QStringList{"start", "finish"}));
        QTRY_COMPARE_WITH_TIMEOUT(m_server->abandonedCount(), 1, kWait);
        QCOMPARE(m_server->requests().size(), 1);
    }

    void goWithoutAUsableCallableDoesNothing_data()
    {
        QTest::addColumn<bool>("withCallable");

        QTest::newRow("null callable") << false;
        QTest::newRow("callable without engine") << true;
    }

    void goWithoutAUsableCallableDoesNothing()
    {
        QFETCH(bool, withCallable);

        m_engine->globalObject().setProperty("calls", 0);
        setInterceptor("(function(params) { calls = calls + 1 })");
        NetworkCallable plain;
        QPointer<NetworkParams> params = m_network->get(m_server->url("/none"));
        params->go(withCallable ? &plain : nullptr);

        QCOMPARE(m_engine->globalObject().property("calls").toInt(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(QThreadPool::globalInstance()->activeThreadCount(), 0, kWait);
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(m_server->requests().isEmpty());
        // A request that ran would have released its description.
        QVERIFY(!params.isNull());
    }

    // Last: it runs the application's event loop to its end once.
    void applicationQuitEndsAWaitingRequest()
    {
        holdEveryRequest();
        CallableProbe probe(m_engine.get());
        m_network->get(m_server->url("/quit"))->setRetry(3)->go(probe.callable.get());
        QTRY_COMPARE_WITH_TIMEOUT(m_server->heldCount(), 1, kWait);

        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        QCoreApplication::exec();
        QTRY_VERIFY_WITH_TIMEOUT(probe.finished(), kWait);
        QCOMPARE(probe.events, (QStringList{"start", "finish"}));
        QCOMPARE(m_server->requests().size(), 1);
    }
};

QTEST_MAIN(TestNetwork)
#include "tst_network.moc"
