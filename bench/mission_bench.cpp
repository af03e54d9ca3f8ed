// The mission scene: how long it takes to open, and one frame of a mission in play.

#include <benchmark/benchmark.h>

#include "platform/store/preference_store.h"
#include "scenes/scene_registry.h"
#include "state/keys.h"
#include "state/scenes.h"
#include "tests/support/test_game.h"

namespace {

void BM_OpenMissionScene(benchmark::State& state) {
    test::TestGame game;
    RegisterGameScenes(game.engine().scenes());
    game.prefs().Set(keys::currentmission, 3);
    game.engine().scenes().LoadFirst(scenes::Mission);  // the run's one-time work: sounds, sprites, meshes
    for (auto _ : state) {
        game.engine().scenes().LoadFirst(scenes::Mission);
        benchmark::DoNotOptimize(game.engine().scenes().active().objects().size());
    }
}
BENCHMARK(BM_OpenMissionScene)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_MissionFrame(benchmark::State& state) {
    test::TestGame game;
    RegisterGameScenes(game.engine().scenes());
    game.prefs().Set(keys::currentmission, static_cast<int>(state.range(0)));
    game.engine().scenes().LoadFirst(scenes::Mission);
    game.Seconds(16);  // past the intro: everyone walks, the physics and the animation run
    for (auto _ : state) game.Frames(1);
}
BENCHMARK(BM_MissionFrame)->Arg(3)->Arg(30)->Unit(benchmark::kMicrosecond);

}  // namespace
