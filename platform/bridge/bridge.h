#pragma once
// The device around the game: opening an address in the browser or the store app, the phone's
// "is this app installed?" lookup, and the share sheet. On the desktop, addresses open through the
// windowed runner's opener (none in headless runs), installed apps are a setting, and shared text
// goes to the clipboard. Everything asked is recorded, so tests can read it.

#include <functional>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace fs {

class DeviceBridge {
public:
    /// Opens `url`; false when nothing on this device can open it (it is recorded either way).
    bool OpenUrl(std::string_view url);
    /// The launch-intent lookup for `packageId`: true or false, or std::nullopt when the lookup
    /// itself fails (a setting, for tests of the game's caution).
    std::optional<bool> HasLaunchIntent(std::string_view packageId) const;
    /// Hands `text` to the share sheet (the clipboard here).
    void ShareText(std::string_view text);

    // --- settings and records -------------------------------------------------------------
    std::function<bool(const std::string&)> urlOpener;        ///< set by the windowed runner
    std::function<void(const std::string&)> clipboardWriter;  ///< set by the windowed runner
    std::set<std::string> installedPackages;
    bool lookupFails = false;
    std::vector<std::string> openedUrls() const;
    std::vector<std::string> sharedTexts() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::string> opened_;
    std::vector<std::string> shared_;
};

}  // namespace fs
