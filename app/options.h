#pragma once
// The command line.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/clock/clock.h"

/// How the bot plays each mission of --autoplay.
enum class AutoplayStrategy {
    Kill,      ///< shoots every completion target, head first
    Wait,      ///< fires nothing and lets the mission run
    Civilian,  ///< shoots a civilian first
};

struct Options {
    bool headless = false;
    bool offscreen = false;
    int scene = 0;
    std::optional<int> mission;
    std::optional<int64_t> frames;
    std::optional<double> seconds;
    double fps = 40;
    std::string dataDir;  ///< empty = the player's data folder
    std::optional<uint64_t> seed;
    std::string logFile;
    bool console = false;
    bool offline = false;
    /// Behave as if the network answered every request (pictures of what shows only online).
    bool online = false;
    bool quickBoot = false;  ///< the reduced boot screen (no bar, no advert)
    /// Adverts wait for their close button in fixed-time runs too (a window's adverts always do).
    bool advertsWait = false;
    std::string script;
    std::string screenshot;
    int width = 1280;
    int height = 720;
    bool help = false;
    /// --autoplay: the missions the bot plays, in order (empty = no bot).
    std::vector<int> autoplay;
    AutoplayStrategy strategy = AutoplayStrategy::Kill;
    /// --event-log: where the bot writes what it saw happen (empty = nowhere).
    std::string eventLog;
    /// --assets: the folder the game's own files are read from (empty = beside the program).
    std::string assetDir;
    /// --clock: the local time the game's clock starts at, then runs with the frames (empty = the
    /// device's clock). Timers that run from stored times can so be walked at a known date.
    std::optional<fs::DateTime> clock;
};

/// Reads a mission list such as "1-30", "4,11" or "1-3,7" (missions 1 to 30, in the order given);
/// std::nullopt with the reason for anything else.
std::optional<std::vector<int>> ParseMissionList(const std::string& text, std::string& error);

/// Parses argv; on a bad option returns std::nullopt with the reason in `error`.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error);
/// Checks, before anything runs, that --assets names a folder and that the files the run will
/// write (--event-log, --screenshot) can be written: false with the option, the path and the
/// fault in `error`.
bool CheckOptionPaths(const Options& o, std::string& error);
/// The --help text.
std::string HelpText();
