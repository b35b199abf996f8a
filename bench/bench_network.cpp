// Loopback figures for the HTTP client: one page request through `Network` against
// the same request made by curl, and 16 requests at once. Prints a table; run it on
// a quiet machine, e.g. build/bench/bench_network [rounds].

#include "helper/Application.h"
#include "helper/network/Network.h"
#include "helper/network/NetworkCallable.h"
#include "helper/network/NetworkParams.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QHttpServer>
#include <QHttpServerResponse>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <numeric>

namespace {

// A backend-like answer: the envelope with a page of twenty camera rows.
QByteArray page()
{
    QByteArray rows;
    for (int i = 0; i < 20; ++i) {
        rows += (i ? "," : "") + QByteArray(R"({"cameraId":)") + QByteArray::number(1000 + i)
                + R"(,"name":"东门通道摄像机","channel":)" + QByteArray::number(i + 1)
                + R"(,"ip":"127.0.0.11","port":8000,"type":1})";
    }
    return R"({"code":200,"info":"ok","data":{"total":20,"rows":[)" + rows + "]}}";
}

// The page server runs on its own thread, so that curl can be waited for on this one.
class PageServer
{
public:
    PageServer()
    {
        // The thread's event loop must be running before the server moves onto it, or the blocking
        // call below would wait forever.
        m_thread.start();
        m_server = new QHttpServer;
        m_server->route("/page", [] { return QHttpServerResponse("application/json", page()); });
        m_server->moveToThread(&m_thread);
        // Blocks until listen has run on the server's thread; with no port given, the system picks
        // a free one, so m_port is set before the constructor returns.
        QMetaObject::invokeMethod(
            m_server, [this] { m_port = m_server->listen(QHostAddress::LocalHost); }, Qt::BlockingQueuedConnection);
    }
    ~PageServer()
    {
        // The server is deleted on its own thread, and before the loop quits, since the blocking
        // call needs that loop still running.
        QMetaObject::invokeMethod(m_server, [this] { delete m_server; }, Qt::BlockingQueuedConnection);
        m_thread.quit();
        m_thread.wait();
    }
    QString url() const { return QStringLiteral("http://127.0.0.1:%1/page").arg(m_port); }

private:
    QThread m_thread;
    QHttpServer *m_server = nullptr;
    quint16 m_port = 0;
};

struct Stats
{
    double median = 0;
    double mean = 0;
};

// Sorts a copy; the median is the element at size / 2, the upper middle one for an even count: of
// 100 times, the 51st smallest.
Stats stats(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return {values.at(values.size() / 2), std::accumulate(values.begin(), values.end(), 0.0) / values.size()};
}

void print(const char *what, const Stats &s)
{
    // Pads the label to 58 columns so the figures line up as a table.
    std::printf("%-58s median %8.2f ms   mean %8.2f ms\n", what, s.median, s.mean);
}

class NetworkRunner
{
public:
    NetworkRunner()
    {
        // m_cacheDir is declared before m_network, so the folder exists when this runs and is
        // removed only after the Network is gone.
        m_network.setCacheDir(m_cacheDir.path());
        m_network.setRetry(1);
    }

    // Sends `count` requests at once and waits until every one has finished.
    double round(const QString &url, int count)
    {
        // The inline QML imports Norvale 1.0 for NetworkCallable, which is why main registers the
        // QML types before any round.
        QQmlComponent component(&m_engine);
        component.setData("import Norvale 1.0\nNetworkCallable {}", QUrl());
        // The callables are owned here until the round returns, so each outlives its finish
        // signal.
        std::vector<std::unique_ptr<QObject>> callables;
        QEventLoop loop;
        // Counts down once per finish; the loop quits at zero, so the time is that of the slowest
        // of `count` requests.
        int pending = count;
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < count; ++i) {
            callables.emplace_back(component.create());
            auto *callable = qobject_cast<NetworkCallable *>(callables.back().get());
            QObject::connect(callable, &NetworkCallable::error, [](int status, const QString &text) {
                std::fprintf(stderr, "request failed: %d %s\n", status, qPrintable(text));
            });
            QObject::connect(callable, &NetworkCallable::success, [this](const QString &result) {
                // Counts only answers whose bytes equal the served page.
                m_answered += result.toUtf8() == page() ? 1 : 0;
            });
            QObject::connect(callable, &NetworkCallable::finish, &loop, [&] {
                if (--pending == 0)
                    loop.quit();
            });
            m_network.get(url)->go(callable);
        }
        loop.exec();
        return timer.nsecsElapsed() / 1e6;
    }

