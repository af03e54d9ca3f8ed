#pragma once
// The services a running game is given. app/ makes the real or the headless ones and passes them
// in; nothing in the engine reaches a service any other way.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/main_thread.h"

namespace fs {

class AppAnalyticsService;
class Assets;
class Audio;
class Clock;
class Console;
class DeviceBridge;
class EngineAnalyticsService;
class GameAnalyticsService;
class Input;
class Network;
class PreferenceStore;
class Random;
class WebRequests;
namespace ads {
class Service;
}

class Services {
public:
    Services(Console& console, PreferenceStore& prefs, Clock& clock, Random& random, Input& input,
             std::string dataDir)
        : console(console), prefs(prefs), clock(clock), random(random), input(input), dataDir(std::move(dataDir)) {}

    Console& console;
    PreferenceStore& prefs;
    Clock& clock;
    Random& random;
    Input& input;
    /// The folder of the player's data (store, analytics logs).
    std::string dataDir;
    /// Work other threads hand to the main thread; the engine runs it before Update.
    MainThreadQueue mainThread;
    /// Called by the engine just before it runs the main-thread queue, with the real time of the
    /// frame: services that answer on their own threads deliver everything due by then.
    std::vector<std::function<void(int64_t realTimeNs)>> beforeMainThreadWork;

    /// The three analytics services; null ones send nothing.
    GameAnalyticsService* gameAnalytics = nullptr;
    AppAnalyticsService* appAnalytics = nullptr;
    EngineAnalyticsService* engineAnalytics = nullptr;
    /// The advertising service; null shows no adverts.
    ads::Service* ads = nullptr;
    /// Internet reachability; null reads as offline.
    Network* network = nullptr;
    /// Links, the installed-app lookup and sharing; null does nothing.
    DeviceBridge* bridge = nullptr;
    /// One-shot web requests; null answers nothing.
    WebRequests* web = nullptr;
    /// Sound: the listener and the mixer; null plays nothing.
    Audio* audio = nullptr;
    /// The game's own files (the town, the missions' set-ups); null reads none.
    const Assets* assets = nullptr;
};

}  // namespace fs
