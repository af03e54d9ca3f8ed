#include "app/app.h"

#include <chrono>
#include <cmath>

#include "platform/paths/paths.h"
#include "scenes/scene_registry.h"
#include "state/keys.h"

App::App(const Options& options) : options_(options) {
    if (!options_.logFile.empty()) console_.OpenLogFile(options_.logFile);
    console_.EchoToStdout(options_.console);

    fs::HostSettings host;
    host.dataDir = options_.dataDir.empty() ? fs::DefaultDataDir() : options_.dataDir;
    // A fixed-time run repeats exactly for a seed; a player's game gets a fresh one.
    host.seed = options_.seed.value_or(
        options_.headless || options_.offscreen
            ? 1
            : static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    host.ads.seed = host.seed;
    if (options_.offline) {
        host.network = fs::Reachability::NotReachable;
        host.webAnswer = false;
    }
    host_ = std::make_unique<fs::ServiceHost>(host, clock_, console_);

    engine_ = std::make_unique<fs::Engine>(host_->services());
    frameNs_ = std::llround(1e9 / options_.fps);

    fs::SceneManager& scenes = engine_->scenes();
    RegisterGameScenes(scenes);
    if (!scenes.IsRegistered(options_.scene)) {
        console_.Log("farshot: there is no scene " + std::to_string(options_.scene));
        return;
    }
    if (options_.mission) host_->prefs().Set(keys::currentmission, *options_.mission);
    // The boot scene makes the objects every later scene reaches; starting elsewhere needs them too.
    if (options_.scene != 0) BuildServiceObjects(scenes.kept());
    scenes.LoadFirst(options_.scene);
    ok_ = true;
}

App::~App() {
    if (engine_) engine_->Shutdown();
}

void App::Step(int64_t count) {
    for (int64_t i = 0; i < count && !engine_->quitRequested(); ++i) {
        fs::Input& input = host_->input();
        input.BeginFrame();
        for (fs::Key k : pendingKeys_) input.TapKey(k);
        pendingKeys_.clear();
        engine_->Frame(frameNs_);
    }
}
