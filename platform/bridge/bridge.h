#pragma once
// The device around the game: opening an address in the browser or the store app, the phone's
// "is this app installed?" lookup, and the share sheet. One small interface with an implementation
// per place the game runs: the desktop's (links through SDL to the system's browser, sharing onto
// the clipboard, no phone app ever installed) and the headless one, which opens nothing and records
// everything asked of it so tests can read it.

#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace fs {

class Console;

/// What became of a text handed to the share sheet.
enum class ShareResult {
    Shared,  ///< the system's share sheet took it (a phone)
    Copied,  ///< it went onto the clipboard (a desktop); the game says so on screen
    Failed,  ///< neither
};

class DeviceBridge {
public:
    virtual ~DeviceBridge() = default;
    /// Opens `url` in the store app or the browser; false when nothing on this device can.
    virtual bool OpenUrl(std::string_view url) = 0;
    /// The launch-intent lookup for `packageId`: true or false, or std::nullopt when the lookup
    /// itself fails.
    virtual std::optional<bool> HasLaunchIntent(std::string_view packageId) const = 0;
    /// Hands `text` to the share sheet, or where this device keeps it instead.
    virtual ShareResult ShareText(std::string_view text) = 0;
};

/// The desktop: links open in the system's browser and shared text goes onto the clipboard, both
/// through SDL (the clipboard needs SDL's video, which a window brings); no phone app is installed
/// here. Failures get one console line each.
std::unique_ptr<DeviceBridge> MakeDesktopBridge(Console& console);

/// Opens nothing, shares onto a clipboard of its own, and records every request.
class HeadlessBridge final : public DeviceBridge {
public:
    /// Records `url`; false, since nothing here opens it.
    bool OpenUrl(std::string_view url) override;
    /// Answers from `installedPackages`, or fails when `lookupFails` is set.
    std::optional<bool> HasLaunchIntent(std::string_view packageId) const override;
    /// Records `text` and keeps it as the clipboard's: Copied, as on the desktop it stands in for.
    ShareResult ShareText(std::string_view text) override;

    // --- settings and records (tests) ---------------------------------------------------------
    std::set<std::string> installedPackages;
    bool lookupFails = false;
    std::vector<std::string> openedUrls() const;
    std::vector<std::string> sharedTexts() const;
    /// The lookups asked for, in order.
    std::vector<std::string> lookups() const;
    std::string clipboard() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::string> opened_;
    std::vector<std::string> shared_;
    mutable std::vector<std::string> lookups_;
};

}  // namespace fs
