#include "platform/host/service_host.h"

#include <iostream>

#include "platform/console/console.h"
#include "platform/paths/paths.h"

namespace fs {

ServiceHost::ServiceHost(HostSettings settings, Clock& clock, Console& console)
    : dataDir_(settings.dataDir), random_(settings.seed),
      assets_(settings.assetDir.empty() ? AssetDir() : settings.assetDir) {
    std::string error;
    if (!EnsureDirectory(settings.dataDir, error))
        console.Warning(settings.dataDir, "cannot create the data folder (" + error + ")");
    prefs_ = OpenSqliteStore(settings.dataDir + "/prefs.sqlite", console);
    // The player hears of it even without the console: the game plays on, but nothing is saved.
    if (const SaveHealth h = prefs_->saveHealth(); h != SaveHealth::Saved)
        std::cerr << "farshot: progress cannot be saved in " << settings.dataDir << ": " << SaveProblem(h)
                  << "; the game plays on and saves as soon as it can" << std::endl;
    network_.Force(settings.network);

    const std::string logs = settings.dataDir + "/analytics/";
    gameAnalytics_ = std::make_unique<GameAnalyticsService>(logs + "game-analytics.log", clock, console);
    appAnalytics_ = std::make_unique<AppAnalyticsService>(logs + "app-analytics.log", clock, console);
    engineAnalytics_ = std::make_unique<EngineAnalyticsService>(logs + "engine-analytics.log", clock, console);

    services_ = std::make_unique<Services>(console, *prefs_, clock, random_, input_, settings.dataDir);
    services_->gameAnalytics = gameAnalytics_.get();
    services_->appAnalytics = appAnalytics_.get();
    services_->engineAnalytics = engineAnalytics_.get();
    services_->network = &network_;
    if (settings.desktopBridge) desktopBridge_ = MakeDesktopBridge(console);
    services_->bridge = desktopBridge_ ? desktopBridge_.get() : &headlessBridge_;
    services_->assets = &assets_;

    ads_ = std::make_unique<ads::Service>(settings.ads, services_->mainThread, console);
    services_->ads = ads_.get();
    if (settings.soundDevice) {
#ifdef __EMSCRIPTEN__
        // The page's Web Audio must be made on the page's own thread, and it opens at once.
        audio_ = Audio::OpenDevice(console);
#else
        // Opening the device can take a tenth of a second: it must not hold up the first frame.
        audio_ = Audio::OpenDeviceInBackground(console);
#endif
    } else {
        audio_ = Audio::OpenMemory(console, settings.soundKeepSeconds);
        console.Log("audio: driver none, mixing into memory (fixed-time run)");
    }
    services_->audio = audio_.get();
    web_ = std::make_unique<WebRequests>(services_->mainThread);
    web_->ForceAnswer(settings.webAnswer);
    services_->web = web_.get();
    services_->beforeMainThreadWork.push_back([ads = ads_.get()](int64_t realNs) { ads->AdvanceTo(realNs); });
}

ServiceHost::~ServiceHost() {
    // The service threads stop first: their answers must not outlive what they would reach.
    ads_.reset();
    web_.reset();
    services_->audio = nullptr;
    audio_.reset();
    Flush();
    // One more try at what a refusing disk kept waiting; what still cannot be saved is named.
    const std::vector<std::string> unsaved = prefs_->SaveBeforeQuit();
    if (!unsaved.empty()) {
        std::string keys;
        for (const std::string& k : unsaved) keys += (keys.empty() ? "" : ", ") + k;
        std::cerr << "farshot: progress could not be saved in " << dataDir_ << " (" << SaveProblem(prefs_->saveHealth())
                  << "); not saved: " << keys << std::endl;
    }
}

void ServiceHost::Flush() {
    prefs_->Flush();
    gameAnalytics_->log().Flush();
    appAnalytics_->log().Flush();
    engineAnalytics_->log().Flush();
}

}  // namespace fs
