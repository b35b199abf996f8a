// norvale-sim start-up time and sustained request rate on loopback.
//
// Starts norvale-sim on a fresh database and a free port, measures the time until a
// login succeeds, then sends a paced mix of the program's requests for a while and
// reports the rate reached, latencies and every failure. Exits non-zero when start-up
// takes 5 s or more, any request fails, or the target rate is not held.
//
//     build/bench/bench_sim [requests-per-second] [seconds]

#include "SimClient.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include <algorithm>
#include <vector>

namespace {

// Requests take these paths in turn: the request at index n uses kPaths[n % 15], so the 16th
// request starts again at "/update". A reply whose JSON "code" is not 200 counts as a failure, so
// each path must return code 200 on a fresh database.
const char *const kPaths[] = {
    "/update",
    "/organize/list/province",
    "/organize/list/child?orgId=430000",
    "/enterprise/list?organizeId=430181&category=",
    "/device/page?page.rows=30&page.page=1&page.sidx=EnterpriseId&page.sord=&orgId=000000&onLine=",
    "/device/channel/page?page.rows=30&page.page=1&page.sidx=Channel&page.sord=asc&nvrId=N001",
    "/device/channel/list?nvrId=N001&keywords=",
    "/device/entity/N001",
    "/channel/entity/N001C01",
    "/channel/page?page.rows=30&page.page=1&page.sidx=EnterpriseId,NvrId,Channel,ChannelName&orgId=430000",
    "/loopchannel/page?page.rows=8&page.page=2&page.sidx=rand()&orgId=000000&onLine=1",
    "/orgcamera/page?page.rows=30&page.page=1&page.sidx=CreateDate&page.sord=desc&keywords=应急",
    "/orgcamera/entity/OC01",
    "/sound/page?page.rows=30&page.page=1&page.sidx=EnterpriseId&category=001",
    "/sound/camera/N001C01",
};

QTextStream &out()
{
    static QTextStream stream(stdout);
    return stream;
}

// The pacer and the reply handlers share these counters. sent picks the next path. done counts
// every finished reply, failed or not. latenciesUs gets one entry per finished reply, in the order
// the replies finish.
struct Load
{
    int sent = 0;
    int done = 0;
    int failed = 0;
    std::vector<qint64> latenciesUs;
};

// Takes the path from the current sent count and increments sent before the request goes out, so
// the next call takes the next path. The clock is heap-allocated so it outlives this call, and the
// finished handler deletes it. load is captured by reference, so it must outlive every reply.
void send(QNetworkAccessManager &network, const QString &baseUrl, const QString &token, Load &load)
{
    QNetworkRequest request(QUrl(baseUrl + QString::fromUtf8(kPaths[load.sent % std::size(kPaths)])));
    request.setRawHeader("Token", token.toUtf8());
    request.setRawHeader("token", token.toUtf8());
    ++load.sent;
    auto *clock = new QElapsedTimer;
    clock->start();
    QNetworkReply *reply = network.get(request);
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, clock, &load] {
        load.latenciesUs.push_back(clock->nsecsElapsed() / 1000);
        delete clock;
        // A body that is not JSON or has no "code" gives 0, which is counted as a failure.
        const int code = QJsonDocument::fromJson(reply->readAll()).object().value("code").toInt();
        if (reply->error() != QNetworkReply::NoError || code != 200) {
            ++load.failed;
            out() << "failed: " << reply->url().toString() << " " << reply->errorString() << " code " << code << '\n';
        }
        // Failures also raise done, so main's wait ends once every reply has arrived.
        ++load.done;
        reply->deleteLater();
    });
}

// Takes the vector by value, so sorting leaves the caller's order alone. The index is floor(p·n)
// capped at n−1. With 1000 values, p=0.99 picks index 990, and p=1.0 gives 1000, capped to 999,
// the maximum.
qint64 percentile(std::vector<qint64> values, double p)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, size_t(p * double(values.size())))];
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int rate = argc > 1 ? QString(argv[1]).toInt() : 200;
    const int seconds = argc > 2 ? QString(argv[2]).toInt() : 10;
    QTemporaryDir data;

    // The clock starts before the process does, so start-up covers launch, waiting for the base
    // URL and the login.
    QElapsedTimer startup;
    startup.start();
    QProcess sim;
    sim.setProcessChannelMode(QProcess::SeparateChannels);
    sim.start(NORVALE_SIM_PATH, {"--data", data.path(), "--fresh", "--api-port", "0"});
    const QString baseUrl = SimClient::waitForBaseUrl(sim);
    QNetworkAccessManager network;
    // An empty base URL skips the login, and the empty token then reports the failure.
    const QString token = baseUrl.isEmpty() ? QString() : SimClient::login(network, baseUrl, "admin").value("token").toString();
    const qint64 startupMs = startup.elapsed();
    if (token.isEmpty()) {
        out() << "norvale-sim did not come up: " << sim.readAllStandardError() << '\n';
        return 1;
    }
    out() << "start-up (process start to first successful login): " << startupMs << " ms\n";

    Load load;
    const int total = rate * seconds;
    QElapsedTimer run;
    run.start();
    QTimer pacer;
    pacer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&pacer, &QTimer::timeout, [&] {
        // Catch up to the schedule, so timer jitter does not lower the rate.
        const qint64 due = std::min<qint64>(total, run.elapsed() * rate / 1000 + 1);
        // At 200 per second and 52 ms in, due is 52·200/1000+1 = 11, so a late tick sends all 11
        // that are due. The +1 makes the first tick send one.
        while (load.sent < due)
            send(network, baseUrl, token, load);
        if (load.sent >= total)
            pacer.stop();
    });
    // A 5 ms tick gives one request per tick at 200/s; higher rates rely on the catch-up above.
    pacer.start(5);
    // Runs until every reply is in, or until 30 s past the planned length. A timeout leaves done
    // below total, and the run fails.
    while (load.done < total && run.elapsed() < (seconds + 30) * 1000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    // The time covers the draining of late replies too: 2000 replies in 10.2 s give 196/s, above
    // the 95% bar of 190.
    const double elapsedS = double(run.elapsed()) / 1000.0;
    const double achieved = double(load.done) / elapsedS;

    out() << "requests: " << load.done << "/" << total << " in " << elapsedS << " s = " << achieved
          << " per second (target " << rate << "), failed " << load.failed << '\n';
    out() << "latency p50 " << percentile(load.latenciesUs, 0.5) / 1000.0 << " ms, p99 "
          << percentile(load.latenciesUs, 0.99) / 1000.0 << " ms, max " << percentile(load.latenciesUs, 1.0) / 1000.0
          << " ms\n";
    sim.terminate();
    sim.waitForFinished(5000);
    const bool ok = startupMs < 5000 && load.failed == 0 && load.done == total && achieved >= rate * 0.95;
    out() << (ok ? "PASS" : "FAIL") << '\n';
    return ok ? 0 : 1;
}
