#pragma once
// A bounded queue of self-contained messages between threads (store commits, advert callbacks,
// audio commands). Push never blocks the game's frame: a full queue refuses the message and the
// sender decides what to do with it (merge it, drop it, or try again next frame).

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <utility>

namespace fs {

template <class T>
class BoundedQueue {
public:
    explicit BoundedQueue(size_t capacity) : capacity_(capacity) {}

    /// Appends `item` unless the queue is full or closed; returns whether it was taken. A refused
    /// item is left with the sender, untouched, so it can be merged or sent again.
    bool TryPush(T&& item) { return Push(std::move(item)); }
    bool TryPush(const T& item) { return Push(item); }
    /// Calls `merge(back)` on the newest queued item under the lock; false when the queue is empty.
    template <class F>
    bool MergeIntoBack(F&& merge) {
        std::lock_guard lock(mutex_);
        if (items_.empty()) return false;
        merge(items_.back());
        return true;
    }
    /// Takes the oldest item, waiting up to `timeout`; empty when none arrived or the queue closed.
    std::optional<T> PopWait(std::chrono::milliseconds timeout) {
        std::unique_lock lock(mutex_);
        ready_.wait_for(lock, timeout, [&] { return closed_ || !items_.empty(); });
        if (items_.empty()) return std::nullopt;
        T item = std::move(items_.front());
        items_.pop_front();
        return item;
    }
    /// Takes the oldest item without waiting.
    std::optional<T> TryPop() {
        std::lock_guard lock(mutex_);
        if (items_.empty()) return std::nullopt;
        T item = std::move(items_.front());
        items_.pop_front();
        return item;
    }
    /// Wakes every waiter; later pushes are refused, queued items can still be popped.
    void Close() {
        {
            std::lock_guard lock(mutex_);
            closed_ = true;
        }
        ready_.notify_all();
    }
    bool closed() const {
        std::lock_guard lock(mutex_);
        return closed_;
    }
    size_t size() const {
        std::lock_guard lock(mutex_);
        return items_.size();
    }

private:
    template <class U>
    bool Push(U&& item) {
        {
            std::lock_guard lock(mutex_);
            if (closed_ || items_.size() >= capacity_) return false;
            items_.push_back(std::forward<U>(item));
        }
        ready_.notify_one();
        return true;
    }

    const size_t capacity_;
    mutable std::mutex mutex_;
    std::condition_variable ready_;
    std::deque<T> items_;
    bool closed_ = false;
};

}  // namespace fs
