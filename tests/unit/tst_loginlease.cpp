#include "device/LoginLease.h"

#include <QtTest>

#include <atomic>
#include <future>
#include <thread>

using namespace Talvenix;

// A PTZ request waits in its pane's lane while the session may log out and the library
// hand the same login number to another recorder: the lease decides whether it still
// goes out.
class TestLoginLease : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void requestGoesOutOnlyWhileTheLoginLasts_data();
    void requestGoesOutOnlyWhileTheLoginLasts();
    void logoutWaitsForARequestGoingOut();
    void silentRecorderDoesNotHoldTheLogout();
    void requestsOfSeveralPanesGoOutSideBySide();
};

void TestLoginLease::requestGoesOutOnlyWhileTheLoginLasts_data()
{
    QTest::addColumn<bool>("ended");
    QTest::newRow("login lasts") << false;
    QTest::newRow("logged out") << true;
}

void TestLoginLease::requestGoesOutOnlyWhileTheLoginLasts()
{
    QFETCH(bool, ended);
    const auto lease = LoginLease::create();
    if (ended)
        lease->end();
    int sent = 0;
    QCOMPARE(lease->runWhileValid([&sent] { ++sent; }), !ended);
    QCOMPARE(sent, ended ? 0 : 1);
}

// The logout must not start while a request bound to its number is still going out,
// nor may any request follow it.
void TestLoginLease::logoutWaitsForARequestGoingOut()
{
    const auto lease = LoginLease::create();
    std::promise<void> requestStarted;
    std::promise<void> letRequestFinish;
    std::atomic<bool> requestFinished{false};
    std::thread lane([&] {
        lease->runWhileValid([&] {
            requestStarted.set_value();
            letRequestFinish.get_future().wait();
            requestFinished = true;
        });
    });
    requestStarted.get_future().wait();
    auto logout = std::async(std::launch::async, [&] {
        lease->end(std::chrono::minutes(5));
        return requestFinished.load();
    });
    QCOMPARE(logout.wait_for(std::chrono::milliseconds(50)), std::future_status::timeout);
    letRequestFinish.set_value();
    QVERIFY(logout.get());
    lane.join();
    QVERIFY(!lease->runWhileValid([] { QFAIL("a request went out after the logout"); }));
}

// A request to a recorder that accepts and never answers waits the whole connect time
// (30 s): the logout, and with it the program's exit, must not wait that long.
void TestLoginLease::silentRecorderDoesNotHoldTheLogout()
{
    const auto lease = LoginLease::create();
    std::promise<void> requestStarted;
    std::promise<void> recorderAnswers;
    std::thread lane([&] {
        lease->runWhileValid([&] {
            requestStarted.set_value();
            recorderAnswers.get_future().wait();
        });
    });
    requestStarted.get_future().wait();
    auto logout = std::async(std::launch::async, [&] { lease->end(); });
    const bool loggedOutMeanwhile = logout.wait_for(std::chrono::seconds(20)) == std::future_status::ready;
    recorderAnswers.set_value();
    lane.join();
    QVERIFY2(loggedOutMeanwhile, "the logout waited for the silent recorder's reply");
    QVERIFY(!lease->runWhileValid([] { QFAIL("a request went out after the logout"); }));
}

// One pane's request held by its camera must not hold another pane's on the same login.
void TestLoginLease::requestsOfSeveralPanesGoOutSideBySide()
{
    const auto lease = LoginLease::create();
    std::promise<void> firstStarted;
    std::promise<void> letFirstFinish;
    std::thread first([&] {
        lease->runWhileValid([&] {
            firstStarted.set_value();
            letFirstFinish.get_future().wait();
        });
    });
    firstStarted.get_future().wait();
    auto second = std::async(std::launch::async, [&] { return lease->runWhileValid([] {}); });
    const bool secondWentOut = second.wait_for(std::chrono::seconds(20)) == std::future_status::ready;
    letFirstFinish.set_value();
    first.join();
    QVERIFY2(secondWentOut, "a pane's request waited for another pane's");
    QVERIFY(second.get());
}

QTEST_GUILESS_MAIN(TestLoginLease)
#include "tst_loginlease.moc"
