#include "device/EntityDevice.h"
#include "device/SessionEnding.h"
#include "device/WorkDevice.h"
#include "GuiWatchdog.h"
#include "live/LiveChannelPlayer.h"
#include "playback/PlayBackChannelPlayer.h"
#include "SdkTestSupport.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTimer>
#include <QVideoSink>

#include <QtTest>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace Talvenix;

namespace {

const QString kDay = QStringLiteral("2026-03-14 ");
// Above this the GUI thread counts as frozen: far beyond any loaded machine's hiccup,
// far below a connect time (30 s) or a logout's wait (1 s per recorder, one by one).
constexpr double kFrozenMs = 1000;

// One pane's player, live or replay, with its sink and what the sink shows.
class Pane
{
public:
    explicit Pane(bool replay)
    {
        if (replay)
            m_replay = std::make_unique<PlayBackChannelPlayer>();
        else
            m_live = std::make_unique<LiveChannelPlayer>();
        QObject *player = m_replay ? static_cast<QObject *>(m_replay.get()) : m_live.get();
        player->setProperty("videoSink", QVariant::fromValue(&m_sink));
        m_messages = std::make_unique<QSignalSpy>(player, SIGNAL(showMessage(bool, QString)));
    }

    void start(int vendor, const QString &nvrId, const QString &cameraId, int port,
               const QString &pwd = QStringLiteral("admin123"))
    {
        if (m_live)
            m_live->start(nvrId, cameraId, vendor, "127.0.0.1", port, "admin", pwd, 1);
        else
            m_replay->playBack("title", nvrId, cameraId, vendor, "127.0.0.1", port, "admin", pwd, 1, false,
                               kDay + "08:00:00", kDay + "09:30:00");
    }

    void close()
    {
        if (m_live)
            m_live->close();
        else
            m_replay->stop();
    }

    void ptz(int direction, int action)
    {
        if (m_live)
            m_live->ptzControl(direction, action);
    }

    int frames() { return m_shown.frames(); }
    const QSignalSpy &messages() const { return *m_messages; }

    bool told(bool isShow, const QString &text) const
    {
        for (const auto &args : *m_messages) {
            if (args.at(0).toBool() == isShow && args.at(1).toString() == text)
                return true;
        }
        return false;
    }

    QString lastText() const { return m_messages->isEmpty() ? QString() : m_messages->last().at(1).toString(); }

private:
    QVideoSink m_sink;
    SinkProbe m_shown { &m_sink };
    std::unique_ptr<LiveChannelPlayer> m_live;
    std::unique_ptr<PlayBackChannelPlayer> m_replay;
    std::unique_ptr<QSignalSpy> m_messages;
};

void addVendorsAndKinds()
{
    QTest::addColumn<int>("vendor");
    QTest::addColumn<bool>("replay");
    for (const int vendor : { DeviceTypeHK, DeviceTypeDH }) {
        for (const bool replay : { false, true })
            QTest::addRow("%s %s", vendor == DeviceTypeHK ? "Hikvision" : "Dahua", replay ? "replay" : "live")
                << vendor << replay;
    }
}

// A listener on the recorder's address whose queue of connections is full and never
// taken: a connect to it neither succeeds nor fails until the connect time is over.
class FullListener
{
public:
    explicit FullListener(uint16_t port)
    {
        m_listener = ::socket(AF_INET, SOCK_STREAM, 0);
        const int one = 1;
        ::setsockopt(m_listener, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        sockaddr_in address {};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        m_ok = ::bind(m_listener, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0
               && ::listen(m_listener, 0) == 0;
        // Fill the queue: with a backlog of 0 one connection waits in it; the rest hang.
        for (int i = 0; m_ok && i < 2; ++i) {
            const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
            ::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address);
            m_fillers.push_back(fd);
        }
    }
    ~FullListener()
    {
        for (const int fd : m_fillers)
            ::close(fd);
        ::close(m_listener);
    }
    bool ok() const { return m_ok; }

private:
    int m_listener = -1;
    bool m_ok = false;
    std::vector<int> m_fillers;
};

} // namespace

// A recorder that accepts connections and stays silent must never freeze the program,
// and panes that share a camera must never end each other's pictures (issue 29).
class TestStalledRecorder : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<NorvaleSim::Recorder> m_recorder;
    int m_nextId = 0;

