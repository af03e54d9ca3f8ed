#pragma once
// The standard set of services a game runs on, made in one place for the runners and the tests:
// the SQLite preference store in the data folder, the seeded generator, input, the analytics
// services, the advertising service and the network.
//
// Standard error hears (console or not) when the data folder cannot take the player's progress at
// the start, and which changes could not be saved at the end.

#include <memory>
#include <optional>
#include <string>

#include "platform/ads/ads.h"
#include "platform/assets/assets.h"
#include "platform/analytics/analytics.h"
#include "platform/audio/audio.h"
#include "platform/bridge/bridge.h"
#include "platform/core/services.h"
#include "platform/input/input.h"
#include "platform/net/network.h"
#include "platform/net/web_request.h"
#include "platform/random/random.h"
#include "platform/store/preference_store.h"

namespace fs {

class Clock;
class Console;

struct HostSettings {
    std::string dataDir;
    uint64_t seed = 1;
    ads::Settings ads;
    /// Overrides what the device says about the network (tests, --offline).
    std::optional<Reachability> network;
    /// Answers every web request with this instead of asking the network (tests, --offline).
    std::optional<bool> webAnswer;
    /// Opens the sound device (the windowed game); otherwise sound is mixed into memory.
    bool soundDevice = false;
    /// Seconds of mixed sound kept in memory (tests listen to it; fixed-time runs keep none).
    double soundKeepSeconds = 30;
    /// The folder the game's own files are read from; empty = the one beside the program.
    std::string assetDir;
    /// The desktop's bridge (links in the browser, sharing onto the clipboard: the windowed game);
    /// otherwise the headless one, which opens nothing and records what it was asked.
    bool desktopBridge = false;
};

class ServiceHost {
public:
    ServiceHost(HostSettings settings, Clock& clock, Console& console);
    ~ServiceHost();
    ServiceHost(const ServiceHost&) = delete;
    ServiceHost& operator=(const ServiceHost&) = delete;

    Services& services() { return *services_; }
    PreferenceStore& prefs() { return *prefs_; }
    Input& input() { return input_; }
    Random& random() { return random_; }
    Network& network() { return network_; }
    /// The bridge the game uses.
    DeviceBridge& bridge() { return *services_->bridge; }
    /// The recording stand-in: in use unless HostSettings::desktopBridge was asked for.
    HeadlessBridge& headlessBridge() { return headlessBridge_; }
    WebRequests& web() { return *web_; }
    Audio& audio() { return *audio_; }
    const Assets& assets() const { return assets_; }
    /// After every frame of `realSeconds`: the sound catches up (voices that ended, the mix).
    void AfterFrame(double realSeconds) { audio_->Update(realSeconds); }
    ads::Service& ads() { return *ads_; }
    GameAnalyticsService& gameAnalytics() { return *gameAnalytics_; }
    AppAnalyticsService& appAnalytics() { return *appAnalytics_; }
    EngineAnalyticsService& engineAnalytics() { return *engineAnalytics_; }
    /// Waits until the store and the analytics logs have written everything sent so far.
    void Flush();

private:
    std::string dataDir_;
    std::unique_ptr<PreferenceStore> prefs_;
    Random random_;
    FolderAssets assets_;
    Input input_;
    Network network_;
    HeadlessBridge headlessBridge_;
    std::unique_ptr<DeviceBridge> desktopBridge_;
    std::unique_ptr<GameAnalyticsService> gameAnalytics_;
    std::unique_ptr<AppAnalyticsService> appAnalytics_;
    std::unique_ptr<EngineAnalyticsService> engineAnalytics_;
    std::unique_ptr<Services> services_;
    std::unique_ptr<ads::Service> ads_;
    std::unique_ptr<WebRequests> web_;
    std::unique_ptr<Audio> audio_;
};

}  // namespace fs
