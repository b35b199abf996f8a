/*
 * Tests how requests are built and cached. Network's verb slots each return a NetworkParams owned
 * by that Network, and NetworkParams gathers the method, body kind, URL, keyed values and download
 * target into one Values snapshot. NetworkCache takes that snapshot to make a cache key, and
 * stores answers and download records as files under its folder. Verbs are called by name through
 * the meta-object system, so every verb must stay invokable under the exact name the table builds.
 */
#include "helper/network/FluDownloadParam.h"
#include "helper/network/Network.h"
#include "helper/network/NetworkCache.h"
#include "helper/network/NetworkParams.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

class TestNetworkParams : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Gives two bodiless verbs plus each of the four methods crossed with each of the four body
    // suffixes, so 18 rows; for example "post" with "Json" becomes postJson, which must give POST
    // with JsonObjectBody.
    void verbsSetMethodAndBodyKind_data()
    {
        QTest::addColumn<QByteArray>("verb");
        QTest::addColumn<QString>("method");
        QTest::addColumn<int>("bodyKind");

        QTest::newRow("get") << QByteArray("get") << "GET" << int(NetworkParams::NoBody);
        QTest::newRow("head") << QByteArray("head") << "HEAD" << int(NetworkParams::NoBody);
        const QStringList methods{"POST", "PUT", "PATCH", "DELETE"};
        const QList<QPair<QString, int>> kinds{{"Body", NetworkParams::TextBody},
                                               {"Form", NetworkParams::FormBody},
                                               {"Json", NetworkParams::JsonObjectBody},
                                               {"JsonArray", NetworkParams::JsonArrayBody}};
        for (const auto &[suffix, kind] : kinds) {
            for (const QString &method : methods) {
                // The method name in lower case followed by the suffix, for example "PATCH" with
                // "Form" gives "patchForm".
                const QByteArray verb = method.toLower().toLatin1() + suffix.toLatin1();
                QTest::newRow(verb.constData()) << verb << method << kind;
            }
        }
    }

    void verbsSetMethodAndBodyKind()
    {
        QFETCH(QByteArray, verb);
        QFETCH(QString, method);
        QFETCH(int, bodyKind);

        Network network;
        NetworkParams *params = nullptr;
        // invokeMethod returns false when no invokable method has this name and signature, so a
        // missing verb fails here before params is used.
        QVERIFY(QMetaObject::invokeMethod(&network, verb.constData(), Q_RETURN_ARG(NetworkParams *, params),
                                          Q_ARG(QString, "http://127.0.0.1/x")));
        // The Network is the parent, so the params are freed with it.
        QCOMPARE(params->parent(), &network);
        QCOMPARE(NetworkParams::methodText(params->values().method), method);
        QCOMPARE(params->values().bodyKind, bodyKind);
        QCOMPARE(params->values().url, QString("http://127.0.0.1/x"));
    }

    void qmlMadeParamsStartAsTextGetWithoutUrl()
    {
        NetworkParams params;
        QCOMPARE(NetworkParams::methodText(params.values().method), QString("GET"));
        QCOMPARE(params.values().bodyKind, int(NetworkParams::TextBody));
        QVERIFY(params.values().url.isEmpty());
        // A value outside the known methods gives an empty text instead of a method name.
        QCOMPARE(NetworkParams::methodText(42), QString());
    }

    void repeatedKeysKeepTheLastValueInKeyOrder()
    {
        NetworkParams params;
        // add returns the params, so calls chain. The second "b" replaces the first, and the keys
        // come back sorted, so "a" comes before "b" although it was added later.
        params.add("b", 1)->add("a", 2)->add("b", 3);
        QCOMPARE(params.values().paramMap.keys(), (QStringList{"a", "b"}));
        QCOMPARE(params.values().paramMap.value("b").toInt(), 3);
    }

    void toDownloadUsesTheLatestCall()
    {
        NetworkParams params;
        params.toDownload("/tmp/first.bin", true);
        FluDownloadParam *first = params.downloadParam();
        params.toDownload("/tmp/second.bin");
        // The object made by the first call is still a child of params, while values() shows only
        // the second call; append falls back to false when it is not passed.
        QCOMPARE(first->parent(), &params);
        QCOMPARE(params.values().download->destPath, QString("/tmp/second.bin"));
        QCOMPARE(params.values().download->append, false);
    }

    void propertiesSignalOnlyRealChanges()
    {
        Network network;
        QSignalSpy spy(&network, &Network::retryChanged);
        // Setting the value it already has emits nothing; only the change to 7 counts.
        network.setRetry(network.retry());
        QCOMPARE(spy.count(), 0);
        network.setRetry(7);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(network.timeout(), 5000);
        QVERIFY(network.cacheDir().endsWith("network"));
    }

    // The expected keys are fixed digests, so any change to which fields describe a request, or to
    // how they are written out, makes these rows fail.
    void cacheKeyIsTheDigestOfTheCompactDescription_data()
    {
        QTest::addColumn<bool>("download");
        QTest::addColumn<QString>("key");

        // Digests of the JSON texts written out by hand with sha256sum.
        QTest::newRow("request") << false << "fd6f43272fa8395d54c4e410dc97141d4d99241cb0ebdff80cb49c42deeffec9";
        QTest::newRow("download") << true << "b426d8c6de3b8b65054ec5e84dd81cad63343067714948ff4b398943634a9be5";
    }

    void cacheKeyIsTheDigestOfTheCompactDescription()
    {
        QFETCH(bool, download);
        QFETCH(QString, key);

        // Values is filled in directly, so only these fields and the defaults go into the
        // description.
        NetworkParams::Values values;
        values.method = NetworkParams::Get;
        if (download) {
            values.url = "http://127.0.0.1:8080/f.bin";
            values.download = NetworkParams::Download{"/tmp/a.bin", true};
        } else {
            values.url = "http://127.0.0.1:8080/api/list";
            values.headerMap.insert("Token", "abc");
            values.queryMap.insert("page", 1);
        }
        QCOMPARE(NetworkCache::key(values), key);
    }

    void answersAreStoredAsBase64()
    {
        QTemporaryDir dir;
        // The folder "deep/network" does not exist yet; storing must create it.
        const NetworkCache cache(dir.filePath("deep/network"));
        QVERIFY(!cache.exists("k"));
        QCOMPARE(cache.read("k"), QString());
        cache.store("k", "列表 v1");
        QFile file(dir.filePath("deep/network/k"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The file named after the key holds Base64 text of the answer, not the raw UTF-8 bytes.
        QCOMPARE(file.readAll(), QByteArray("5YiX6KGoIHYx"));
        QCOMPARE(cache.read("k"), QString("列表 v1"));
    }

    void recordsKeepTheirFormat()
    {
        const QByteArray stored = "ewogICAgImNvbnRlbnRMZW5ndGgiOiAxMDAwLAogICAgImVUYWciOiAiXCJ2N1wiIiwKICAgICJmaWxlU2l6ZSI6IDQwMAp9Cg==";
        // The fields are fileSize, contentLength, then the eTag, as the checks below show.
        // Comparing every byte pins the stored format exactly.
        QCOMPARE(NetworkCache::encodeRecord({400, 1000, "\"v7\""}), stored);
        const auto record = NetworkCache::decodeRecord(stored);
        QVERIFY(record);
        QCOMPARE(record->fileSize, 400);
        QCOMPARE(record->contentLength, 1000);
    }

    void unusableRecordsAreRefused_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<qint64>("fileSize");

        // -1 marks a refused record. Text that is not JSON, a missing fileSize and a negative size
        // are refused; 2.5 rounds to 3, and sizes beyond 32 bits are kept whole.
        QTest::newRow("garbage") << QByteArray("not json") << qint64(-1);
        QTest::newRow("size missing") << QByteArray(R"({"contentLength":10})") << qint64(-1);
        QTest::newRow("negative") << QByteArray(R"({"contentLength":10,"fileSize":-3})") << qint64(-1);
        QTest::newRow("halves round away from zero") << QByteArray(R"({"contentLength":10,"fileSize":2.5})") << qint64(3);
        QTest::newRow("beyond 2 GiB") << QByteArray(R"({"contentLength":5000000000,"fileSize":3000000000})")
                                      << qint64(3000000000);
    }

    void unusableRecordsAreRefused()
    {
        QFETCH(QByteArray, json);
        QFETCH(qint64, fileSize);

        // decodeRecord expects Base64, so the plain JSON is encoded first.
        const auto record = NetworkCache::decodeRecord(json.toBase64());
        QCOMPARE(record ? record->fileSize : -1, fileSize);
    }
};

QTEST_GUILESS_MAIN(TestNetworkParams)
#include "tst_networkparams.moc"
