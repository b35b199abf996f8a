/*
 * Drives the device registry (WorkDevice) and its DeviceHK and DeviceDH sessions against one
 * NorvaleSim::Recorder started on loopback in initTestCase, for each vendor row that addVendors
 * supplies. Each case builds its entity with recorder(), whose fresh nvrId keeps the registry from
 * handing back a session left by an earlier case, and open() waits for the asynchronous
 * LoginResult. The cases count the recorder's sessions to check that a session is shared per
 * entity and is held by live and playback users and by any grace period. They also check that it
 * logs out when its last holder leaves or when CloseAll runs. init() waits for the count to reach
 * zero before each case, so every case must let go of what it opened.
 */
#include "device/DeviceDH.h"
#include "device/DeviceHK.h"
#include "device/WorkDevice.h"
#include "SdkTestSupport.h"
#include "vendor/VendorLibrary.h"

#include <QSignalSpy>
#include <QtTest>

using namespace Talvenix;

// Registers std::shared_ptr<Device> with Qt's meta-type system so that values of it can be held in
// a QVariant.
Q_DECLARE_METATYPE(std::shared_ptr<Talvenix::Device>)

// Sessions and the registry against emulated recorders on loopback, through the vendor
// library stand-ins, for both vendors.
class TestDevices : public QObject
{
    Q_OBJECT

private:
    // Created and started once in initTestCase and shared by every case; its sessions() count is
    // what most checks read.
    std::unique_ptr<NorvaleSim::Recorder> m_recorder;
    // Bumped by recorder() so that each entity gets a new nvrId (NVR-1, NVR-2, ...) and GetDevice
    // finds no earlier session for it.
    int m_nextId = 0;

    // Exactly 32 characters: the recorder knows this account, so the 40-byte HK row can log in
    // only if the name sent is cut to these 32 bytes.
    static const std::string &longUser()
    {
        static const std::string user(32, 'u');
        return user;
    }
    // Exactly 63 characters: the 70-byte DH password row can log in only if the password sent is
    // cut to these 63 bytes.
    static const std::string &longPassword()
    {
        static const std::string password(63, 'p');
        return password;
    }

    // Port -1 selects the recorder's own port, and any other value is used as it is, e.g. 1 for a
    // host nobody answers on. The vendor goes into devicetype unchecked, so codes such as 0 or 3
    // reach GetDevice.
    EntityDevice recorder(int vendor, const QString &user = "admin", const QString &pwd = "admin123",
                          int port = -1)
    {
        EntityDevice e;
        e.nvrId = QStringLiteral("NVR-%1").arg(++m_nextId);
        e.ip = "127.0.0.1";
        e.port = port < 0 ? m_recorder->port() : port;
        e.username = user;
        e.pwd = pwd;
        e.devicetype = vendor;
        return e;
    }

    // A session whose login has ended, and the message it reported.
    static std::shared_ptr<Device> open(const EntityDevice &e, QString *message = nullptr)
    {
        // A null device (unknown vendor) or a shared session that is already logged in returns at
        // once; otherwise a login is under way.
        auto device = WorkDevice::GetInstance()->GetDevice(e);
        if (!device || device->isLogin)
            return device;
        // The spy is attached only after GetDevice has returned, so this relies on LoginResult
        // coming later from the event loop. The 20 s wait leaves room for the unreachable rows.
        QSignalSpy result(device.get(), &Device::LoginResult);
        // A timeout returns null, which fails the callers' QVERIFY(device).
        if (!result.wait(20000))
            return nullptr;
        if (message)
            *message = result.first().at(2).toString();
        return device;
    }


private Q_SLOTS:
    void initTestCase()
    {
        // Set before the recorder and any session exist, so that every session loads the libraries
        // from the build's directory.
        VendorLibrary::setDirectory(NORVALE_BIN_DIR);
        NorvaleSim::RecorderConfig config;
        config.channelNames = {"Gate", "Yard"};
        config.users = {{"admin", "admin123"}, {longUser(), "secret"}, {"keeper", longPassword()},
                        {"victim", "right"}};
        config.lockAfterFailures = 0;
        m_recorder = std::make_unique<NorvaleSim::Recorder>(config);
        QVERIFY(m_recorder->start());
    }

    void cleanupTestCase() { m_recorder.reset(); }
    // A session let go of by the previous case leaves the recorder a moment later.
    void init() { QTRY_COMPARE_WITH_TIMEOUT(m_recorder->sessions(), 0, 10000); }

