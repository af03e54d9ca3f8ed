#pragma once
// The services a running game is given. app/ makes the real or the headless ones and passes them
// in; nothing in the engine reaches a service any other way.

#include <string>

namespace fs {

class AnalyticsService;
class Audio;
class Clock;
class Console;
class Input;
class PreferenceStore;
class Random;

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

    /// The three analytics services; null ones send nothing.
    AnalyticsService* gameAnalytics = nullptr;
    AnalyticsService* appAnalytics = nullptr;
    AnalyticsService* engineAnalytics = nullptr;

    /// Sound: the listener and the mixer; null plays nothing.
    Audio* audio = nullptr;
};

}  // namespace fs
