// The armory's screens: opening the rifle list (scene 7) and the showroom (scene 8) as the
// between-scenes loader hands over to them, drawing a frame of the showroom with its six rifles,
// and drawing the nine rifles' pictures from their models. Measure on two cores as CI has them,
// with the software rasteriser's threads to match:
// `LP_NUM_THREADS=2 taskset -c 0,1 build/release/bench/farshot_bench --benchmark_filter=Armory`.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "content/rifle_picture.h"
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

/// A game with an offscreen window of 1280x720, on the between-scenes loader.
struct Offscreen {
    std::unique_ptr<test::TestGame> game = std::make_unique<test::TestGame>();
    std::unique_ptr<fs::Interface> screen = std::make_unique<fs::Interface>();
    std::unique_ptr<fs::Window> window;

    bool Open() {
        ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
        fs::WindowDef def;
        def.offscreen = true;
        window = fs::Window::Open(def, *screen, game->console());
        if (!window) return false;
        game->engine().SetRenderer(&window->renderer());
        game->engine().SetInterface(screen.get());
        screen->SetScreenSize(window->drawableSize());
        game->prefs().Set(keys::ingamesniper, 1);
        RegisterGameScenes(game->engine().scenes());
        BuildServiceObjects(game->engine().scenes().kept());
        game->engine().scenes().LoadFirst(scenes::LoadingBetweenScenes);
        game->Frames(2);
        window->Present();
        return true;
    }
    void Frame() {
        game->Frames(1);
        window->Present();  // waits for the picture, as a real frame does
    }
    ~Offscreen() {
        game->engine().Shutdown();
        window.reset();
        game.reset();
    }
};

/// The loader's timed frame switches to the scene, builds it, starts it and draws it. The shared
/// interface pictures and the rifle pictures are made by then (the latter once per run, on the
/// first visit: see BM_ArmoryRiflePictures).
void BM_ArmoryOpenScene(benchmark::State& state) {
    ui::SharedSprites();
    ui::SharedSounds();
    for (int n = 1; n <= 9; ++n) content::RiflePicture(n);
    const int scene = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto o = std::make_unique<Offscreen>();
        if (!o->Open()) {
            state.SkipWithError("offscreen OpenGL is not available");
            break;
        }
        o->game->engine().scenes().Load(scene);
        state.ResumeTiming();
        o->Frame();
        state.PauseTiming();
        if (o->game->engine().scenes().activeNumber() != scene) state.SkipWithError("the scene did not open");
        o.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ArmoryOpenScene)->Arg(scenes::WeaponList)->Arg(scenes::Showroom)->Unit(benchmark::kMillisecond)->Iterations(10);

/// A frame at 1280x720 of the showroom (the room, the rifle on the stand, the six on the shelf and
/// its panels) or of the rifle list (the argument is the scene).
void BM_ArmoryShowroomFrame(benchmark::State& state) {
    Offscreen o;
    if (!o.Open()) {
        state.SkipWithError("offscreen OpenGL is not available");
        return;
    }
    o.game->engine().display().qualityLevel = 2;
    o.game->engine().scenes().Load(static_cast<int>(state.range(0)));
    for (int i = 0; i < 10; ++i) o.Frame();
    for (auto _ : state) o.Frame();
    state.counters["objects"] = static_cast<double>(o.window->renderer().lastFrame().objects.size());
}
BENCHMARK(BM_ArmoryShowroomFrame)->Arg(scenes::Showroom)->Arg(scenes::WeaponList)->Unit(benchmark::kMillisecond)->MinTime(2);

/// The nine buy-panel pictures drawn from the models on the processor (done once per run).
void BM_ArmoryRiflePictures(benchmark::State& state) {
    int size = 0;
    for (auto _ : state) {
        // A size of its own each time, so none comes from the run's store of pictures.
        size = (size + 1) % 64;
        for (int n = 1; n <= 9; ++n) benchmark::DoNotOptimize(content::RiflePicture(n, 384 + size, 144));
    }
}
BENCHMARK(BM_ArmoryRiflePictures)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