    QString nextNvr() { return QStringLiteral("NVR-S%1").arg(++m_nextId); }
    int port() const { return m_recorder->port(); }
    int viewers(bool replay) const { return replay ? m_recorder->playbackViewers() : m_recorder->liveViewers(); }

private Q_SLOTS:
    void initTestCase()
    {
        useBuiltLibraries();
        m_recorder = startRecorder(1);
        QVERIFY(m_recorder);
    }

    void cleanup()
    {
        m_recorder->setStalled(false);
        QTRY_COMPARE_WITH_TIMEOUT(m_recorder->sessions(), 0, 40000);
        QTRY_COMPARE_WITH_TIMEOUT(stubCounts().total(), 0, 40000);
    }

    void cleanupTestCase() { m_recorder.reset(); }

    // Fault 1, 2 and 3: opening, PTZ and closing wait on the recorder, never on the GUI
    // thread. A first pane logs the session in; then the recorder stalls, and a second
    // pane opens on that session, presses and releases PTZ and closes.
    void stalledRecorderNeverHoldsTheGuiThread_data() { addVendorsAndKinds(); }
    void stalledRecorderNeverHoldsTheGuiThread()
    {
        QFETCH(int, vendor);
        QFETCH(bool, replay);
        const QString nvr = nextNvr();
        auto first = std::make_unique<Pane>(replay);
        auto second = std::make_unique<Pane>(replay);
        first->start(vendor, nvr, "CAM-first", port());
        QTRY_VERIFY_WITH_TIMEOUT(first->frames() >= 3, 20000);

        GuiWatchdog watch;
        watch.start();
        m_recorder->setStalled(true);
        second->start(vendor, nvr, "CAM-second", port());
        QTest::qWait(300);
        second->ptz(0, 0);
        first->ptz(1, 0);
        QTest::qWait(200);
        second->ptz(0, 1);
        first->ptz(1, 1);
        QTest::qWait(300);
        second->close();
        QTest::qWait(300);
        second.reset();
        QTest::qWait(1200);
        QVERIFY2(watch.longestGap() < kFrozenMs, qPrintable(QStringLiteral("the GUI thread stood still for %1 ms")
                                                             .arg(watch.longestGap())));
        // Back before the last pane goes, so that the session's logout reaches it.
        m_recorder->setStalled(false);
        first->close();
        first.reset();
        QTest::qWait(300);
        QVERIFY2(watch.stop() < kFrozenMs, qPrintable(QStringLiteral("the GUI thread stood still for %1 ms")
                                                          .arg(watch.longestGap())));
        QTRY_COMPARE_WITH_TIMEOUT(viewers(replay), 0, 40000);
    }

    // Fault 3: the session's last user leaves while the recorder is silent; logout and
    // the library's clean-up never wait on the GUI thread, and the logout still arrives
    // once the recorder answers again.
    void lastCloseOnAStalledRecorderLeavesTheGuiThread_data() { addVendorsAndKinds(); }
    void lastCloseOnAStalledRecorderLeavesTheGuiThread()
    {
        QFETCH(int, vendor);
        QFETCH(bool, replay);
        auto pane = std::make_unique<Pane>(replay);
        pane->start(vendor, nextNvr(), "CAM-only", port());
        QTRY_VERIFY_WITH_TIMEOUT(pane->frames() >= 3, 20000);
        GuiWatchdog watch;
        watch.start();
        m_recorder->setStalled(true);
        QTest::qWait(100);
        pane->close();
        pane.reset();
        QTest::qWait(1500);
        QVERIFY2(watch.stop() < kFrozenMs, qPrintable(QStringLiteral("the GUI thread stood still for %1 ms")
                                                          .arg(watch.longestGap())));
    }

