#include <QtTest>
class TestDahuaSdk : public QObject { Q_OBJECT };
QTEST_GUILESS_MAIN(TestDahuaSdk)
#include "tst_sdk_dahua.moc"
