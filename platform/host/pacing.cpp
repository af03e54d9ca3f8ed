#include "platform/host/pacing.h"

#include <algorithm>
#include <thread>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace fs {

#ifdef __EMSCRIPTEN__

void SleepUntil(std::chrono::steady_clock::time_point due) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(due - std::chrono::steady_clock::now());
    // The page's turn: the game's stack is set aside and taken up again when the time is up.
    emscripten_sleep(static_cast<unsigned>(std::max<int64_t>(0, left.count())));
}

void LetHostRun() {
    using Clock = std::chrono::steady_clock;
    static Clock::time_point last = Clock::now();
    const auto now = Clock::now();
    if (now - last < std::chrono::milliseconds(50)) return;
    emscripten_sleep(0);
    last = Clock::now();
}

#else

void SleepUntil(std::chrono::steady_clock::time_point due) {
    if (std::chrono::steady_clock::now() < due) std::this_thread::sleep_until(due);
}

void LetHostRun() {}

#endif

}  // namespace fs
