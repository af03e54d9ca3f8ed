#pragma once
// Work that other threads (the advertising service, the analytics services, a web request) hand
// to the game's main thread. Anything may post; the engine runs what was posted once per frame,
// just before the behaviours' Update, so a handler may change game state directly.

#include <functional>
#include <mutex>
#include <vector>

namespace fs {

class MainThreadQueue {
public:
    /// Most posts waiting at once; beyond that a post is refused and the poster is told.
    static constexpr size_t Capacity = 4096;

    /// Thread-safe. Returns false (and runs nothing) when the queue is full.
    bool Post(std::function<void()> work) {
        std::lock_guard lock(mutex_);
        if (pending_.size() >= Capacity) return false;
        pending_.push_back(std::move(work));
        return true;
    }

    /// Main thread: runs everything posted before this call, in order. Work posted while it runs
    /// (also by the work itself) waits for the next frame, so a handler can never feed itself.
    int RunPending() {
        std::vector<std::function<void()>> batch;
        {
            std::lock_guard lock(mutex_);
            batch.swap(pending_);
        }
        for (auto& w : batch) w();
        return static_cast<int>(batch.size());
    }

    size_t size() const {
        std::lock_guard lock(mutex_);
        return pending_.size();
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> pending_;
};

}  // namespace fs
