#include "tests/support/test_game.h"

#include <atomic>
#include <cstdlib>
#include <unistd.h>

namespace test {

TempDir::TempDir() {
    static std::atomic<int> counter{0};
    const auto base = std::filesystem::temp_directory_path();
    path_ = (base / ("farshot-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++))).string();
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

TestGame::TestGame() {
    prefs_ = fs::OpenSqliteStore(dir_.File("prefs.sqlite"), console_);
    gameAnalytics_ = std::make_unique<fs::AnalyticsService>("game-analytics", dir_.File("analytics/game-analytics.log"),
                                                            clock_, console_);
    appAnalytics_ = std::make_unique<fs::AnalyticsService>("app-analytics", dir_.File("analytics/app-analytics.log"),
                                                           clock_, console_);
    engineAnalytics_ = std::make_unique<fs::AnalyticsService>(
        "engine-analytics", dir_.File("analytics/engine-analytics.log"), clock_, console_);
    services_ = std::make_unique<fs::Services>(console_, *prefs_, clock_, random_, input_, dir_.path());
    services_->gameAnalytics = gameAnalytics_.get();
    services_->appAnalytics = appAnalytics_.get();
    services_->engineAnalytics = engineAnalytics_.get();
    audio_ = fs::Audio::OpenMemory(console_);
    services_->audio = audio_.get();
    engine_ = std::make_unique<fs::Engine>(*services_);
}

TestGame::~TestGame() {
    engine_->Shutdown();
    engine_.reset();
    prefs_->Flush();
}

void TestGame::Open(int number, fs::SceneStage build, std::string name) {
    engine_->scenes().Register({number, std::move(name), {std::move(build)}});
    engine_->scenes().LoadFirst(number);
}

void TestGame::Frames(int n, int64_t ns) {
    for (int i = 0; i < n; ++i) {
        input_.BeginFrame();
        engine_->Frame(ns);
        audio_->Update(ns * 1e-9);
    }
}

}  // namespace test

namespace test {

void TestGame::FrameWith(const std::function<void(fs::Input&)>& feed, int64_t ns) {
    input_.BeginFrame();
    feed(input_);
    engine_->Frame(ns);
    audio_->Update(ns * 1e-9);
}

}  // namespace test
