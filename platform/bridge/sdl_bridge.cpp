// The desktop's bridge through SDL: SDL_OpenURL hands an address to the system's browser (xdg-open
// on Linux), SDL_SetClipboardText puts shared text where the player can paste it.

#include <SDL.h>

#include <string>

#include "platform/bridge/bridge.h"
#include "platform/console/console.h"

namespace fs {
namespace {

class SdlBridge final : public DeviceBridge {
public:
    explicit SdlBridge(Console& console) : console_(console) {}

    bool OpenUrl(std::string_view url) override {
        const std::string u(url);
        if (SDL_OpenURL(u.c_str()) == 0) return true;
        console_.Warning("links", "cannot open " + u + " (" + SDL_GetError() + ")");
        return false;
    }

    // A desktop has no phone apps: every promoted game counts as not installed.
    std::optional<bool> HasLaunchIntent(std::string_view) const override { return false; }

    ShareResult ShareText(std::string_view text) override {
        if (SDL_SetClipboardText(std::string(text).c_str()) == 0) return ShareResult::Copied;
        console_.Warning("clipboard", std::string("cannot copy the shared text (") + SDL_GetError() + ")");
        return ShareResult::Failed;
    }

private:
    Console& console_;
};

}  // namespace

std::unique_ptr<DeviceBridge> MakeDesktopBridge(Console& console) { return std::make_unique<SdlBridge>(console); }

}  // namespace fs
