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

/// A level to play: a chapter-1 mission (region 0) or a region's level.
struct LevelChoice {
    int region = 0;  ///< 0 for chapter 1, else the region's "selectedregion" value
    int number = 0;  ///< the mission, or the region's level
    bool operator==(const LevelChoice&) const = default;
};

struct Options {
    bool headless = false;
    bool offscreen = false;
    int scene = 0;
    std::optional<int> mission;
    /// --level: a region level ("selectedregion" and "levelnumber") stored before the first scene.
    std::optional<LevelChoice> level;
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
    /// --autoplay: the missions and region levels the bot plays, in order (empty = no bot).
    std::vector<LevelChoice> autoplay;
    AutoplayStrategy strategy = AutoplayStrategy::Kill;
    /// --event-log: where the bot writes what it saw happen (empty = nowhere).
    std::string eventLog;
    /// --frame-times: where each frame's length is written, one line a frame (empty = nowhere).
    std::string frameTimes;
    /// --assets: the folder the game's own files are read from (empty = beside the program).
    std::string assetDir;
    /// --clock: the local time the game's clock starts at, then runs with the frames (empty = the
    /// device's clock). Timers that run from stored times can so be walked at a known date.
    std::optional<fs::DateTime> clock;
};

/// Reads a mission list such as "1-30", "4,11" or "1-3,7" (missions 1 to 30, in the order given);
/// std::nullopt with the reason for anything else.
std::optional<std::vector<int>> ParseMissionList(const std::string& text, std::string& error);

/// Reads a list of what the bot plays: chapter-1 missions as ParseMissionList reads them, and a
/// region's levels as "trainyard:1-15", "trainyard:4" (the region's word, its levels), mixed in any
/// order with commas ("1-3,trainyard:7"); std::nullopt with the reason for anything else.
std::optional<std::vector<LevelChoice>> ParsePlayList(const std::string& text, std::string& error);
/// Reads one region level, "trainyard:3".
std::optional<LevelChoice> ParseRegionLevel(const std::string& text, std::string& error);

/// Parses argv; on a bad option returns std::nullopt with the reason in `error`.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error);
/// Checks, before anything runs, that --assets names a folder and that the files the run will
/// write (--event-log, --screenshot) can be written: false with the option, the path and the
/// fault in `error`.
bool CheckOptionPaths(const Options& o, std::string& error);
/// The --help text.
std::string HelpText();
