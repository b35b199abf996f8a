/*
 * Checks two items that draw through the scene graph in a real OpenGL window. FpsItem reports a
 * rate only after the window has rendered for a while, and OpenGLItem draws again when its t
 * property changes. initTestCase must choose OpenGL before any window exists and register the QML
 * types, so that "import Norvale 1.0" resolves.
 */
#include "component/FpsItem.h"
#include "component/OpenGLItem.h"
#include "helper/Application.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickView>
#include <QSignalSpy>
#include <QtTest>

// Items that draw through the scene graph: they need a real (Xvfb) OpenGL window.
class TestRenderItems : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
        Application::registerQmlTypes();
    }

    void fpsCountsRenderedFrames()
    {
        QQuickView view;
        view.resize(200, 200);
        auto *fps = new FpsItem(view.contentItem());
        QCOMPARE(fps->fps(), 0);
        // Keep the window busy rendering.
        auto *spinner = new OpenGLItem(view.contentItem());
        spinner->setSize({100, 100});
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        // The rate is still zero right after exposure, so it does not change per frame but on
        // sampling.
        QCOMPARE(fps->fps(), 0);
        QSignalSpy sampled(fps, &FpsItem::fpsChanged);
        QTRY_VERIFY_WITH_TIMEOUT(sampled.count() >= 2, 10000);
        QVERIFY(fps->fps() > 0);
    }

    void openGLPatternFollowsT()
    {
        QQuickView view;
        QQmlComponent component(view.engine());
        component.setData("import Norvale 1.0\nOpenGLItem { width: 240; height: 240; t: -0.2 }", QUrl());
        auto *item = qobject_cast<OpenGLItem *>(component.create());
        QVERIFY2(item, qPrintable(component.errorString()));
        item->setParentItem(view.contentItem());
        view.resize(240, 240);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));

        QImage first;
        // The comma expression grabs the window again on every retry until the centre shows some
        // blue.
        QTRY_VERIFY_WITH_TIMEOUT((first = view.grabWindow(), first.pixelColor(120, 120).blue() > 0), 10000);
        QSignalSpy tChanged(item, &OpenGLItem::tChanged);
        item->setT(0.6);
        // Setting the same value a second time must not signal.
        item->setT(0.6);
        QCOMPARE(tChanged.count(), 1);
        QImage second;
        QTRY_VERIFY_WITH_TIMEOUT((second = view.grabWindow(), second != first), 10000);
        // Red and green follow the position, so the corners differ whatever t is.
        QVERIFY(second.pixelColor(230, 120).red() > second.pixelColor(10, 120).red());
    }
};

QTEST_MAIN(TestRenderItems)
#include "tst_renderitems.moc"
