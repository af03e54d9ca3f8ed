#pragma once
// One running game: its services, its engine and its scenes, made from the command line.

#include <cstdint>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/options.h"
#include "platform/audio/audio.h"
#include "platform/clock/clock.h"
#include "platform/console/console.h"
#include "platform/core/engine.h"
#include "platform/host/service_host.h"
#include "platform/render/renderer.h"
#include "platform/ui/interface.h"
#include "platform/window/window.h"

/// True once the game's shared sounds and pictures are all made (their thread has ended); until
/// then a process that is done leaves with std::_Exit rather than wait for them.
bool ContentReady();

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
    /// Runs frames in real time at the game's target frame rate until the window closes or the
    /// game quits (at most `maxFrames` when given).
    void RunRealTime(std::optional<int64_t> maxFrames);
    /// Keys tapped in the next frame (a script's "key NAME").
    void TapKeyNextFrame(fs::Key k) { pendingKeys_.push_back(k); }
    /// Input given to the next frame (a script's taps and drags).
    void NextFrameInput(std::function<void(fs::Input&)> feed) { pendingInput_.push_back(std::move(feed)); }
    /// Nanoseconds of one fixed frame.
    int64_t frameNs() const { return frameNs_; }

    fs::Interface& ui() { return interface_; }
    fs::Audio& audio() { return host_->audio(); }
    /// The renderer of the window, or the headless one.
    fs::Renderer& renderer();
    fs::Window* window() { return window_.get(); }
    /// Saves the last frame drawn; false with the reason (always, when headless).
    bool Screenshot(const std::string& path, std::string& error);

private:
    Options options_;
    fs::Console console_;
    fs::SystemClock systemClock_;
    /// The clock --clock set: it moves on by each frame's time.
    std::optional<fs::FakeClock> setClock_;
    int64_t setClockNs_ = 0;  ///< what the set clock has still to move on, below a millisecond
    std::unique_ptr<fs::ServiceHost> host_;
    std::unique_ptr<fs::Engine> engine_;
    std::vector<fs::Key> pendingKeys_;
    std::vector<std::function<void(fs::Input&)>> pendingInput_;
    fs::Interface interface_;
    std::unique_ptr<fs::HeadlessRenderer> headless_;
    std::unique_ptr<fs::Window> window_;
    /// One frame, `ns` long: input, the engine's frame, the picture.
    void Frame(int64_t ns);
    int64_t frameNs_ = 25'000'000;
    bool ok_ = false;
    std::ofstream frameTimes_;  ///< --frame-times, when asked for
};
