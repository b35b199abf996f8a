#pragma once

#include "ProgramDriver.h"

#include <QImage>
#include <QList>
#include <QRect>
#include <QSize>
#include <QString>

// A user's way through the real program's live page, clicked at the places where the
// main window's documents put things: log in, open the live page, play the panes of the
// wall, see them move, and leave through the exit dialog.
namespace LiveJourney {

// Keys sent before the scene takes input are lost, so the whole entry is repeated until
// the main window opens.
void logIn(const QString &account, const QString &password);

// The middle half of each pane of a wall of `columns` by `columns` panes, in screen
// coordinates, for a main window at `window`.
QList<QRect> paneCentres(const QRect &window, int columns);

// Presses "播放当前页" on the live page until every pane shows a picture; false when they
// never did.
bool playPage(const QString &window, const QRect &geometry, int columns);

// Nearly every pixel dark: no picture.
bool isBlack(const QImage &shot, const QRect &area);
// Moving pictures change a good part of the area between two screenshots.
bool differs(const QImage &first, const QImage &second, const QRect &area);
bool showPictures(const QImage &shot, const QList<QRect> &panes);
// Every pane shows a picture that changes within `ms`.
bool picturesMove(const QList<QRect> &panes, int ms);

// The close button, then "退出" in the exit dialog, until the program has ended.
void exitProgram(const QString &window, const QRect &geometry, QProcess &program);

// The whole way for the driver's program, once it started: log in as "admin", play the
// live page's wall of `columns` by `columns` panes, see every pane move, and leave; the
// program must end normally with 0. Verifies as a test does (QTest::currentTestFailed).
void playLivePageAndExit(ProgramDriver &driver, int columns);

} // namespace LiveJourney