    void sessionIsSharedAndClosesWithItsLastUser_data() { addVendors(); }
    void sessionIsSharedAndClosesWithItsLastUser()
    {
        QFETCH(int, vendor);
        const EntityDevice e = recorder(vendor);
        QString message;
        auto device = open(e, &message);
        QVERIFY(device);
        QVERIFY(device->isLogin);
        // The success text is checked so that a login failure cannot pass as a login.
        QCOMPARE(message, QString("登录成功..."));
        // A second request for the same entity yields the same object, and no second session
        // reaches the recorder.
        QCOMPARE(WorkDevice::GetInstance()->GetDevice(e), device);
        QCOMPARE(m_recorder->sessions(), 1);

        device->AddLiveUser("cam-1");
        device->AddPlaybackUser("cam-1");
        device->AddLiveUser("cam-2");
        // Users are tracked per kind and name: removing a name that was never added changes
        // nothing, and removing both live users leaves the playback user of cam-1.
        device->RemoveLiveUser("never-added");
        device->RemoveLiveUser("cam-1");
        device->RemoveLiveUser("cam-2");
        // The playback user of cam-1 still holds the session.
        QVERIFY(device->isLogin);
        QCOMPARE(WorkDevice::GetInstance()->GetDevice(e), device);
        QCOMPARE(m_recorder->sessions(), 1);

        device->RemovePlaybackUser("cam-1");
        // Removing the last holder logs out at once: lUserID is -1 right after the call, while the
        // recorder sees the session end a little later.
        QCOMPARE(device->lUserID, int64_t(-1));
        QTRY_COMPARE_WITH_TIMEOUT(m_recorder->sessions(), 0, 10000);
        // The registry dropped the old session, so the same entity now yields a new object with
        // its own login.
        auto fresh = WorkDevice::GetInstance()->GetDevice(e);
        QVERIFY(fresh != device);
        // Its login settles here, not during a later test that counts the sessions.
        QSignalSpy freshResult(fresh.get(), &Device::LoginResult);
        QVERIFY(freshResult.wait(20000));
        // This pair hands the fresh session back, so that it logs out before the next case's
        // init().
        fresh->AddLiveUser("cam-1");
        fresh->RemoveLiveUser("cam-1");
        QTRY_COMPARE_WITH_TIMEOUT(m_recorder->sessions(), 0, 10000);
    }

    // The program's grace period: a session whose last user left stays for the next one,
    // closes once the grace is over unused, and ends at exit even while it lasts.
    void sessionOutlivesItsLastUserByItsGracePeriod_data() { addVendors(); }
    void sessionOutlivesItsLastUserByItsGracePeriod()
    {
        QFETCH(int, vendor);
        // The grace is short, so the case waits 600 ms in all for it; waiting twice the grace
        // shows that a late user stops the pending close.
        constexpr int graceMs = 300;
        WorkDevice::GetInstance()->setGracePeriod(graceMs);
        // The registry is a process-wide singleton, so the grace goes back to 0 on every exit,
        // failed QVERIFYs included; later cases count on sessions closing at once.
        const auto noGrace = qScopeGuard([] { WorkDevice::GetInstance()->setGracePeriod(0); });
        const EntityDevice e = recorder(vendor);
        auto device = open(e);
        QVERIFY(device);
        QVERIFY(device->isLogin);
        device->AddLiveUser("cam-1");
        device->RemoveLiveUser("cam-1");
        // Inside the grace, the session stays logged in and registered after its last user has
        // left.
        QVERIFY(device->isLogin);
        QCOMPARE(WorkDevice::GetInstance()->GetDevice(e), device);

        // A user who came within the grace keeps the session beyond it.
        device->AddPlaybackUser("cam-2");
        QTest::qWait(2 * graceMs);
        QVERIFY(device->isLogin);
        QCOMPARE(m_recorder->sessions(), 1);
        device->RemovePlaybackUser("cam-2");
        QTRY_COMPARE_WITH_TIMEOUT(m_recorder->sessions(), 0, 10000);
        // With no user left, the session logs out by itself once the grace has run out.
        QCOMPARE(device->lUserID, int64_t(-1));

        auto fresh = WorkDevice::GetInstance()->GetDevice(e);
        QVERIFY(fresh != device);
        QTRY_VERIFY_WITH_TIMEOUT(fresh->isLogin, 20000);
        fresh->AddLiveUser("cam-1");
        fresh->RemoveLiveUser("cam-1");
        // CloseAll ends the session at once even though its 300 ms grace has not run out.
        WorkDevice::GetInstance()->CloseAll();
        QCOMPARE(fresh->lUserID, int64_t(-1));
        QTRY_COMPARE_WITH_TIMEOUT(m_recorder->sessions(), 0, 10000);
    }

