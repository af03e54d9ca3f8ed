// The rendered mission: one whole frame of mission 30 in play (the boss out of his car, his
// guards shooting, the street running), drawn offscreen at 1280x720 through OpenGL, with the
// game's own interface over it, unscoped and through the scope.
//
// Run on the two cores the targets have, with llvmpipe kept to them:
//   taskset -c 0,1 env LP_NUM_THREADS=2 build/release/bench/farshot_bench --benchmark_filter=Rendered

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <sstream>
#include <ctime>
#include <vector>

#include "app/app.h"
#include "app/script.h"
#include "app/script_view.h"
#include "platform/core/scene_manager.h"
#include "state/scenes.h"
#include "tests/support/test_game.h"

namespace {

/// CPU time of every thread of the process (the rasteriser's too), seconds.
double ProcessCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

double Percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<size_t>(p * static_cast<double>(v.size())))];
}

/// The argument is 1 through the scope (6 X on the boss), 0 from the hip. Each iteration is one
/// frame: the game's step, the picture and the interface, waited for. Counters: the median and the
/// 99th percentile of the frames, in milliseconds, and the CPU time a frame takes on all threads
/// (steadier than the wall time on a busy machine).
void BM_RenderedMission30Frame(benchmark::State& state) {
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    const bool scoped = state.range(0) == 1;
    test::TempDir dir;
    Options options;
    options.offscreen = true;
    options.scene = scenes::Mission;
    options.mission = 30;
    options.dataDir = dir.path();
    App app(options);
    if (!app.ok()) {
        state.SkipWithError("offscreen OpenGL is not available");
        return;
    }
    std::ostringstream out;
    Script script(app, out);
    AddViewCommands(script, app);
    // The boss's car drops him at 11 s and he runs for it; he is gone at 26.8 s. A window of play
    // is 7.5 s from 11.2 s; then the scene opens again, outside the timing.
    const std::string way = scoped ? "wait 0.2\npress SkipMissionDialog\nwait 10.4\nslider zoomer 16\nwait 0.6\naim boss body\n"
                                   : "wait 0.2\npress SkipMissionDialog\nwait 11\n";
    auto open = [&] {
        app.engine().scenes().LoadFirst(scenes::Mission);
        return script.Run(way, "the way into mission 30") == 0;
    };
    if (!open()) {
        state.SkipWithError(("the way into mission 30 failed: " + out.str()).c_str());
        return;
    }
    constexpr int Window = 300;
    std::vector<double> ms;
    int frames = 0;
    double cpu = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = ProcessCpuSeconds();
        app.Step(1);
        cpu += ProcessCpuSeconds() - cpuStart;
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        ms.push_back(seconds * 1e3);
        if (++frames % Window == 0) {
            state.PauseTiming();
            if (!open()) state.SkipWithError("the way into mission 30 failed");
            state.ResumeTiming();
        }
    }
    state.counters["median_ms"] = Percentile(ms, 0.5);
    state.counters["p99_ms"] = Percentile(ms, 0.99);
    state.counters["cpu_ms"] = ms.empty() ? 0 : cpu * 1e3 / static_cast<double>(ms.size());
    state.counters["objects"] = static_cast<double>(app.renderer().lastFrame().objects.size());
    state.counters["triangles"] = static_cast<double>(app.renderer().lastFrame().triangles);
}
BENCHMARK(BM_RenderedMission30Frame)
    ->ArgName("scoped")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(900);

}  // namespace
