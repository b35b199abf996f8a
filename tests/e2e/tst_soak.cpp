#include "LiveSoak.h"

#include <QQuickWindow>
#include <QtTest>

#include <memory>

// The short round of the live page's soak (bench_soak runs the long one): panes started
// and closed, pages changed, and nothing the rounds took is still held afterwards.
class TestSoak : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<LivePageHost> m_host;

private Q_SLOTS:
    void initTestCase()
    {
        LivePageHost::prepareApplication(nullptr);
        m_host = std::make_unique<LivePageHost>();
        const QString failure = m_host->start();
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        m_host->window()->show();
        QVERIFY(m_host->showPage("live"));
    }

    void cleanupTestCase() { m_host.reset(); }

    // A leak of one thread, file or library handle per pane or per round would grow by at
    // least the rounds run after the warm-up; what Qt's own pools start and end is less.
    void roundsLeaveNothingBehind_data()
    {
        QTest::addColumn<int>("panes");
        QTest::addColumn<int>("rounds");
        QTest::newRow("sixteen panes") << 16 << 4;
        QTest::newRow("one pane, main stream") << 1 << 4;
    }

    void roundsLeaveNothingBehind()
    {
        QFETCH(int, panes);
        QFETCH(int, rounds);
        LiveSoak soak(*m_host);
        QVERIFY(soak.playAndClose(panes));
        QVERIFY(soak.changePage());
        const LiveSoak::Figures warm = soak.settle();
        QCOMPARE(warm.stubs.total(), 0);
        for (int round = 0; round < rounds; ++round) {
            QVERIFY2(soak.playAndClose(panes), "every pane shows a picture before it is closed");
            for (int change = 0; change < 3; ++change)
                QVERIFY(soak.changePage());
        }
        const LiveSoak::Figures end = soak.settle();
        QCOMPARE(end.stubs.total(), 0);
        QVERIFY2(end.process.threads - warm.process.threads < rounds,
                 qPrintable(QStringLiteral("threads %1 -> %2").arg(warm.process.threads).arg(end.process.threads)));
        QVERIFY2(end.process.files - warm.process.files < rounds,
                 qPrintable(QStringLiteral("open files %1 -> %2").arg(warm.process.files).arg(end.process.files)));
    }
};

QTEST_MAIN(TestSoak)
#include "tst_soak.moc"
