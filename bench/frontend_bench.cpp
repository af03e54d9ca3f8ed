// The way in: a cold start to the first boot frame drawn offscreen, and opening the main menu.

#include <benchmark/benchmark.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <memory>

#include "app/app.h"
#include "platform/core/engine.h"
#include "platform/store/preference_store.h"
#include "platform/ui/interface.h"
#include "platform/window/window.h"
#include "scenes/scene_registry.h"
#include "scenes/ui_builder.h"
#include "state/keys.h"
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

/// The boot screen hands over to the main menu, as at 11 seconds of a launch: a fresh offscreen
/// window shows two boot frames, then the timed frame switches to the menu, builds it, starts it
/// and draws it. The shared pictures and sounds are ready by then (they are made while the boot
/// screen shows). The argument is 1 for a returning player, 0 for the first start with the gift.
void BM_OpenMainMenu(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    ui::SharedSprites();
    ui::SharedSounds();
    for (auto _ : state) {
        state.PauseTiming();
        auto game = std::make_unique<test::TestGame>();
        auto screen = std::make_unique<fs::Interface>();
        fs::WindowDef def;
        def.offscreen = true;
        auto window = fs::Window::Open(def, *screen, game->console());
        if (!window) {
            state.SkipWithError("offscreen OpenGL is not available");
            break;
        }
        game->engine().SetRenderer(&window->renderer());
        game->engine().SetInterface(screen.get());
        game->prefs().Set(keys::init, static_cast<int>(state.range(0)));
        RegisterGameScenes(game->engine().scenes());
        game->engine().scenes().LoadFirst(scenes::Boot);
        game->Frames(2);
        window->Present();
        game->engine().scenes().Load(scenes::MainMenu);
        state.ResumeTiming();
        game->Frames(1);
        window->Present();
        state.PauseTiming();
        if (game->engine().scenes().activeNumber() != scenes::MainMenu) state.SkipWithError("the menu did not open");
        game->engine().Shutdown();
        window.reset();
        game.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenMainMenu)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