    int answered() const { return m_answered; }

private:
    int m_answered = 0;
    QTemporaryDir m_cacheDir;
    QQmlEngine m_engine;
    Network m_network;
};

double runCurl(const QStringList &arguments, QByteArray *output = nullptr)
{
    QProcess curl;
    QElapsedTimer timer;
    timer.start();
    curl.start(QStringLiteral("curl"), arguments);
    // The time is taken right after, so it includes starting and ending the curl process.
    curl.waitForFinished(60000);
    const double elapsed = timer.nsecsElapsed() / 1e6;
    if (output)
        *output = curl.readAllStandardOutput();
    return elapsed;
}

// curl's own time per transfer, in one process (no process start in the figure).
Stats curlTransfers(const QString &url, int count, bool newConnections)
{
    // curl prints each transfer's total time in seconds, one per line; the doubled backslash
    // reaches curl as the escape it reads as a newline.
    QStringList arguments{"-s", "-w", "%{time_total}\\n"};
    // Without this header, curl reuses one connection across the URLs of the run.
    if (newConnections)
        arguments << "-H" << "Connection: close";
    for (int i = 0; i < count; ++i)
        arguments << "-o" << "/dev/null" << url;
    QByteArray output;
    runCurl(arguments, &output);
    QList<double> times;
    // Skips empty lines such as the one after the last newline, and turns seconds into
    // milliseconds: 0.00042 becomes 0.42.
    for (const QByteArray &line : output.split('\n')) {
        if (!line.isEmpty())
            times << line.toDouble() * 1000;
    }
    return stats(times);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // Standard locations point at test folders, away from the user's own data.
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setApplicationName(QStringLiteral("Norvale"));
    QCoreApplication::setApplicationVersion(QStringLiteral("1.0.0.2026"));
    Application::registerQmlTypes();
    const int rounds = argc > 1 ? QByteArray(argv[1]).toInt() : 100;

    PageServer server;
    NetworkRunner network;
    std::printf("page of %lld bytes at %s, %d rounds, pool of %d threads\n", qlonglong(page().size()),
                qPrintable(server.url()), rounds, QThreadPool::globalInstance()->maxThreadCount());

    network.round(server.url(), 4); // warm-up: pool threads, QML component, first connections
    QList<double> single;
    for (int i = 0; i < rounds; ++i)
        single << network.round(server.url(), 1);
    print("Network, one request (go to finish)", stats(single));

    QList<double> curlProcess;
    for (int i = 0; i < rounds; ++i)
        curlProcess << runCurl({"-s", "-o", "/dev/null", server.url()});
    print("curl, one process per request (process included)", stats(curlProcess));
    print("curl, transfers in one process, new connection each", curlTransfers(server.url(), rounds, true));
    print("curl, transfers in one process, connection reused", curlTransfers(server.url(), rounds, false));

    // A tenth of the rounds, at least five: 100 rounds give 10, 30 give 5.
    const int concurrentRounds = std::max(5, rounds / 10);
    QList<double> networkSixteen;
    for (int i = 0; i < concurrentRounds; ++i)
        networkSixteen << network.round(server.url(), 16);
    print("Network, 16 requests at once (until the last finish)", stats(networkSixteen));

    QStringList parallel{"-s", "--parallel", "--parallel-max", "16", "-H", "Connection: close"};
    for (int i = 0; i < 16; ++i)
        parallel << "-o" << "/dev/null" << server.url();
    QList<double> curlSixteen;
    for (int i = 0; i < concurrentRounds; ++i)
        curlSixteen << runCurl(parallel);
    print("curl --parallel, 16 requests (process included)", stats(curlSixteen));
    // Counts pages over every round, warm-up included: with 100 rounds and all succeeding, 4 + 100
    // + 16 × 10 = 264.
    std::printf("Network delivered %d whole pages\n", network.answered());
    return 0;
}
