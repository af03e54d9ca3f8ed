#pragma once
// Where the player's data lives.

#include <string>

namespace fs {

/// $XDG_DATA_HOME/farshot, else ~/.local/share/farshot, else ./farshot-data.
std::string DefaultDataDir();
/// The folder of the game's assets: beside the program (an installed game), else the source tree
/// the program was built from.
std::string AssetDir();
/// Creates `dir` and its parents; false (with the reason in `error`) when it cannot.
bool EnsureDirectory(const std::string& dir, std::string& error);

}  // namespace fs
