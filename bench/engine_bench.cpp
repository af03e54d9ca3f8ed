// The engine's frame and the store's commit, as the game uses them.

#include <benchmark/benchmark.h>

#include "platform/core/behaviour.h"
#include "tests/support/test_game.h"

namespace {

/// A behaviour with all three kinds of work: per frame, per fixed step, and a waiting routine.
class Busy : public fs::Behaviour {
public:
    void Start() override { StartRoutine(Patrol()); }
    void Update() override { object().SetLocalPosition(object().localPosition() + fs::Vec3(0, 0, time().deltaTime())); }
    void FixedUpdate() override { ++steps; }
    fs::Routine Patrol() {
        for (;;) {
            co_await fs::Wait(0.5 + (steps % 7) * 0.1);
            ++laps;
        }
    }
    int steps = 0;
    int laps = 0;
};

void BM_FrameOf1000Behaviours(benchmark::State& state) {
    test::TestGame game;
    game.Open(1, [](fs::Scene& s) {
        for (int i = 0; i < 1000; ++i) s.Create("npc" + std::to_string(i)).Add<Busy>();
    });
    game.Frames(5);
    for (auto _ : state) game.Frames(1);
}
BENCHMARK(BM_FrameOf1000Behaviours)->Unit(benchmark::kMicrosecond);

void BM_StoreCommitOf50Keys(benchmark::State& state) {
    test::TestGame game;
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        for (int k = 0; k < 50; ++k) game.prefs().SetInt("key" + std::to_string(k), frame);
        game.prefs().CommitFrame();
        // Keep the writer from falling behind without timing the wait.
        if (frame % 64 == 0) {
            state.PauseTiming();
            game.prefs().Flush();
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_StoreCommitOf50Keys)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
