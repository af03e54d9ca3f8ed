// The way in: a cold start to the first boot frame drawn offscreen, and opening the main menu.

#include <benchmark/benchmark.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <memory>

#include "app/app.h"
#include "platform/store/preference_store.h"
#include "scenes/scene_registry.h"
#include "state/scenes.h"
#include "tests/support/test_game.h"

namespace {

using Clock = std::chrono::steady_clock;

/// A fresh process (forked before anything of the game was made) opens the offscreen window, the
/// store and the boot scene, and draws its first frame; it reports how long that took and leaves
/// without tidying up, as the player sees only the picture.
void BM_ColdStartToFirstBootFrame(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    test::TempDir dir;
    for (auto _ : state) {
        int pipeFds[2];
        if (pipe(pipeFds) != 0) {
            state.SkipWithError("no pipe");
            break;
        }
        const pid_t child = fork();
        if (child == 0) {
            close(pipeFds[0]);
            const auto start = Clock::now();
            Options options;
            options.offscreen = true;
            options.dataDir = dir.path();
            auto* app = new App(options);  // left to the process's end: only the first frame counts
            if (app->ok()) app->Step(1);
            const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
            const double answer = app->ok() ? seconds : -1;
            (void)!write(pipeFds[1], &answer, sizeof answer);
            _exit(0);
        }
        close(pipeFds[1]);
        double seconds = -1;
        (void)!read(pipeFds[0], &seconds, sizeof seconds);
        close(pipeFds[0]);
        waitpid(child, nullptr, 0);
        if (seconds < 0) {
            state.SkipWithError("the offscreen window did not open");
            break;
        }
        state.SetIterationTime(seconds);
    }
}
BENCHMARK(BM_ColdStartToFirstBootFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
