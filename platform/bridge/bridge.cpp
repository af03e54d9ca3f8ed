/*
 * Records each address and shared text under a lock, then hands it to a callback if one is set.
 */
#include "platform/bridge/bridge.h"

namespace fs {

bool DeviceBridge::OpenUrl(std::string_view url) {
    {
        std::lock_guard lock(mutex_);
        opened_.emplace_back(url);
    }
    // Called after the lock is released, so an opener that reads openedUrls() does not deadlock on
    // the mutex, which is not recursive.
    return urlOpener ? urlOpener(std::string(url)) : false;
}

std::optional<bool> DeviceBridge::HasLaunchIntent(std::string_view packageId) const {
    if (lookupFails) return std::nullopt;
    return installedPackages.count(std::string(packageId)) > 0;
}

void DeviceBridge::ShareText(std::string_view text) {
    {
        std::lock_guard lock(mutex_);
        shared_.emplace_back(text);
    }
    if (clipboardWriter) clipboardWriter(std::string(text));
}

std::vector<std::string> DeviceBridge::openedUrls() const {
    std::lock_guard lock(mutex_);
    return opened_;
}

std::vector<std::string> DeviceBridge::sharedTexts() const {
    std::lock_guard lock(mutex_);
    return shared_;
}

}  // namespace fs
