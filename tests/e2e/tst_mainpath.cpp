#include "ProgramDriver.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// Where the main window's documents put what this test presses, from the window's own
// corner: the layout of MainWindow, FluNavigationView, FluAppBar, ContentPage, T_Live and
// LiveWall, with the navigation pane open (a window at least 1000 wide).
namespace MainLayout {
// Header 40 and margin 4, "首页" (40 high), a separator (2 x 10 + 1), then "实时视频".
constexpr QPoint liveItem(84, 40 + 4 + 40 + 21 + 20);
// Navigation pane (120 + 48), page padding 10, channel panel 320 and spacing 8.
constexpr int wallLeft = 168 + 10 + 320 + 8;
// Page title above the wall (an upper bound), and below it the bar: 45 high, over the
// page's padding 10 and the page area's margin 4.
constexpr int wallTop = 100;
constexpr int barHeight = 45;
constexpr int belowBar = 10 + 4;
constexpr int rightOfWall = 10 + 4;

// "播放当前页" is the bar's first button, 8 in from the wall and 4 below the bar's top.
QPoint playPageButton(const QSize &window)
{
    return {wallLeft + 8 + 20, window.height() - belowBar - barHeight + 4 + 16};
}

// The app bar's close button: the last of its 46 by 30 buttons.
QPoint closeButton(const QSize &window)
{
    return {window.width() - 23, 15};
}

// The middle half of each pane of a 2 x 2 wall, in screen coordinates.
QList<QRect> paneCentres(const QRect &window)
{
    const QRect wall(QPoint(window.x() + wallLeft, window.y() + wallTop),
                     QPoint(window.right() - rightOfWall, window.bottom() - belowBar - barHeight));
    QList<QRect> centres;
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 2; ++column) {
            const QRect pane(wall.x() + column * wall.width() / 2, wall.y() + row * wall.height() / 2,
                             wall.width() / 2, wall.height() / 2);
            centres.append(pane.adjusted(pane.width() / 4, pane.height() / 4, -pane.width() / 4, -pane.height() / 4));
        }
    }
    return centres;
}
} // namespace MainLayout

// Nearly every pixel dark: no picture.
bool isBlack(const QImage &shot, const QRect &area)
{
    long dark = 0;
    for (int y = area.top(); y <= area.bottom(); y += 2) {
        for (int x = area.left(); x <= area.right(); x += 2) {
            const QRgb pixel = shot.pixel(x, y);
            if (qRed(pixel) < 24 && qGreen(pixel) < 24 && qBlue(pixel) < 24)
                ++dark;
        }
    }
    const long sampled = long((area.width() + 1) / 2) * ((area.height() + 1) / 2);
    return dark * 100 > sampled * 95;
}

// Moving pictures change a good part of the area between two screenshots.
bool differs(const QImage &first, const QImage &second, const QRect &area)
{
    long changed = 0;
    for (int y = area.top(); y <= area.bottom(); y += 2) {
        for (int x = area.left(); x <= area.right(); x += 2) {
            if (first.pixel(x, y) != second.pixel(x, y))
                ++changed;
        }
    }
    const long sampled = long((area.width() + 1) / 2) * ((area.height() + 1) / 2);
    return changed * 10 > sampled;
}

bool every(const QList<QRect> &areas, const std::function<bool(const QRect &)> &holds)
{
    return std::all_of(areas.begin(), areas.end(), holds);
}

} // namespace

// The real program against norvale-sim, as a user meets it: log in, open the live page,
// play four panes, see them move, and leave through the exit dialog.
class TestMainPath : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<ProgramDriver> m_driver;

    // Keys sent before the scene takes input are lost, so the whole entry is repeated
    // until the main window opens.
    static void logIn()
    {
        for (int attempt = 0; attempt < 5; ++attempt) {
            const QString window = ProgramDriver::loginWindow();
            if (window.isEmpty())
                break;
            ProgramDriver::enterLogin(window, QStringLiteral("admin"), QStringLiteral("123456"), true);
            if (QTest::qWaitFor([] { return !ProgramDriver::mainWindow().isEmpty(); }, 10000))
                return;
        }
    }

    static bool panesShowPictures(const QList<QRect> &panes)
    {
        const QImage shot = ProgramDriver::screenshot();
        return !shot.isNull() && every(panes, [&](const QRect &pane) { return !isBlack(shot, pane); });
    }

    // A click the scene did not take yet is repeated, as the page and its panes come up.
    static void playFourPanes(const QString &window, const QRect &geometry)
    {
        const QList<QRect> panes = MainLayout::paneCentres(geometry);
        for (int attempt = 0; attempt < 5; ++attempt) {
            ProgramDriver::click(window, MainLayout::liveItem);
            ProgramDriver::click(window, MainLayout::playPageButton(geometry.size()));
            if (QTest::qWaitFor([&] { return panesShowPictures(panes); }, 20000))
                return;
        }
    }

private Q_SLOTS:
    void init()
    {
        QVERIFY2(!qEnvironmentVariableIsEmpty("DISPLAY"), "runs on the X server that scripts/test starts");
        m_dir = std::make_unique<QTemporaryDir>();
        m_driver = std::make_unique<ProgramDriver>(m_dir->path());
    }

    void cleanup() { m_driver.reset(); }

    void logInPlayFourPanesAndExit()
    {
        QVERIFY(m_driver->startSim());
        // A user who chose four panes the last time.
        QSettings(m_driver->settingsFile(), QSettings::IniFormat).setValue("videoSplitCount", 4);
        m_driver->startProgram();

        QTRY_VERIFY_WITH_TIMEOUT(!ProgramDriver::loginWindow().isEmpty(), 30000);
        logIn();
        QTRY_VERIFY_WITH_TIMEOUT(!ProgramDriver::mainWindow().isEmpty(), 30000);
        const QString window = ProgramDriver::mainWindow();
        const QRect geometry = ProgramDriver::geometry(window);
        QVERIFY2(geometry.width() >= 1000, "the navigation pane is open only in a wide window");

        playFourPanes(window, geometry);
        const QList<QRect> panes = MainLayout::paneCentres(geometry);
        const QImage first = ProgramDriver::screenshot();
        QVERIFY(every(panes, [&](const QRect &pane) { return !isBlack(first, pane); }));
        QTest::qWait(1000);
        QTRY_VERIFY_WITH_TIMEOUT(every(panes, [&](const QRect &pane) {
            const QImage second = ProgramDriver::screenshot();
            return !isBlack(second, pane) && differs(first, second, pane);
        }), 10000);

        // The close button opens the exit dialog; Shift+Tab from the dialog's own focus
        // lands on its last button, "退出".
        QProcess &program = m_driver->program();
        for (int attempt = 0; attempt < 5 && program.state() != QProcess::NotRunning; ++attempt) {
            ProgramDriver::click(window, MainLayout::closeButton(geometry.size()));
            ProgramDriver::keys(window, {"shift+Tab", "space"});
            program.waitForFinished(5000);
        }
        QCOMPARE(program.state(), QProcess::NotRunning);
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
        QCOMPARE(m_driver->loggedProcesses().size(), 1);
        QCOMPARE(m_driver->runningLoggedProcesses(), 0);
        QVERIFY(m_driver->stopSim());
    }
};

// Screenshots of the X screen are taken through Qt, which needs a GUI application.
QTEST_MAIN(TestMainPath)
#include "tst_mainpath.moc"
