#pragma once

#include <QDeadlineTimer>

#include <functional>

namespace Talvenix {

// Logouts and the libraries' last clean-up wait on recorders (a silent one holds each for
// the library's whole wait), so they never run on the thread that lets a session go:
// each runs on a thread of its own. At exit the program waits for them a bounded time,
// so that recorders that answer see their sessions end and silent ones cannot hold it.
namespace SessionEnding {

// Runs `farewell` on a thread of its own; it may hold what must stay until it is done
// (a library's initialisation, for its clean-up after the logout).
void run(std::function<void()> farewell);
// Waits until every farewell has finished or the deadline has passed; true when all did.
bool waitForAll(QDeadlineTimer deadline);
// Farewells still running.
int running();

} // namespace SessionEnding

} // namespace Talvenix
