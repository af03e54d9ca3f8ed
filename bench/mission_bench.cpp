// The mission scene: how long it takes to open, and one frame of a mission in play.

#include <benchmark/benchmark.h>

#include "platform/anim/animation.h"
#include "platform/physics/physics.h"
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

/// One frame of a mission in play: everyone in it out and moving, nobody shot, no outcome yet. The
/// scene is opened again (outside the timing) before the mission could end, so every frame timed
/// is a frame of play, never one behind a result panel.
void BM_MissionFrame(benchmark::State& state) {
    const int mission = static_cast<int>(state.range(0));
    // Mission 30: the boss's car has dropped him (11 s) and he runs for it; the guards shoot, the
    // street flees. He gets away at 26.8 s.
    const double from = mission == 30 ? 11.2 : 16;
    constexpr int Window = 300;  // frames, 7.5 s of play
    test::TestGame game;
    RegisterGameScenes(game.engine().scenes());
    game.prefs().Set(keys::currentmission, mission);
    auto open = [&] {
        game.engine().scenes().LoadFirst(scenes::Mission);
        game.Seconds(from);
    };
    open();
    int frames = 0;
    size_t people = 0;
    for (auto _ : state) {
        game.Frames(1);
        if (++frames % Window == 0) {
            state.PauseTiming();
            std::vector<fs::Animation*> moving;
            game.scene().FindAllOfType(moving);
            people = 0;
            for (fs::Animation* a : moving) people += a->object().activeInHierarchy() ? 1 : 0;
            open();
            state.ResumeTiming();
        }
    }
    state.counters["people"] = static_cast<double>(people);
    state.counters["colliders"] = game.scene().System<fs::Physics>().colliderCount();  // animated, shown, at a window's end
}
BENCHMARK(BM_MissionFrame)->Arg(3)->Arg(30)->Unit(benchmark::kMicrosecond);

}  // namespace