    // A tour logs in ahead of its next screen: the pane that comes within the grace finds
    // the session logged in, and an unused one leaves once the grace is over. Without a
    // grace nothing would hold it, so nothing logs in.
    void warmUpLogsInAheadOfTheFirstUser_data() { addVendors(); }
    void warmUpLogsInAheadOfTheFirstUser()
    {
        QFETCH(int, vendor);
        const auto warmUp = [](const EntityDevice &e) {
            WorkDevice::GetInstance()->warmUp(e.nvrId, e.devicetype, e.ip, e.port, e.username, e.pwd);
        };
        const auto noGrace = qScopeGuard([] { WorkDevice::GetInstance()->setGracePeriod(0); });
        // The grace is still 0 here, so nothing would keep a warmed session, and after 200 ms the
        // recorder has none.
        warmUp(recorder(vendor));
        QTest::qWait(200);
        QCOMPARE(m_recorder->sessions(), 0);

        // 60 s is long enough that the warmed session is still there when GetDevice asks for it
        // below.
        WorkDevice::GetInstance()->setGracePeriod(60000);
        const EntityDevice used = recorder(vendor);
        warmUp(used);
        QTRY_COMPARE_WITH_TIMEOUT(m_recorder->sessions(), 1, 10000);
        auto device = WorkDevice::GetInstance()->GetDevice(used);
        QTRY_VERIFY_WITH_TIMEOUT(device->isLogin, 20000);
        device->AddLiveUser("cam-1");
        // The pane reuses the warmed session: there is still only one on the recorder.
        QCOMPARE(m_recorder->sessions(), 1);
        device->RemoveLiveUser("cam-1");
        // CloseAll also ends what the 60 s grace would otherwise keep for a minute.
        WorkDevice::GetInstance()->CloseAll();
        QTRY_COMPARE_WITH_TIMEOUT(m_recorder->sessions(), 0, 10000);

        WorkDevice::GetInstance()->setGracePeriod(300);
        const EntityDevice unused = recorder(vendor);
        warmUp(unused);
        auto unusedDevice = WorkDevice::GetInstance()->GetDevice(unused);
        QSignalSpy loggedIn(unusedDevice.get(), &Device::LoginResult);
        // The spy comes after warmUp, so isLogin covers a login that had already ended. With 300
        // ms and no user, the session logs in and then leaves.
        QVERIFY(unusedDevice->isLogin || loggedIn.wait(20000));
        QTRY_COMPARE_WITH_TIMEOUT(m_recorder->sessions(), 0, 10000);
        QCOMPARE(unusedDevice->lUserID, int64_t(-1));
    }

    void secondRequestWhileLoggingInGetsTheSameSession_data() { addVendors(); }
    void secondRequestWhileLoggingInGetsTheSameSession()
    {
        QFETCH(int, vendor);
        const EntityDevice e = recorder(vendor);
        auto first = WorkDevice::GetInstance()->GetDevice(e);
        auto second = WorkDevice::GetInstance()->GetDevice(e);
        // A request during the login shares the pending session instead of starting a second
        // login.
        QCOMPARE(second, first);
        QVERIFY(!second->isLogin);
        QSignalSpy result(first.get(), &Device::LoginResult);
        QVERIFY(result.wait(20000));
        // Both requests are answered by a single LoginResult.
        QCOMPARE(result.count(), 1);
        // This add and remove pair makes the session's last user leave, so that it logs out before
        // the next case's init() counts sessions.
        first->AddLiveUser("cam");
        first->RemoveLiveUser("cam");
    }

    void unknownVendorGetsNothing_data()
    {
        QTest::addColumn<int>("vendor");
        QTest::newRow("0") << 0;
        QTest::newRow("3") << 3;
    }
    void unknownVendorGetsNothing()
    {
        QFETCH(int, vendor);
        const EntityDevice e = recorder(vendor);
        // Unknown vendor codes get no session, and nothing reaches the recorder.
        QVERIFY(!WorkDevice::GetInstance()->GetDevice(e));
        QCOMPARE(m_recorder->sessions(), 0);
    }

