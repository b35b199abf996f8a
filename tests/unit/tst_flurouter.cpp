#include "helper/Application.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// The event loop's result is the program's exit code (and 931 its restart), so the router's
// first exit code must survive every later exit call.
class TestFluRouter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QFile window(m_dir.filePath("ExitingWindow.qml"));
        QVERIFY(window.open(QIODevice::WriteOnly));
        // As the main window: its destruction ends the program with the default code.
        window.write("import FluentUI\n"
                     "FluWindow { width: 100; height: 100; Component.onDestruction: FluRouter.exit() }\n");
    }

    void exitCode_data()
    {
        QTest::addColumn<QString>("calls");
        QTest::addColumn<int>("expected");
        QTest::newRow("one call") << "FluRouter.exit(5)" << 5;
        QTest::newRow("default code") << "FluRouter.exit()" << 0;
        QTest::newRow("a later call is ignored") << "FluRouter.exit(931); FluRouter.exit(0)" << 931;
        QTest::newRow("a closing window cannot undo a restart")
            << "FluRouter.navigate('/main'); FluRouter.exit(931)" << 931;
    }

    void exitCode()
    {
        QFETCH(QString, calls);
        QFETCH(int, expected);
        auto engine = std::make_unique<QQmlEngine>();
        Application::addImportPaths(engine.get());
        QQmlComponent launcher(engine.get());
        const QString route = QUrl::fromLocalFile(m_dir.filePath("ExitingWindow.qml")).toString();
        launcher.setData(QStringLiteral("import QtQml\nimport FluentUI\n"
                                        "FluLauncher { Component.onCompleted: {"
                                        " FluRouter.routes = { '/main': '%1' };"
                                        " Qt.callLater(() => { %2 }) } }\n")
                             .arg(route, calls)
                             .toUtf8(),
                         QUrl());
        std::unique_ptr<QObject> root(launcher.create());
        QVERIFY2(root, qPrintable(launcher.errorString()));
        QCOMPARE(QCoreApplication::exec(), expected);
        // The routed windows go now; their destruction handlers call exit again.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        root.reset();
        engine.reset();
    }

private:
    QTemporaryDir m_dir;
};

QTEST_MAIN(TestFluRouter)
#include "tst_flurouter.moc"
