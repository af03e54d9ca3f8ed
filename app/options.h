#pragma once
// The command line.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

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
    bool quickBoot = false;  ///< the reduced boot screen (no bar, no advert)
    std::string script;
    std::string screenshot;
    int width = 1280;
    int height = 720;
    bool help = false;
};

/// Parses argv; on a bad option returns std::nullopt with the reason in `error`.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error);
/// The --help text.
std::string HelpText();
