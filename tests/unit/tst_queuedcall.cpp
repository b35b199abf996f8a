#include "thread/QueuedCall.h"

#include <QThread>
#include <QtTest>

#include <memory>
#include <thread>

// A receiver with a signal, as channels have.
class Announcer : public QObject
{
    Q_OBJECT
Q_SIGNALS:
    void said(bool loud, QString text);
};

class TestQueuedCall : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // What the posting thread wrote before posting, with no lock of ours, is what the
    // call sees on the receiver's thread (the thread sanitizer build checks the same).
    void runsOnTheReceiversThreadAfterThePostersWrites_data()
    {
        QTest::addColumn<int>("calls");
        QTest::newRow("one") << 1;
        QTest::newRow("many") << 200;
    }

    void runsOnTheReceiversThreadAfterThePostersWrites()
    {
        QFETCH(int, calls);
        QObject receiver;
        QList<QString> seen;
        QList<QThread *> threads;
        std::thread poster([&] {
            for (int i = 0; i < calls; ++i) {
                auto text = std::make_shared<QString>(QString::number(i));
                text->append(QStringLiteral(" posted"));
                QueuedCall::post(&receiver, [&, text] {
                    seen << *text;
                    threads << QThread::currentThread();
                });
            }
        });
        poster.join();
        QTRY_COMPARE(seen.size(), calls);
        QCOMPARE(seen.first(), QStringLiteral("0 posted"));
        QCOMPARE(seen.last(), QStringLiteral("%1 posted").arg(calls - 1));
        QCOMPARE(threads.count(receiver.thread()), calls);
    }

    // A receiver that goes first takes its calls along, unrun, and frees what they hold.
    void droppedWithItsReceiver()
    {
        auto held = std::make_shared<int>(7);
        bool ran = false;
        auto receiver = std::make_unique<QObject>();
        std::thread poster([&, copy = held] { QueuedCall::post(receiver.get(), [&ran, copy] { ran = *copy == 7; }); });
        poster.join();
        QCOMPARE(held.use_count(), 2L);
        receiver.reset();
        QCOMPARE(held.use_count(), 1L);
        QCoreApplication::processEvents();
        QVERIFY(!ran);
    }

    void emitsOnTheSendersThread()
    {
        Announcer announcer;
        QSignalSpy spy(&announcer, &Announcer::said);
        QThread *emittedOn = nullptr;
        connect(&announcer, &Announcer::said, &announcer, [&] { emittedOn = QThread::currentThread(); },
                Qt::DirectConnection);
        std::thread poster([&] { QueuedCall::emitSignal(&announcer, &Announcer::said, true, QStringLiteral("up")); });
        poster.join();
        QTRY_COMPARE(spy.size(), 1);
        QCOMPARE(spy.first(), QVariantList({true, QStringLiteral("up")}));
        QCOMPARE(emittedOn, announcer.thread());
    }
};

QTEST_GUILESS_MAIN(TestQueuedCall)
#include "tst_queuedcall.moc"