    void loginFailureIsReportedAndForgotten_data()
    {
        QTest::addColumn<int>("vendor");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("pwd");
        QTest::addColumn<bool>("reachable");
        QTest::addColumn<QString>("message");
        QTest::newRow("HK wrong password") << 1 << "admin" << "nope" << true << "登录失败:用户名密码错误。";
        QTest::newRow("HK unreachable") << 1 << "admin" << "admin123" << false << "登录失败:设备不在线或网络超时。";
        QTest::newRow("DH wrong password") << 2 << "admin" << "nope" << true << "错误:密码不正确！";
        QTest::newRow("DH unknown user") << 2 << "nobody" << "x" << true << "错误:用户名不存在！";
        QTest::newRow("DH unreachable") << 2 << "admin" << "admin123" << false << "错误:连接失败！";
    }
    void loginFailureIsReportedAndForgotten()
    {
        QFETCH(int, vendor);
        QFETCH(QString, user);
        QFETCH(QString, pwd);
        QFETCH(bool, reachable);
        QFETCH(QString, message);
        // Port 1 on loopback: nothing listens there.
        const EntityDevice e = recorder(vendor, user, pwd, reachable ? -1 : 1);
        QString reported;
        auto device = open(e, &reported);
        QVERIFY(device);
        QCOMPARE(reported, message);
        QVERIFY(!device->isLogin);
        // The registry forgot it: the next request tries a fresh login.
        auto retry = WorkDevice::GetInstance()->GetDevice(e);
        QVERIFY(retry != device);
        QSignalSpy result(retry.get(), &Device::LoginResult);
        // Waiting for the retry's own result keeps its login from running into the next case; it
        // fails too, so it leaves no session.
        QVERIFY(result.wait(20000));
    }

    void longCredentialsAreCut_data()
    {
        QTest::addColumn<int>("vendor");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("pwd");
        // Hikvision sends at most 32 bytes of the user name, Dahua at most 63 of each text.
        QTest::newRow("HK 40-byte user") << 1 << QString::fromStdString(longUser() + "extra123") << "secret";
        QTest::newRow("DH 70-byte password") << 2 << "keeper" << QString::fromStdString(longPassword() + "1234567");
    }
    void longCredentialsAreCut()
    {
        QFETCH(int, vendor);
        QFETCH(QString, user);
        QFETCH(QString, pwd);
        // A successful login proves the cut, because only the cut credentials match the accounts
        // in initTestCase.
        auto device = open(recorder(vendor, user, pwd));
        QVERIFY(device);
        QVERIFY(device->isLogin);
        device->AddLiveUser("cam");
        device->RemoveLiveUser("cam");
    }

    void ptzReachesTheRecorder_data()
    {
        QTest::addColumn<int>("vendor");
        QTest::addColumn<int>("direction");
        QTest::addColumn<int>("action");
        QTest::addColumn<int>("speed");
        QTest::addColumn<int>("command");
        QTest::addColumn<bool>("stop");
        QTest::addColumn<int>("param1"); // Hikvision: the speed sent
        QTest::addColumn<int>("param2");
        // HK sends the speed clamped to 1..7 (0 goes as 1, 9 as 7); action 1 sends a stop, action
        // 2 a start; the unknown direction 15 goes as command 0.
        QTest::newRow("HK up, default speed") << 1 << 0 << 0 << 4 << 21 << false << 4 << 0;
        QTest::newRow("HK zoom in, speed 0 -> 1") << 1 << 8 << 0 << 0 << 11 << false << 1 << 0;
        QTest::newRow("HK down-right, speed 9 -> 7") << 1 << 7 << 0 << 9 << 28 << false << 7 << 0;
        QTest::newRow("HK auto pan starts") << 1 << 14 << 2 << 4 << 29 << false << 4 << 0;
        QTest::newRow("HK auto pan stops") << 1 << 14 << 1 << 4 << 29 << true << 4 << 0;
        QTest::newRow("HK unknown direction") << 1 << 15 << 0 << 4 << 0 << false << 4 << 0;
        // DH puts the speed in param2 alone for a one-axis move (left at 5) and in both params for
        // a diagonal (9 clamped to 7 in each); auto pan goes as command 0.
        QTest::newRow("DH left") << 2 << 2 << 0 << 5 << 2 << false << 0 << 5;
        QTest::newRow("DH up-left, both speeds") << 2 << 4 << 0 << 9 << 32 << false << 7 << 7;
        QTest::newRow("DH iris close stops") << 2 << 13 << 1 << 3 << 9 << true << 0 << 3;
        QTest::newRow("DH auto pan: command 0") << 2 << 14 << 0 << 4 << 0 << false << 0 << 0;
    }
    void ptzReachesTheRecorder()
    {
        QFETCH(int, vendor);
        QFETCH(int, direction);
        QFETCH(int, action);
        QFETCH(int, speed);
        QFETCH(int, command);
        QFETCH(bool, stop);
        QFETCH(int, param1);
        QFETCH(int, param2);
        auto device = open(recorder(vendor));
        QVERIFY(device && device->isLogin);
        // The recorder keeps the commands of earlier cases, so only the growth from this count is
        // checked.
        const size_t before = m_recorder->ptzCommands().size();
        // The last argument is the channel, hence the check for channel 2 below.
        device->PtzControl(direction, action, speed, 2);
        QTRY_COMPARE_WITH_TIMEOUT(m_recorder->ptzCommands().size(), before + 1, 10000);
        const NorvaleSim::PtzCommand sent = m_recorder->ptzCommands().back();
        QCOMPARE(sent.channel, 2);
        QCOMPARE(sent.command, command);
        QCOMPARE(sent.stop, stop);
        if (vendor == DeviceTypeHK) {
            QCOMPARE(sent.speed, param1);
        } else {
            QCOMPARE(sent.param1, param1);
            QCOMPARE(sent.param2, param2);
            QCOMPARE(sent.param3, 0);
        }
        device->AddLiveUser("cam");
        device->RemoveLiveUser("cam");
    }

