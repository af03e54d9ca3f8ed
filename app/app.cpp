#include "app/app.h"

#include <chrono>
#include <cmath>
#include <thread>

#include "platform/paths/paths.h"
#include "scenes/scene_registry.h"
#include "state/keys.h"

App::App(const Options& options) : options_(options) {
    if (!options_.logFile.empty()) console_.OpenLogFile(options_.logFile);
    console_.EchoToStdout(options_.console);

    std::string dataDir = options_.dataDir.empty() ? fs::DefaultDataDir() : options_.dataDir;
    std::string error;
    if (!fs::EnsureDirectory(dataDir, error)) {
        console_.Warning(dataDir, "cannot create the data folder (" + error + "); progress will not be saved");
    }
    prefs_ = fs::OpenSqliteStore(dataDir + "/prefs.sqlite", console_);
    if (!prefs_) prefs_ = fs::MakeMemoryStore();

    const uint64_t seed = options_.seed.value_or(
        options_.headless || options_.offscreen
            ? 1
            : static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    random_.Seed(seed);

    gameAnalytics_ = std::make_unique<fs::AnalyticsService>("game-analytics", dataDir + "/analytics/game-analytics.log",
                                                            clock_, console_);
    appAnalytics_ = std::make_unique<fs::AnalyticsService>("app-analytics", dataDir + "/analytics/app-analytics.log",
                                                           clock_, console_);
    engineAnalytics_ = std::make_unique<fs::AnalyticsService>(
        "engine-analytics", dataDir + "/analytics/engine-analytics.log", clock_, console_);

    services_ = std::make_unique<fs::Services>(console_, *prefs_, clock_, random_, input_, dataDir);
    services_->gameAnalytics = gameAnalytics_.get();
    services_->appAnalytics = appAnalytics_.get();
    services_->engineAnalytics = engineAnalytics_.get();
    // Fixed-time runs mix into memory, so what they play is the same on every machine.
    if (options_.headless || options_.offscreen) {
        audio_ = fs::Audio::OpenMemory(console_, 0);
        console_.Log("audio: driver none, mixing into memory (fixed-time run)");
    } else {
        audio_ = fs::Audio::OpenDevice(console_);
    }
    services_->audio = audio_.get();

    engine_ = std::make_unique<fs::Engine>(*services_);
    frameNs_ = std::llround(1e9 / options_.fps);
    engine_->SetInterface(&interface_);
    if (options_.headless) {
        headless_ = std::make_unique<fs::HeadlessRenderer>(&interface_);
        engine_->SetRenderer(headless_.get());
    } else {
        fs::WindowDef def;
        def.width = options_.width;
        def.height = options_.height;
        def.offscreen = options_.offscreen;
        window_ = fs::Window::Open(def, interface_, console_);
        if (!window_) {
            console_.Log(options_.offscreen ? "farshot: cannot draw offscreen (see the lines above)"
                                            : "farshot: cannot open a window (try --offscreen or --headless)");
            return;
        }
        engine_->SetRenderer(&window_->renderer());
        interface_.SetScreenSize(window_->drawableSize());
    }

    fs::SceneManager& scenes = engine_->scenes();
    RegisterGameScenes(scenes);
    if (!scenes.IsRegistered(options_.scene)) {
        console_.Log("farshot: there is no scene " + std::to_string(options_.scene));
        return;
    }
    if (options_.mission) prefs_->Set(keys::currentmission, *options_.mission);
    // The boot scene makes the objects every later scene reaches; starting elsewhere needs them too.
    if (options_.scene != 0) BuildServiceObjects(scenes.kept());
    scenes.LoadFirst(options_.scene);
    ok_ = true;
}

App::~App() {
    if (engine_) engine_->Shutdown();
    if (prefs_) prefs_->Flush();
}

fs::Renderer& App::renderer() {
    if (window_) return window_->renderer();
    return *headless_;
}

bool App::Screenshot(const std::string& path, std::string& error) { return renderer().SaveScreenshot(path, error); }

void App::Frame(int64_t ns) {
    input_.BeginFrame();
    for (fs::Key k : pendingKeys_) input_.TapKey(k);
    pendingKeys_.clear();
    for (auto& feed : pendingInput_) feed(input_);
    pendingInput_.clear();
    if (window_) {
        if (!window_->PumpEvents(input_)) engine_->Quit();
        window_->Apply(engine_->display());
        interface_.SetScreenSize(window_->drawableSize());
    }
    engine_->Frame(ns);
    audio_->Update(ns * 1e-9);
    if (window_) {
        window_->FollowInterface(interface_, input_);
        window_->Present();
    }
}

void App::Step(int64_t count) {
    for (int64_t i = 0; i < count && !engine_->quitRequested(); ++i) Frame(frameNs_);
}

void App::RunRealTime(std::optional<int64_t> maxFrames) {
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    for (int64_t n = 0; !engine_->quitRequested() && (!maxFrames || n < *maxFrames); ++n) {
        const auto now = Clock::now();
        const int64_t ns = std::chrono::duration_cast<std::chrono::nanoseconds>(now - last).count();
        last = now;
        Frame(n == 0 ? frameNs_ : ns);
        // The game asks for 40 frames a second; sleep off what the frame did not use.
        const int fps = engine_->display().targetFrameRate > 0 ? engine_->display().targetFrameRate : 40;
        const auto due = now + std::chrono::nanoseconds(1'000'000'000 / fps);
        if (Clock::now() < due) std::this_thread::sleep_until(due);
    }
}
