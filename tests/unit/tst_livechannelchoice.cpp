#include "live/LiveChannelChoice.h"

#include <QtTest>

using namespace Talvenix;
using Kind = LiveChannelChoice::Kind;

Q_DECLARE_METATYPE(LiveChannelChoice::Kind)

// Which channel a camera record plays through: the vendors by type code, every other
// make by the RTSP address of the stream the pane asks for.
class TestLiveChannelChoice : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void choice_data()
    {
        const QString main = "rtsp://admin:Cam12345@127.0.0.20:8554/unicast/c1/s0/live";
        const QString sub = "rtsp://admin:Cam12345@127.0.0.20:8554/unicast/c1/s1/live";
        QTest::addColumn<int>("devicetype");
        QTest::addColumn<QString>("mainAddress");
        QTest::addColumn<QString>("subAddress");
        QTest::addColumn<bool>("mainStream");
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("address");

        QTest::newRow("Hikvision") << 1 << "" << "" << false << Kind::Hikvision << "";
        QTest::newRow("Dahua") << 2 << "" << "" << true << Kind::Dahua << "";
        QTest::newRow("Hikvision with addresses keeps its own library") << 1 << main << sub << true << Kind::Hikvision
                                                                        << "";
        QTest::newRow("Dahua with addresses keeps its own library") << 2 << main << sub << false << Kind::Dahua << "";
        QTest::newRow("third make, main") << 3 << main << sub << true << Kind::Rtsp << main;
        QTest::newRow("third make, sub") << 3 << main << sub << false << Kind::Rtsp << sub;
        QTest::newRow("no type, sub") << 0 << main << sub << false << Kind::Rtsp << sub;
        QTest::newRow("sub asked, only main held") << 3 << main << "" << false << Kind::Rtsp << main;
        QTest::newRow("main asked, only sub held") << 3 << "" << sub << true << Kind::Rtsp << sub;
        QTest::newRow("blanks around the address") << 3 << "  " + main + "\n" << "" << true << Kind::Rtsp << main;
        QTest::newRow("scheme in capitals") << 3 << "RTSP://cam/live" << "" << true << Kind::Rtsp << "RTSP://cam/live";
        QTest::newRow("secure RTSP") << 3 << "rtsps://cam:322/live" << "" << true << Kind::Rtsp
                                     << "rtsps://cam:322/live";
        QTest::newRow("third make without addresses") << 3 << "" << "" << true << Kind::Unsupported << "";
        QTest::newRow("blank addresses") << 5 << " " << " " << false << Kind::Unsupported << "";
        QTest::newRow("not an RTSP address") << 3 << "http://cam/stream.mjpg" << "" << true << Kind::Unsupported << "";
        QTest::newRow("asked stream not RTSP, other is") << 3 << "http://cam/stream.mjpg" << sub << true
                                                         << Kind::Unsupported << "";
    }

    void choice()
    {
        QFETCH(int, devicetype);
        QFETCH(QString, mainAddress);
        QFETCH(QString, subAddress);
        QFETCH(bool, mainStream);
        QFETCH(Kind, kind);
        QFETCH(QString, address);
        const auto choice = LiveChannelChoice::of(devicetype, mainAddress, subAddress, mainStream);
        QCOMPARE(choice.kind, kind);
        QCOMPARE(choice.address, address);
    }

    void recordOffersReplay_data()
    {
        const QString main = "rtsp://admin:Cam12345@127.0.0.20:8554/unicast/c1/s0/live";
        const QString sub = "rtsp://admin:Cam12345@127.0.0.20:8554/unicast/c1/s1/live";
        QTest::addColumn<QVariant>("devicetype");
        QTest::addColumn<QString>("mainAddress");
        QTest::addColumn<QString>("subAddress");
        QTest::addColumn<bool>("offers");

        QTest::newRow("Hikvision with addresses") << QVariant(1) << main << sub << true;
        QTest::newRow("Dahua, type as text") << QVariant("2") << main << sub << true;
        QTest::newRow("third make, both addresses") << QVariant(3) << main << sub << false;
        QTest::newRow("third make, type as text") << QVariant("3") << main << sub << false;
        QTest::newRow("third make, sub only") << QVariant(3) << "" << sub << false;
        QTest::newRow("no type, main only") << QVariant() << main << "" << false;
        QTest::newRow("main not RTSP, sub is") << QVariant(3) << "http://cam/stream.mjpg" << sub << false;
        // Nothing to play by RTSP: the pane says which type it cannot play, replay alike.
        QTest::newRow("third make without addresses") << QVariant(3) << "" << "" << true;
        QTest::newRow("not an RTSP address") << QVariant(3) << "http://cam/stream.mjpg" << "" << true;
    }

    // What the tables are told: the same rule the panes play by, for either stream.
    void recordOffersReplay()
    {
        QFETCH(QVariant, devicetype);
        QFETCH(QString, mainAddress);
        QFETCH(QString, subAddress);
        QFETCH(bool, offers);
        QCOMPARE(LiveChannelChoice().recordOffersReplay(devicetype, mainAddress, subAddress), offers);
    }
};

QTEST_GUILESS_MAIN(TestLiveChannelChoice)
#include "tst_livechannelchoice.moc"