    void ptzBeforeLoginSendsNothing()
    {
        auto device = WorkDevice::GetInstance()->GetDevice(recorder(DeviceTypeHK));
        const size_t before = m_recorder->ptzCommands().size();
        // Sent while the login is still under way; the unchanged count after the login ends shows
        // that it was dropped, not queued.
        device->PtzControl(0, 0, 4, 1);
        QSignalSpy result(device.get(), &Device::LoginResult);
        QVERIFY(result.wait(20000));
        QCOMPARE(m_recorder->ptzCommands().size(), before);
        device->AddLiveUser("cam");
        device->RemoveLiveUser("cam");
    }

    // The one who asked for the login hears of it even when the session is gone by then.
    void callbackOutlivesTheSession_data() { addVendors(); }
    void callbackOutlivesTheSession()
    {
        QFETCH(int, vendor);
        const EntityDevice e = recorder(vendor);
        std::shared_ptr<Device> device;
        if (vendor == DeviceTypeHK)
            device = std::make_shared<DeviceHK>(e);
        else
            device = std::make_shared<DeviceDH>(e);
        int calls = 0;
        bool success = false;
        // The stall holds the login open, so the session can be dropped before the login finishes.
        m_recorder->setStalled(true);
        device->OpenDevice(
            [&](bool ok, const connectResult &) {
                ++calls;
                success = ok;
            },
            30);
        // This was the only reference, so the session object is gone while its login runs. The
        // callback must still fire once with success, and the late login must then be logged out.
        device.reset();
        m_recorder->setStalled(false);
        QTRY_COMPARE_WITH_TIMEOUT(calls, 1, 20000);
        QVERIFY(success);
        QTRY_COMPARE_WITH_TIMEOUT(m_recorder->sessions(), 0, 20000);
    }

    // A session that closes and dies while its login still runs must never hear of it,
    // and the late login must not stay open on the recorder.
    void lateLoginOfAGoneSessionIsClosed_data() { addVendors(); }
    void lateLoginOfAGoneSessionIsClosed()
    {
        QFETCH(int, vendor);
        m_recorder->setStalled(true);
        auto device = WorkDevice::GetInstance()->GetDevice(recorder(vendor));
        QVERIFY(device);
        device->AddLiveUser("cam");
        device->RemoveLiveUser("cam");
        std::weak_ptr<Device> gone = device;
        // The registry released the session through the add and remove pair, so this reset
        // destroys it during the stalled login.
        device.reset();
        QVERIFY(gone.expired());
        QTest::qWait(100);
        m_recorder->setStalled(false);
        QTRY_COMPARE_WITH_TIMEOUT(m_recorder->sessions(), 0, 20000);
        // Another 300 ms shows that the count stays at zero rather than merely passing through it.
        QTest::qWait(300);
        QCOMPARE(m_recorder->sessions(), 0);
    }
};

// A QCoreApplication is enough here; nothing in these cases needs a GUI.
QTEST_GUILESS_MAIN(TestDevices)
#include "tst_devices.moc"
