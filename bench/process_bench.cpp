// The game as a player meets it, each run a fresh process of the real binary: launch, the boot
// screen's first frame and quit; the first frame in a window; the peak memory of a rendered
// mission; and the longest frames on the way from the mission list into mission 30 and through
// its shot.
//
// Run on the two cores the targets have, with llvmpipe kept to them:
//   taskset -c 0,1 env LP_NUM_THREADS=2 build/release/bench/farshot_bench --benchmark_filter=Process
// The windowed figure needs a display: run the same under `xvfb-run -a`.

#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/test_game.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

struct Run {
    bool ok = false;
    double seconds = 0;           ///< from the spawn to the exit
    double peakMiB = 0;           ///< the process's peak resident memory
    int64_t startNs = 0;          ///< the monotonic clock at the spawn
    std::vector<int64_t> shownNs; ///< --frame-times: when each frame was shown
    std::vector<double> frameMs;  ///< and how long it took
};

/// Runs the game with `args` and `video` as SDL's video driver; waits for it to end.
Run RunGame(std::vector<std::string> args, const char* video, const std::string& frameTimes = "") {
    if (!frameTimes.empty()) {
        args.push_back("--frame-times");
        args.push_back(frameTimes);
    }
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
        if (std::string(*e).rfind("SDL_VIDEODRIVER=", 0) != 0) env.emplace_back(*e);
    env.push_back(std::string("SDL_VIDEODRIVER=") + video);
    std::vector<char*> argv{const_cast<char*>(FARSHOT_BINARY)}, envp;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);

    Run run;
    const auto start = Clock::now();
    run.startNs = std::chrono::duration_cast<std::chrono::nanoseconds>(start.time_since_epoch()).count();
    pid_t pid = 0;
    if (posix_spawn(&pid, FARSHOT_BINARY, nullptr, nullptr, argv.data(), envp.data()) != 0) return run;
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid) return run;
    run.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    run.peakMiB = static_cast<double>(usage.ru_maxrss) / 1024.0;
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (!frameTimes.empty()) {
        std::ifstream in(frameTimes);
        int64_t shown = 0, us = 0;
        while (in >> shown >> us) {
            run.shownNs.push_back(shown);
            run.frameMs.push_back(static_cast<double>(us) / 1000.0);
        }
    }
    return run;
}

bool HasDisplay() {
    const char* d = std::getenv("DISPLAY");
    return d && *d;
}

/// Launch, the boot screen's first frame, and quit; the argument is 1 for a window (on the display
/// in DISPLAY), 0 offscreen. The counter first_frame_ms is the time from the launch to the first
/// frame shown.
void BM_ProcessLaunchBootFrameQuit(benchmark::State& state) {
    const bool windowed = state.range(0) == 1;
    if (windowed && !HasDisplay()) {
        state.SkipWithError("no display: run under xvfb-run -a");
        return;
    }
    test::TempDir dir;
    std::vector<double> firstFrame;
    for (auto _ : state) {
        std::vector<std::string> args{"--frames", "1", "--data-dir", dir.path()};
        if (!windowed) args.insert(args.begin(), "--offscreen");
        const Run r = RunGame(args, windowed ? "x11" : "offscreen", dir.File("frames.txt"));
        if (!r.ok || r.shownNs.empty()) {
            state.SkipWithError("the game did not run");
            break;
        }
        state.SetIterationTime(r.seconds);
        firstFrame.push_back(static_cast<double>(r.shownNs.front() - r.startNs) / 1e6);
    }
    if (firstFrame.empty()) return;
    std::sort(firstFrame.begin(), firstFrame.end());
    state.counters["first_frame_ms"] = firstFrame[firstFrame.size() / 2];
}
BENCHMARK(BM_ProcessLaunchBootFrameQuit)
    ->ArgName("window")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

/// Mission 30 rendered offscreen at 1280x720 through its intro, the scope, the shot and the
/// bullet's flight (bench/scripts/mission30_play.txt); the counter is the process's peak resident
/// memory.
void BM_ProcessRenderedMissionPeakMemory(benchmark::State& state) {
    test::TempDir dir;
    double peak = 0;
    for (auto _ : state) {
        const Run r = RunGame({"--offscreen", "--scene", "3", "--mission", "30", "--data-dir", dir.path(), "--script",
                               FARSHOT_BENCH_SCRIPTS "/mission30_play.txt"},
                              "offscreen");
        if (!r.ok) {
            state.SkipWithError("the mission's script failed");
            break;
        }
        state.SetIterationTime(r.seconds);
        peak = std::max(peak, r.peakMiB);
    }
    state.counters["peak_MiB"] = peak;
}
BENCHMARK(BM_ProcessRenderedMissionPeakMemory)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);

/// From START on the mission list to mission 30's play, its first scope and its shot, rendered
/// offscreen at 1280x720 (bench/scripts/enter_mission30.txt). Counters: the longest frame on the
/// way in (START to the first frame of play) and in play, and how many frames took over 40 ms.
void BM_ProcessEnterMission30Hitches(benchmark::State& state) {
    // The script presses START after this many frames; the menu's own first frames are not counted.
    constexpr size_t StartFrame = 60;
    // START, 3 s on the loader and the intro, then the skip and the rest of the flight: play
    // begins after these frames.
    constexpr size_t PlayFrame = StartFrame + 120 + 456;
    test::TempDir dir;
    double wayIn = 0, inPlay = 0, over40 = 0;
    for (auto _ : state) {
        const Run r = RunGame({"--offscreen", "--scene", "1", "--data-dir", dir.path(), "--script",
                               FARSHOT_BENCH_SCRIPTS "/enter_mission30.txt"},
                              "offscreen", dir.File("frames.txt"));
        if (!r.ok || r.frameMs.size() <= PlayFrame) {
            state.SkipWithError("the way into the mission failed");
            break;
        }
        state.SetIterationTime(r.seconds);
        for (size_t i = StartFrame; i < r.frameMs.size(); ++i) {
            (i < PlayFrame ? wayIn : inPlay) = std::max(i < PlayFrame ? wayIn : inPlay, r.frameMs[i]);
            over40 += r.frameMs[i] > 40 ? 1 : 0;
        }
    }
    state.counters["way_in_max_ms"] = wayIn;
    state.counters["in_play_max_ms"] = inPlay;
    state.counters["frames_over_40ms"] = benchmark::Counter(over40, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ProcessEnterMission30Hitches)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