    // Fault 3: a PTZ request that the silent recorder holds (for the whole connect time)
    // does not hold the logout behind it, nor with it the program's exit, which waits
    // for the sessions' ends at most 2.5 s; the logout still arrives once the recorder
    // answers again (cleanup).
    void ptzHeldBySilentRecorderDoesNotHoldTheLogout_data() { addVendors(); }
    void ptzHeldBySilentRecorderDoesNotHoldTheLogout()
    {
        QFETCH(int, vendor);
        QVERIFY(SessionEnding::waitForAll(QDeadlineTimer(40000)));
        Pane pane(false);
        pane.start(vendor, nextNvr(), "CAM-ptz-held", port());
        QTRY_VERIFY_WITH_TIMEOUT(pane.frames() >= 3, 20000);
        m_recorder->setStalled(true);
        QTest::qWait(100);
        pane.ptz(2, 0);
        QTest::qWait(300);
        // What the program's exit does.
        WorkDevice::GetInstance()->CloseAll();
        QVERIFY2(SessionEnding::waitForAll(QDeadlineTimer(10000)), "the logout waited for the held PTZ request");
        pane.close();
    }

    // Fault 3: a Hikvision stream that the library is reconnecting, its connect on its
    // way to an address that neither accepts nor refuses, is stopped at once.
    void stopInterruptsAReconnectsConnect()
    {
        auto pane = std::make_unique<Pane>(false);
        const QString nvr = nextNvr();
        pane->start(DeviceTypeHK, nvr, "CAM-reconnect", port());
        QTRY_VERIFY_WITH_TIMEOUT(pane->frames() >= 3, 20000);
        // Holds the session past the pane, so that its logout goes out once the recorder
        // is back.
        const auto session = WorkDevice::GetInstance()->GetDevice(
            EntityDevice{nvr, "127.0.0.1", port(), "admin", "admin123", DeviceTypeHK});
        session->AddLiveUser("held by the test");
        const uint16_t recorderPort = m_recorder->port();
        QVERIFY(m_recorder->setReachable(false));
        {
            FullListener blackHole(recorderPort);
            QVERIFY(blackHole.ok());
            QTRY_VERIFY_WITH_TIMEOUT(pane->told(true, "错误:预览时重连!"), 20000);
            QTest::qWait(3000); // the library's next try is in its connect
            GuiWatchdog watch;
            watch.start();
            pane->close();
            pane.reset();
            QTest::qWait(200);
            QVERIFY2(watch.stop() < kFrozenMs, qPrintable(QStringLiteral("the GUI thread stood still for %1 ms")
                                                              .arg(watch.longestGap())));
        }
        QVERIFY(m_recorder->setReachable(true));
        session->RemoveLiveUser("held by the test");
    }

