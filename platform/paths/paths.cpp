/*
 * Finds the data and asset folders by trying places in order, with a fixed fallback; only
 * EnsureDirectory creates anything.
 */
#include "platform/paths/paths.h"

#include <cstdlib>
#include <filesystem>

namespace fs {

std::string DefaultDataDir() {
    // A variable that is set but empty counts as unset, or the path would start at the root.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/farshot";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/farshot";
    return "farshot-data";
}

std::string AssetDir() {
    namespace stdfs = std::filesystem;
    std::error_code ec;
    const stdfs::path exe = stdfs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        // Climbs towards the root without testing it: /opt/game/bin/app tries /opt/game/bin,
        // /opt/game, then /opt.
        for (stdfs::path dir = exe.parent_path(); !dir.empty() && dir != dir.root_path(); dir = dir.parent_path()) {
            if (stdfs::exists(dir / "share" / "farshot" / "assets", ec)) return (dir / "share" / "farshot" / "assets").string();
        }
    }
    return FARSHOT_SOURCE_ASSETS;
}

bool EnsureDirectory(const std::string& dir, std::string& error) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) {
        error = ec.message();
        return false;
    }
    return true;
}

}  // namespace fs
