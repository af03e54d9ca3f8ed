#include "platform/paths/paths.h"

#include <cstdlib>
#include <filesystem>

namespace fs {

std::string DefaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/farshot";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/farshot";
    return "farshot-data";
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
