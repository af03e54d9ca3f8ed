/*
 * Each kind of request is appended to a list of its own under one mutex, and the readers return
 * copies made under that mutex, so a list can be read while other threads add to it.
 */
#include "platform/bridge/bridge.h"

namespace fs {

bool HeadlessBridge::OpenUrl(std::string_view url) {
    std::lock_guard lock(mutex_);
    opened_.emplace_back(url);
    return false;
}

std::optional<bool> HeadlessBridge::HasLaunchIntent(std::string_view packageId) const {
    std::lock_guard lock(mutex_);
    lookups_.emplace_back(packageId);
    // The lookup is already recorded, so failed ones show up in lookups() too.
    if (lookupFails) return std::nullopt;
    return installedPackages.count(std::string(packageId)) > 0;
}

ShareResult HeadlessBridge::ShareText(std::string_view text) {
    std::lock_guard lock(mutex_);
    shared_.emplace_back(text);
    return ShareResult::Copied;
}

std::vector<std::string> HeadlessBridge::openedUrls() const {
    std::lock_guard lock(mutex_);
    return opened_;
}

std::vector<std::string> HeadlessBridge::sharedTexts() const {
    std::lock_guard lock(mutex_);
    return shared_;
}

std::vector<std::string> HeadlessBridge::lookups() const {
    std::lock_guard lock(mutex_);
    return lookups_;
}

std::string HeadlessBridge::clipboard() const {
    std::lock_guard lock(mutex_);
    // The clipboard is simply the newest shared text, empty before the first share.
    return shared_.empty() ? std::string() : shared_.back();
}

}  // namespace fs
