#include "../fixtures/NetworkFixture.h"
#include "helper/Application.h"
#include "helper/network/Network.h"
#include "helper/network/NetworkCache.h"
#include "helper/network/NetworkParams.h"

#include <QQmlEngine>
#include <QTemporaryDir>
#include <QtTest>

using Request = LoopbackHttpServer::Request;
using Response = LoopbackHttpServer::Response;

namespace {

QByteArray payload()
{
    // The bytes cycle through the alphabet, so any offset is visible in the content: byte 0 is
    // 'a', byte 26 is 'a' again, byte 27 is 'b'.
    QByteArray bytes(1000, '\0');
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = char('a' + i % 26);
    return bytes;
}

// A file server for `payload()` that honours "Range" when asked to, with an ETag.
Response serveFile(const Request &request, bool honourRange)
{
    Response response;
    response.headers = {{"ETag", "\"f1\""}};
    const QByteArray range = request.headers.value("range");
    if (honourRange && range.startsWith("bytes=")) {
        // Strips the "bytes=" prefix and the trailing '-'. For "bytes=400-" (size 10), mid(6, 3)
        // gives "400".
        const qint64 from = range.mid(6, range.size() - 7).toLongLong();
        response.status = 206;
        // A 206 answer carries only the tail from the asked offset, and Content-Range reports it
        // against the full 1000 bytes, e.g. "bytes 400-999/1000".
        response.body = payload().mid(from);
        response.headers.append({"Content-Range", "bytes " + QByteArray::number(from) + "-999/1000"});
        return response;
    }
    response.body = payload();
    return response;
}

void writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    // A missing or unreadable file reads as empty, so comparisons against it fail rather than
    // throw.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestNetworkDownload : public QObject, private NetworkFixture
{
    Q_OBJECT

private:

    QString dest() const { return m_dir->filePath("video.mp4"); }

    NetworkParams *download(bool append, const QString &destination = QString())
    {
        // An empty destination falls back to dest(), the shared file inside the fixture's
        // directory.
        return m_network->get(m_server->url("/video.mp4"))
            ->toDownload(destination.isEmpty() ? dest() : destination, append);
    }

    // The key is computed from the params' values, so a later download() with the same arguments
    // finds this same record, as the checks after each run rely on.
    QString recordPath(NetworkParams *params) const { return cacheFile(NetworkCache::key(params->values())); }

private Q_SLOTS:
    void initTestCase()
    {
        // Redirects QStandardPaths writable locations to test locations, so the cache directory
        // used for records is not the user's own.
        QStandardPaths::setTestModeEnabled(true);
        Application::registerQmlTypes();
    }

    void init()
    {
        QVERIFY(setUp());
    }

    void cleanup() { tearDown(); }

    void resumeDecisions_data()
    {
        QTest::addColumn<QByteArray>("onDisk");
        // A negative size means no record file is written; the other columns then describe the
        // expected request and the total of the first progress report.
        QTest::addColumn<qint64>("recordedSize"); // -1: no record
        QTest::addColumn<qint64>("recordedLength");
        QTest::addColumn<bool>("append");
        QTest::addColumn<bool>("honourRange");
        QTest::addColumn<QByteArray>("range"); // what the server was asked for; "-" for no request
        QTest::addColumn<qint64>("firstTotal");

        const QByteArray full = payload();
        // A file whose size matches a complete record needs no request at all, marked by "-".
        QTest::newRow("complete file, no traffic") << full << qint64(1000) << qint64(1000) << true << true
                                                   << QByteArray("-") << qint64(1000);
        QTest::newRow("resume from 400 with 206") << full.left(400) << qint64(400) << qint64(1000) << true << true
                                                  << QByteArray("bytes=400-") << qint64(1000);
        // A file shorter than its record's size is not trusted; the download asks without Range
        // and writes the whole payload.
        QTest::newRow("size differs from record") << full.left(300) << qint64(400) << qint64(1000) << true << true
                                                  << QByteArray() << qint64(1000);
        QTest::newRow("no record starts afresh") << QByteArray("old bytes") << qint64(-1) << qint64(0) << true << true
                                                 << QByteArray() << qint64(1000);
        QTest::newRow("without append, overwrite") << full.left(400) << qint64(400) << qint64(1000) << false << true
                                                   << QByteArray() << qint64(1000);
        // The client asks for bytes 400 onward, but the server answers 200 with the whole body;
        // the file must still end up equal to the payload, not 400 bytes plus 1000.
        QTest::newRow("range ignored by server") << full.left(400) << qint64(400) << qint64(1000) << true << false
                                                 << QByteArray("bytes=400-") << qint64(1000);
    }

    void resumeDecisions()
    {
        QFETCH(QByteArray, onDisk);
        QFETCH(qint64, recordedSize);
        QFETCH(qint64, recordedLength);
        QFETCH(bool, append);
        QFETCH(bool, honourRange);
        QFETCH(QByteArray, range);
        QFETCH(qint64, firstTotal);

        m_server->setHandler([honourRange](const Request &request) { return serveFile(request, honourRange); });
        writeFile(dest(), onDisk);
        NetworkParams *params = download(append);
        const QString record = recordPath(params);
        // The record as an earlier run wrote it, in the stored format, under the same key.
        QDir().mkpath(m_network->cacheDir());
        // Clears any record from an earlier row before the optional one is written with the same
        // ETag the server sends.
        QFile::remove(record);
        if (recordedSize >= 0)
            writeFile(record, NetworkCache::encodeRecord({recordedSize, recordedLength, "\"f1\""}));
        // Also removes the record kept under the opposite append setting, so the only record
        // present is the one this row describes.
        QFile::remove(recordPath(download(!append)));

        CallableProbe probe(m_engine.get());
        run(params, probe);

        QCOMPARE(probe.events, (QStringList{"start", "success:" + dest(), "finish"}));
        QCOMPARE(readFile(dest()), payload());
        // A missing range header reads as an empty array, which is how rows with no Range request
        // match their first request.
        QCOMPARE(m_server->requests().isEmpty(), range == "-");
        if (range != "-")
            QCOMPARE(m_server->requests().first().headers.value("range"), range);
        QVERIFY(!probe.downloads.isEmpty());
        // The second element of each progress pair is the total; the last pair must show all 1000
        // of 1000 bytes.
        QCOMPARE(probe.downloads.first().second, firstTotal);
        QCOMPARE(probe.downloads.last(), qMakePair(qlonglong(1000), qlonglong(1000)));
        if (append) {
            const auto written = NetworkCache::decodeRecord(readFile(record));
            QVERIFY(written);
            QCOMPARE(written->fileSize, 1000);
            QCOMPARE(written->contentLength, 1000);
        } else {
            // A download without append leaves no resumable record, and the record written for it
            // before the run is neither removed nor created.
            QVERIFY(!QFile::exists(recordPath(download(true))));
            QCOMPARE(QFileInfo(record).exists(), recordedSize >= 0);
        }
    }

    void cutTransferIsAnErrorAndResumesLater()
    {
        m_server->setHandler([](const Request &request) {
            Response response = serveFile(request, true);
            // Only the first, range-less answer is cut after 400 bytes; the resumed request
            // carries a Range and gets the rest in full.
            if (request.headers.value("range").isEmpty())
                response.cutAfter = 400;
            return response;
        });
        NetworkParams *params = download(true);
        const QString record = recordPath(params);
        CallableProbe first(m_engine.get());
        run(params, first);

        // A body shorter than announced counts as an error, reported with the HTTP status, while
        // the bytes already written and a matching record stay for the next run.
        QCOMPARE(first.events.value(1), QString("error:200"));
        QCOMPARE(first.errorResult, dest());
        const auto kept = NetworkCache::decodeRecord(readFile(record));
        QVERIFY(kept);
        QCOMPARE(kept->fileSize, QFileInfo(dest()).size());
        QCOMPARE(kept->contentLength, 1000);

        CallableProbe second(m_engine.get());
        // The second run resumes from the kept record and must complete the file to the full
        // payload.
        run(download(true), second);
        QCOMPARE(second.events, (QStringList{"start", "success:" + dest(), "finish"}));
        QCOMPARE(readFile(dest()), payload());
    }

    void errorAnswerLeavesThePartialFileAlone()
    {
        m_server->setHandler([](const Request &) {
            Response response;
            response.status = 500;
            response.body = "server trouble";
            return response;
        });
        writeFile(dest(), payload().left(400));
        NetworkParams *params = download(true);
        QDir().mkpath(m_network->cacheDir());
        writeFile(recordPath(params), NetworkCache::encodeRecord({400, 1000, "\"f1\""}));
        CallableProbe probe(m_engine.get());
        run(params, probe);

        // The 500 answer reaches the probe as an error. The 400 bytes already on disk stay as they
        // were and so does their record, so a later run can still resume.
        QCOMPARE(probe.events, (QStringList{"start", "error:500", "finish"}));
        QCOMPARE(readFile(dest()), payload().left(400));
        const auto kept = NetworkCache::decodeRecord(readFile(recordPath(download(true))));
        QVERIFY(kept);
        QCOMPARE(kept->fileSize, 400);
    }

    // What is on disk goes only when a good answer comes to replace it.
    void errorAnswerLeavesTheFileAsItWas_data()
    {
        QTest::addColumn<bool>("append");
        QTest::newRow("whole file") << false;
        QTest::newRow("resumable, no record") << true;
    }

    void errorAnswerLeavesTheFileAsItWas()
    {
        QFETCH(bool, append);
        m_server->setHandler([](const Request &) {
            Response response;
            response.status = 503;
            response.body = "try later";
            return response;
        });
        writeFile(dest(), "the user's own bytes");
        CallableProbe probe(m_engine.get());
        run(download(append), probe);

        QCOMPARE(probe.events, (QStringList{"start", "error:503", "finish"}));
        // Both with and without append, bytes the user already had survive an error answer.
        QCOMPARE(readFile(dest()), QByteArray("the user's own bytes"));
    }

    // A device that takes no bytes: the download must fail, not report success.
    void failedWriteIsAFailure_data()
    {
        QTest::addColumn<bool>("resume");
        QTest::newRow("whole file") << false;
        QTest::newRow("resumed") << true;
    }

    void failedWriteIsAFailure()
    {
        QFETCH(bool, resume);
        // Writes to /dev/full fail with no space left, so the server answers normally and only the
        // local write fails.
        const QString full = QStringLiteral("/dev/full");
        if (!QFileInfo::exists(full))
            QSKIP("needs /dev/full");
        m_server->setHandler([](const Request &request) { return serveFile(request, true); });
        NetworkParams *params = download(resume, full);
        if (resume) {
            QDir().mkpath(m_network->cacheDir());
            // A record of size 0 matches the empty /dev/full, so the resumed row asks with
            // "bytes=0-", as the check below expects.
            writeFile(recordPath(params), NetworkCache::encodeRecord({0, 1000, "\"f1\""}));
        }
        CallableProbe probe(m_engine.get());
        run(params, probe);

        // A local failure reports -1 instead of an HTTP status, after exactly one request.
        QCOMPARE(probe.events, (QStringList{"start", "error:-1", "finish"}));
        QVERIFY(!probe.errorString.isEmpty());
        QCOMPARE(m_server->requests().size(), 1);
        QCOMPARE(m_server->requests().first().headers.value("range"), resume ? QByteArray("bytes=0-") : QByteArray());
    }

    void unwritableFilesFailLocally_data()
    {
        QTest::addColumn<bool>("blockDestination");
        QTest::addColumn<QString>("errorString");

        QTest::newRow("destination") << true << "device not open";
        QTest::newRow("record") << false << "cache file device not open";
    }

    void unwritableFilesFailLocally()
    {
        QFETCH(bool, blockDestination);
        QFETCH(QString, errorString);

        // A folder where a file should be cannot be opened for writing.
        NetworkParams *params = download(true);
        // Putting a directory where the destination or the record file should be makes opening it
        // fail. No request is sent, so the files are opened before any traffic.
        QDir().mkpath(blockDestination ? dest() : recordPath(params));
        CallableProbe probe(m_engine.get());
        run(params, probe);

        QCOMPARE(probe.events, (QStringList{"start", "error:-1", "finish"}));
        QCOMPARE(probe.errorString, errorString);
        // A local open failure names no result file.
        QCOMPARE(probe.errorResult, QString());
        QVERIFY(m_server->requests().isEmpty());
    }
};

QTEST_MAIN(TestNetworkDownload)
#include "tst_networkdownload.moc"
