#pragma once
// Where the player's data lives.

#include <string>

namespace fs {

/// $XDG_DATA_HOME/farshot, else ~/.local/share/farshot, else ./farshot-data.
std::string DefaultDataDir();
/// Creates `dir` and its parents; false (with the reason in `error`) when it cannot.
bool EnsureDirectory(const std::string& dir, std::string& error);

}  // namespace fs
