#include "device/LoginLease.h"

#include <QtTest>

#include <atomic>
#include <future>
#include <thread>
#include <utility>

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

namespace {

// A pane's request under the lease, on a lane thread of its own, held by its recorder
// until released.
class HeldRequest
{
public:
    explicit HeldRequest(LoginLease &lease)
        : m_lane([this, &lease] {
            lease.runWhileValid([this] {
                m_started.set_value();
                m_answer.get_future().wait();
                m_finished = true;
            });
        })
    {
        m_started.get_future().wait();
    }

    ~HeldRequest()
    {
        release();
        m_lane.join();
    }

    void release()
    {
        if (!std::exchange(m_released, true))
            m_answer.set_value();
    }

    bool finished() const { return m_finished; }

private:
    std::promise<void> m_started;
    std::promise<void> m_answer;
    std::atomic<bool> m_finished{false};
    bool m_released = false;
    std::thread m_lane;
};

// Whether `call`, run on a thread of its own, returned before the held request was
// released (it is released either way).
template<typename Call>
bool returnsWhileHeld(HeldRequest &held, Call call)
{
    auto result = std::async(std::launch::async, std::move(call));
    const bool returned = result.wait_for(std::chrono::seconds(20)) == std::future_status::ready;
    held.release();
    result.get();
    return returned;
}

} // namespace

// The logout must not start while a request bound to its number is still going out,
// nor may any request follow it.
void TestLoginLease::logoutWaitsForARequestGoingOut()
{
    const auto lease = LoginLease::create();
    HeldRequest held(*lease);
    auto logout = std::async(std::launch::async, [&] {
        lease->end(std::chrono::minutes(5));
        return held.finished();
    });
    QCOMPARE(logout.wait_for(std::chrono::milliseconds(50)), std::future_status::timeout);
    held.release();
    QVERIFY(logout.get());
    QVERIFY(!lease->runWhileValid([] { QFAIL("a request went out after the logout"); }));
}

// A request to a recorder that accepts and never answers waits the whole connect time
// (30 s): the logout, and with it the program's exit, must not wait that long.
void TestLoginLease::silentRecorderDoesNotHoldTheLogout()
{
    const auto lease = LoginLease::create();
    HeldRequest held(*lease);
    QVERIFY2(returnsWhileHeld(held, [&] { lease->end(); }), "the logout waited for the silent recorder's reply");
    QVERIFY(!lease->runWhileValid([] { QFAIL("a request went out after the logout"); }));
}

// One pane's request held by its camera must not hold another pane's on the same login.
void TestLoginLease::requestsOfSeveralPanesGoOutSideBySide()
{
    const auto lease = LoginLease::create();
    HeldRequest held(*lease);
    bool sent = false;
    QVERIFY2(returnsWhileHeld(held, [&] { sent = lease->runWhileValid([] {}); }),
             "a pane's request waited for another pane's");
    QVERIFY(sent);
}

QTEST_GUILESS_MAIN(TestLoginLease)
#include "tst_loginlease.moc"
