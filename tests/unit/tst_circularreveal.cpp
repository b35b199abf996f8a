/*
 * Builds, for each test, a 200 x 200 QML window where a CircularReveal lies over a red Rectangle,
 * then drives the reveal from C++. init() makes a new engine and window and cleanup() destroys
 * them, so no radius, visibility or spy carries over from one test to the next. The tests cover
 * the animation's timing and curve, the reveal being shown only while it runs, the direction the
 * radius moves for each darkToLight value, which side of the circle paint() clears, and two guard
 * cases: setting an unchanged radius, and start() with no target.
 */
#include "component/CircularReveal.h"
#include "helper/Application.h"

#include <QPainter>
#include <QPropertyAnimation>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QtTest>

#include <memory>

class TestCircularReveal : public QObject
{
    Q_OBJECT

private:
    // A red target covering a 200 x 200 window, with the reveal laid over it.
    void makeWindow()
    {
        // A new engine for each test, so types and components from an earlier test are not reused.
        m_engine = std::make_unique<QQmlEngine>();
        QQmlComponent component(m_engine.get());
        component.setData("import QtQuick\nimport Norvale 1.0\n"
                          "Window { width: 200; height: 200; visible: true; color: 'white'\n"
                          "  Rectangle { id: target; anchors.fill: parent; color: 'red' }\n"
                          "  CircularReveal { objectName: 'reveal'; anchors.fill: parent; target: target; z: 1 }\n"
                          "}\n",
                          QUrl());
        // qobject_cast yields null when creation fails or the root is not a window; QVERIFY2 then
        // prints the component's errors.
        m_window.reset(qobject_cast<QQuickWindow *>(component.create()));
        QVERIFY2(m_window, qPrintable(component.errorString()));
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        m_reveal = m_window->findChild<CircularReveal *>("reveal");
        QVERIFY(m_reveal);
    }

    // Finds the reveal's first QPropertyAnimation child; these tests need the reveal to own one.
    QPropertyAnimation *animation() const { return m_reveal->findChild<QPropertyAnimation *>(); }

    // Paints the reveal straight into an image, without the scene graph; the transparent fill
    // means alpha 0 marks a pixel the reveal cleared.
    QImage painted() const
    {
        QImage image(200, 200, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        m_reveal->paint(&painter);
        return image;
    }

    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QQuickWindow> m_window;
    CircularReveal *m_reveal = nullptr;

private Q_SLOTS:
    void initTestCase() { Application::registerQmlTypes(); }

    void init() { makeWindow(); }

    void cleanup()
    {
        // The window goes first, while the engine that created its QML objects still exists.
        m_window.reset();
        m_engine.reset();
    }

    void animatesToTheEndAndHides_data()
    {
        QTest::addColumn<bool>("darkToLight");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        // 500 is the radius passed to start() below: dark to light runs 500 to 0, light to dark
        // runs 0 to 500.
        QTest::newRow("dark to light shrinks the cleared circle") << true << 500 << 0;
        QTest::newRow("light to dark grows the kept circle") << false << 0 << 500;
    }

    void animatesToTheEndAndHides()
    {
        QFETCH(bool, darkToLight);
        QFETCH(int, from);
        QFETCH(int, to);
        QCOMPARE(animation()->duration(), 333);
        QCOMPARE(animation()->easingCurve().type(), QEasingCurve::OutCubic);
        QVERIFY(!m_reveal->isVisible());
        QList<int> radii;
        connect(m_reveal, &CircularReveal::radiusChanged, this, [&radii, this] { radii.append(m_reveal->radius()); });
        QSignalSpy shown(m_reveal, &CircularReveal::imageChanged);
        QSignalSpy finished(m_reveal, &CircularReveal::animationFinished);
        m_reveal->setDarkToLight(darkToLight);
        m_reveal->start(200, 200, QPoint(100, 100), 500);
        // imageChanged is taken as the sign that the reveal captured the target and is shown.
        QTRY_COMPARE_WITH_TIMEOUT(shown.count(), 1, 5000);
        QVERIFY(m_reveal->isVisible());
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 5000);
        QVERIFY(!m_reveal->isVisible());
        QVERIFY(!radii.isEmpty());
        QCOMPARE(radii.last(), to);
        // The first change may already be one step past the start value, so the check is only that
        // it lies nearer `from` than `to`.
        QVERIFY(std::abs(radii.first() - from) < std::abs(radii.first() - to));
        for (int i = 1; i < radii.size(); ++i)
            QVERIFY(darkToLight ? radii[i] <= radii[i - 1] : radii[i] >= radii[i - 1]);
    }

    void paintClearsTheRightSide_data()
    {
        QTest::addColumn<bool>("darkToLight");
        QTest::addColumn<bool>("centreCleared");
        QTest::newRow("dark to light clears inside the circle") << true << true;
        QTest::newRow("light to dark clears outside the circle") << false << false;
    }

    void paintClearsTheRightSide()
    {
        QFETCH(bool, darkToLight);
        QFETCH(bool, centreCleared);
        QSignalSpy shown(m_reveal, &CircularReveal::imageChanged);
        m_reveal->setDarkToLight(darkToLight);
        m_reveal->start(200, 200, QPoint(100, 100), 500);
        QTRY_COMPARE_WITH_TIMEOUT(shown.count(), 1, 5000);
        // Stopping the animation keeps it from overwriting the radius of 50 set next.
        animation()->stop();
        m_reveal->setRadius(50);
        const QImage image = painted();
        // The centre (100,100) is inside a radius of 50; the corner (5,5) is about 134 px from it,
        // so outside.
        const QColor centre = image.pixelColor(100, 100);
        const QColor corner = image.pixelColor(5, 5);
        QCOMPARE(centre.alpha() == 0, centreCleared);
        QCOMPARE(corner.alpha() == 0, !centreCleared);
        const QColor kept = centreCleared ? corner : centre;
        QCOMPARE(kept.red(), 255);
        QCOMPARE(kept.green(), 0);
        // y = 55 is 45 px from the centre and y = 45 is 55 px, which places the circle's edge at
        // 50 to within 5 px.
        QCOMPARE(image.pixelColor(100, 100 - 45).alpha() == 0, centreCleared);
        QCOMPARE(image.pixelColor(100, 100 - 55).alpha() == 0, !centreCleared);
    }

    void sameRadiusEmitsNothing()
    {
        // Set before the spy exists, so the spy counts only the repeat and the change to 43.
        m_reveal->setRadius(42);
        QSignalSpy changed(m_reveal, &CircularReveal::radiusChanged);
        m_reveal->setRadius(42);
        QCOMPARE(changed.count(), 0);
        m_reveal->setRadius(43);
        QCOMPARE(changed.count(), 1);
    }

    void startWithoutTargetDoesNothing()
    {
        m_reveal->setTarget(nullptr);
        QSignalSpy shown(m_reveal, &CircularReveal::imageChanged);
        // The warning is expected: it is not printed, and the test fails if it never comes.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("without a target"));
        m_reveal->start(200, 200, QPoint(100, 100), 500);
        QCOMPARE(shown.count(), 0);
        QVERIFY(!m_reveal->isVisible());
    }
};

QTEST_MAIN(TestCircularReveal)
#include "tst_circularreveal.moc"
