#pragma once
// One-shot web requests on a background thread (the main menu's connectivity probe). The answer is
// handed to the main thread, so the caller's callback may change game state directly.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace fs {

class MainThreadQueue;

class WebRequests {
public:
    explicit WebRequests(MainThreadQueue& mainThread);
    ~WebRequests();
    WebRequests(const WebRequests&) = delete;
    WebRequests& operator=(const WebRequests&) = delete;

    /// Sends a GET for `url`; `done(true)` on the main thread when it ended without an error (any
    /// HTTP answer below 400), `done(false)` otherwise. The network library's own time limits
    /// apply (10 seconds to connect, 20 in all).
    void Get(std::string url, std::function<void(bool ok)> done);
    /// Answers every request at once with `ok` instead of going to the network (tests, --offline).
    void ForceAnswer(std::optional<bool> ok) { forced_ = ok; }

private:
    MainThreadQueue& mainThread_;
    std::optional<bool> forced_;
    std::vector<std::thread> threads_;
};

}  // namespace fs
