#pragma once
// One running game: its services, its engine and its scenes, made from the command line.

#include <cstdint>
#include <memory>
#include <vector>

#include "app/options.h"
#include "platform/clock/clock.h"
#include "platform/console/console.h"
#include "platform/core/engine.h"
#include "platform/host/service_host.h"

class App {
public:
    /// Makes the services and the engine and opens the first scene; `ok()` tells whether it worked.
    explicit App(const Options& options);
    ~App();

    bool ok() const { return ok_; }
    fs::Engine& engine() { return *engine_; }
    fs::Console& console() { return console_; }
    fs::Input& input() { return host_->input(); }
    fs::PreferenceStore& prefs() { return host_->prefs(); }
    fs::ServiceHost& host() { return *host_; }
    const Options& options() const { return options_; }

    /// Runs `count` frames at the fixed frame time; stops early when the game quits.
    void Step(int64_t count);
    /// Keys tapped in the next frame (a script's "key NAME").
    void TapKeyNextFrame(fs::Key k) { pendingKeys_.push_back(k); }
    /// Nanoseconds of one fixed frame.
    int64_t frameNs() const { return frameNs_; }

private:
    Options options_;
    fs::Console console_;
    fs::SystemClock clock_;
    std::unique_ptr<fs::ServiceHost> host_;
    std::unique_ptr<fs::Engine> engine_;
    std::vector<fs::Key> pendingKeys_;
    int64_t frameNs_ = 25'000'000;
    bool ok_ = false;
};
