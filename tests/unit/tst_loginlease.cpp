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

// The logout must not start while a request bound to its number is still on the wire,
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
        lease->end();
        return requestFinished.load();
    });
    QCOMPARE(logout.wait_for(std::chrono::milliseconds(50)), std::future_status::timeout);
    letRequestFinish.set_value();
    QVERIFY(logout.get());
    lane.join();
    QVERIFY(!lease->runWhileValid([] { QFAIL("a request went out after the logout"); }));
}

QTEST_GUILESS_MAIN(TestLoginLease)
#include "tst_loginlease.moc"
