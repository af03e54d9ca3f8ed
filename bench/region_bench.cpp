// A region level's scene: how long it takes to open (the train yard's, the ship's), and one frame
// of the busiest train-yard level in play.

#include <benchmark/benchmark.h>

#include "campaign/region_catalogue.h"
#include "platform/anim/animation.h"
#include "platform/physics/physics.h"
#include "platform/store/preference_store.h"
#include "scenes/scene_registry.h"
#include "state/keys.h"
#include "state/scenes.h"
#include "tests/support/test_game.h"

namespace {

void OpenLevel(test::TestGame& game, int level, int region = region::TrainYard) {
    game.prefs().Set(keys::selectedregion, region);
    game.prefs().Set(keys::levelnumber, level);
    game.engine().scenes().LoadFirst(scenes::RegionLevel);
}

void BM_OpenRegionLevelScene(benchmark::State& state) {
    test::TestGame game;
    RegisterGameScenes(game.engine().scenes());
    OpenLevel(game, 3);  // the run's one-time work: sounds, sprites, meshes
    for (auto _ : state) {
        OpenLevel(game, 3);
        benchmark::DoNotOptimize(game.engine().scenes().active().objects().size());
    }
}
BENCHMARK(BM_OpenRegionLevelScene)->Unit(benchmark::kMillisecond)->Iterations(5);

/// The ship's level 7: the harbour, the ship with its hundred containers, the crane and its load.
void BM_OpenShipLevelScene(benchmark::State& state) {
    test::TestGame game;
    RegisterGameScenes(game.engine().scenes());
    OpenLevel(game, 7, region::Ship);
    for (auto _ : state) {
        OpenLevel(game, 7, region::Ship);
        benchmark::DoNotOptimize(game.engine().scenes().active().objects().size());
    }
    state.counters["colliders"] = game.scene().System<fs::Physics>().colliderCount();
}
BENCHMARK(BM_OpenShipLevelScene)->Unit(benchmark::kMillisecond)->Iterations(5);

/// One frame of a level in play, nobody shot, no outcome yet; the scene is opened again (outside
/// the timing) before the level could end. Level 3 is the busiest: the thugs shoot in the square,
/// the people run, the wanderers walk the navigation mesh. Level 8 flies three drones.
void BM_RegionLevelFrame(benchmark::State& state) {
    const int level = static_cast<int>(state.range(0));
    constexpr double From = 10;   // the intro has flown, the level is under way
    constexpr int Window = 400;   // frames, 10 s of play
    test::TestGame game;
    RegisterGameScenes(game.engine().scenes());
    auto open = [&] {
        OpenLevel(game, level);
        game.Seconds(From);
    };
    open();
    int frames = 0;
    size_t moving = 0;
    for (auto _ : state) {
        game.Frames(1);
        if (++frames % Window == 0) {
            state.PauseTiming();
            std::vector<fs::Animation*> animated;
            game.scene().FindAllOfType(animated);
            moving = 0;
            for (fs::Animation* a : animated) moving += a->object().activeInHierarchy() ? 1 : 0;
            open();
            state.ResumeTiming();
        }
    }
    state.counters["people"] = static_cast<double>(moving);
    state.counters["colliders"] = game.scene().System<fs::Physics>().colliderCount();
}
BENCHMARK(BM_RegionLevelFrame)->Arg(3)->Arg(8)->Arg(15)->Unit(benchmark::kMicrosecond);

}  // namespace
