#include "device/SessionEnding.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace Talvenix {

namespace {

// Standard locks, so that the thread sanitizer sees every hand-over.
struct Farewells
{
    std::mutex lock;
    std::condition_variable done;
    int running = 0;
};

// Never destroyed: a farewell still waiting on a silent recorder at exit may finish while
// the process's statics are being destroyed.
Farewells &farewells()
{
    static Farewells *state = new Farewells;
    return *state;
}

} // namespace

void SessionEnding::run(std::function<void()> farewell)
{
    Farewells &state = farewells();
    {
        std::lock_guard lock(state.lock);
        ++state.running;
    }
    // Detached: nobody waits for a farewell but the exit, and that only for a while.
    std::thread([farewell = std::move(farewell)]() mutable {
        farewell();
        // Whatever it held (a library's initialisation) goes before it counts as done.
        farewell = nullptr;
        Farewells &state = farewells();
        std::lock_guard lock(state.lock);
        --state.running;
        state.done.notify_all();
    }).detach();
}

bool SessionEnding::waitForAll(QDeadlineTimer deadline)
{
    Farewells &state = farewells();
    std::unique_lock lock(state.lock);
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(deadline.remainingTime());
    if (deadline.isForever()) {
        state.done.wait(lock, [&] { return state.running == 0; });
        return true;
    }
    return state.done.wait_until(lock, until, [&] { return state.running == 0; });
}

int SessionEnding::running()
{
    Farewells &state = farewells();
    std::lock_guard lock(state.lock);
    return state.running;
}

} // namespace Talvenix
