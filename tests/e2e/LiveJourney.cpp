#include "LiveJourney.h"

#include <QtTest>

#include <algorithm>

namespace LiveJourney {

namespace {

// The layout of MainWindow, FluNavigationView, FluAppBar, ContentPage, T_Live and
// LiveWall, with the navigation pane open (a window at least 1000 wide), from the
// window's own corner.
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

// Share of the sampled pixels (every second one in both directions) that hold.
template<typename Holds>
bool share(const QRect &area, long percent, Holds holds)
{
    long count = 0;
    for (int y = area.top(); y <= area.bottom(); y += 2) {
        for (int x = area.left(); x <= area.right(); x += 2) {
            if (holds(x, y))
                ++count;
        }
    }
    const long sampled = long((area.width() + 1) / 2) * ((area.height() + 1) / 2);
    return count * 100 > sampled * percent;
}

} // namespace

void logIn(const QString &account, const QString &password)
{
    for (int attempt = 0; attempt < 5; ++attempt) {
        const QString window = ProgramDriver::loginWindow();
        if (window.isEmpty())
            break;
        ProgramDriver::enterLogin(window, account, password, true);
        if (QTest::qWaitFor([] { return !ProgramDriver::mainWindow().isEmpty(); }, 10000))
            return;
    }
}

QList<QRect> paneCentres(const QRect &window, int columns)
{
    const QRect wall(QPoint(window.x() + wallLeft, window.y() + wallTop),
                     QPoint(window.right() - rightOfWall, window.bottom() - belowBar - barHeight));
    QList<QRect> centres;
    for (int row = 0; row < columns; ++row) {
        for (int column = 0; column < columns; ++column) {
            const QRect pane(wall.x() + column * wall.width() / columns, wall.y() + row * wall.height() / columns,
                             wall.width() / columns, wall.height() / columns);
            centres.append(pane.adjusted(pane.width() / 4, pane.height() / 4, -pane.width() / 4, -pane.height() / 4));
        }
    }
    return centres;
}

bool isBlack(const QImage &shot, const QRect &area)
{
    return share(area, 95, [&](int x, int y) {
        const QRgb pixel = shot.pixel(x, y);
        return qRed(pixel) < 24 && qGreen(pixel) < 24 && qBlue(pixel) < 24;
    });
}

bool differs(const QImage &first, const QImage &second, const QRect &area)
{
    return share(area, 10, [&](int x, int y) { return first.pixel(x, y) != second.pixel(x, y); });
}

bool showPictures(const QImage &shot, const QList<QRect> &panes)
{
    return !shot.isNull()
           && std::all_of(panes.begin(), panes.end(), [&](const QRect &pane) { return !isBlack(shot, pane); });
}

// A click the scene did not take yet is repeated, as the page and its panes come up.
bool playPage(const QString &window, const QRect &geometry, int columns)
{
    const QList<QRect> panes = paneCentres(geometry, columns);
    for (int attempt = 0; attempt < 5; ++attempt) {
        ProgramDriver::click(window, liveItem);
        ProgramDriver::click(window, playPageButton(geometry.size()));
        if (QTest::qWaitFor([&] { return showPictures(ProgramDriver::screenshot(), panes); }, 20000))
            return true;
    }
    return false;
}

bool picturesMove(const QList<QRect> &panes, int ms)
{
    const QImage first = ProgramDriver::screenshot();
    if (!showPictures(first, panes))
        return false;
    QTest::qWait(1000);
    return QTest::qWaitFor([&] {
        const QImage second = ProgramDriver::screenshot();
        return std::all_of(panes.begin(), panes.end(), [&](const QRect &pane) {
            return !isBlack(second, pane) && differs(first, second, pane);
        });
    }, ms);
}

// Shift+Tab from the dialog's own focus lands on its last button, "退出".
void exitProgram(const QString &window, const QRect &geometry, QProcess &program)
{
    for (int attempt = 0; attempt < 5 && program.state() != QProcess::NotRunning; ++attempt) {
        ProgramDriver::click(window, closeButton(geometry.size()));
        ProgramDriver::keys(window, {"shift+Tab", "space"});
        program.waitForFinished(5000);
    }
}

void playLivePageAndExit(ProgramDriver &driver, int columns)
{
    QTRY_VERIFY_WITH_TIMEOUT(!ProgramDriver::loginWindow().isEmpty(), 30000);
    logIn(QStringLiteral("admin"), QStringLiteral("123456"));
    QTRY_VERIFY_WITH_TIMEOUT(!ProgramDriver::mainWindow().isEmpty(), 30000);
    const QString window = ProgramDriver::mainWindow();
    const QRect geometry = ProgramDriver::geometry(window);
    QVERIFY2(geometry.width() >= 1000, "the navigation pane is open only in a wide window");

    QVERIFY(playPage(window, geometry, columns));
    QVERIFY(picturesMove(paneCentres(geometry, columns), 10000));

    QProcess &program = driver.program();
    exitProgram(window, geometry, program);
    QCOMPARE(program.state(), QProcess::NotRunning);
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    QCOMPARE(driver.loggedProcesses().size(), 1);
}

} // namespace LiveJourney