    // Fault 4: each pane is a user of its own at the session; either may close first.
    void twoPanesOnOneCamera_data()
    {
        QTest::addColumn<int>("vendor");
        QTest::addColumn<bool>("replay");
        QTest::addColumn<bool>("firstClosesFirst");
        for (const int vendor : { DeviceTypeHK, DeviceTypeDH }) {
            for (const bool replay : { false, true }) {
                for (const bool firstFirst : { true, false })
                    QTest::addRow("%s %s, %s closed first", vendor == DeviceTypeHK ? "Hikvision" : "Dahua",
                                  replay ? "replay" : "live", firstFirst ? "first" : "second")
                        << vendor << replay << firstFirst;
            }
        }
    }
    void twoPanesOnOneCamera()
    {
        QFETCH(int, vendor);
        QFETCH(bool, replay);
        QFETCH(bool, firstClosesFirst);
        const QString nvr = nextNvr();
        Pane a(replay);
        Pane b(replay);
        a.start(vendor, nvr, "CAM-same", port());
        b.start(vendor, nvr, "CAM-same", port());
        QTRY_VERIFY_WITH_TIMEOUT(a.frames() >= 3 && b.frames() >= 3, 20000);
        QTRY_COMPARE_WITH_TIMEOUT(viewers(replay), 2, 10000);

        Pane &closed = firstClosesFirst ? a : b;
        Pane &kept = firstClosesFirst ? b : a;
        closed.close();
        QTRY_COMPARE_WITH_TIMEOUT(viewers(replay), 1, 10000);
        const int before = kept.frames();
        QTRY_VERIFY_WITH_TIMEOUT(kept.frames() >= before + 5, 10000);
        QCOMPARE(m_recorder->sessions(), 1);
        QCOMPARE(viewers(replay), 1);

        kept.close();
        QTRY_COMPARE_WITH_TIMEOUT(viewers(replay), 0, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(m_recorder->sessions(), 0, 10000);
    }

    // Fault 2: PTZ on a pane whose session is not registered (its login failed) asks
    // for no login of its own, which nobody would ever log out.
    void ptzWithoutSessionLogsNothingIn_data() { addVendors(); }
    void ptzWithoutSessionLogsNothingIn()
    {
        QFETCH(int, vendor);
        Pane pane(false);
        QVERIFY(m_recorder->setReachable(false));
        pane.start(vendor, nextNvr(), "CAM-ptz", port());
        QTRY_VERIFY_WITH_TIMEOUT(pane.messages().size() >= 3 && pane.lastText() != "连接设备...", 20000);
        QVERIFY(m_recorder->setReachable(true));
        pane.ptz(2, 0);
        pane.ptz(2, 1);
        QTest::qWait(1500);
        QCOMPARE(m_recorder->sessions(), 0);
        pane.close();
    }

    // Fault 2: PTZ requests of a pane arrive in the order they were made, and a direction
    // still held when the pane closes is stopped.
    void ptzKeepsItsOrderAndEndsWithThePane_data() { addVendors(); }
    void ptzKeepsItsOrderAndEndsWithThePane()
    {
        QFETCH(int, vendor);
        Pane pane(false);
        pane.start(vendor, nextNvr(), "CAM-ptz-order", port());
        QTRY_VERIFY_WITH_TIMEOUT(pane.frames() >= 3, 20000);
        const size_t before = m_recorder->ptzCommands().size();
        for (int round = 0; round < 5; ++round) {
            pane.ptz(round % 4, 0);
            pane.ptz(round % 4, 1);
        }
        pane.ptz(3, 0); // held as the pane closes
        pane.close();
        QTRY_COMPARE_WITH_TIMEOUT(m_recorder->ptzCommands().size(), before + 12, 10000);
        const std::vector<NorvaleSim::PtzCommand> sent = m_recorder->ptzCommands();
        for (size_t i = before; i < sent.size(); ++i)
            QCOMPARE(sent[i].stop, (i - before) % 2 == 1);
        QCOMPARE(sent.back().command, sent[sent.size() - 2].command);
    }

    // Fault 7: a Dahua replay whose connection drops is opened again, as a Dahua live
    // pane is, and says so in the same words.
    void dahuaReplayRecoversFromADrop()
    {
        Pane pane(true);
        pane.start(DeviceTypeDH, nextNvr(), "CAM-replay", port());
        QTRY_VERIFY_WITH_TIMEOUT(pane.frames() >= 3, 20000);
        m_recorder->dropConnections();
        QTRY_VERIFY_WITH_TIMEOUT(pane.told(true, "错误:预览时重连!"), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(pane.told(false, "预览时重连成功!"), 40000);
        const int before = pane.frames();
        QTRY_VERIFY_WITH_TIMEOUT(pane.frames() > before + 3, 20000);
        QCOMPARE(m_recorder->playbackViewers(), 1);
        pane.close();
        QTRY_COMPARE_WITH_TIMEOUT(m_recorder->playbackViewers(), 0, 10000);
    }
};

QTEST_MAIN(TestStalledRecorder)
#include "tst_stalledrecorder.moc"
