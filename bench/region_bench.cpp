// A region level's scene: how long it takes to open (the train yard's, the ship's, the destroyed
// city's), and one frame of the busiest levels in play: the train yard's, and the destroyed city's herd.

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

/// The destroyed city's scene: its ruins (most of them solid by their triangles), the bake of its
/// streets, the herd level's ten undead on their agents.
void BM_OpenCityLevelScene(benchmark::State& state) {
    test::TestGame game;
    RegisterGameScenes(game.engine().scenes());
    OpenLevel(game, 5, region::DestroyedCity);
    for (auto _ : state) {
        OpenLevel(game, 5, region::DestroyedCity);
        benchmark::DoNotOptimize(game.engine().scenes().active().objects().size());
    }
}
BENCHMARK(BM_OpenCityLevelScene)->Unit(benchmark::kMillisecond)->Iterations(5);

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

/// One frame of the destroyed city's herd (level 5): ten undead shambling on their agents, finding
/// their way round the wrecks every half second, nobody shot. Opened again before they get to the
/// player's door.
void BM_CityHerdFrame(benchmark::State& state) {
    constexpr double From = 8;
    constexpr int Window = 400;
    test::TestGame game;
    RegisterGameScenes(game.engine().scenes());
    auto open = [&] {
        OpenLevel(game, 5, region::DestroyedCity);
        game.Seconds(From);
    };
    open();
    int frames = 0;
    for (auto _ : state) {
        game.Frames(1);
        if (++frames % Window == 0) {
            state.PauseTiming();
            open();
            state.ResumeTiming();
        }
    }
    std::vector<fs::Animation*> animated;
    game.scene().FindAllOfType(animated);
    size_t walking = 0;
    for (fs::Animation* a : animated) walking += a->object().activeInHierarchy() ? 1 : 0;
    state.counters["animated"] = static_cast<double>(walking);
    state.counters["colliders"] = game.scene().System<fs::Physics>().colliderCount();
}
BENCHMARK(BM_CityHerdFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
