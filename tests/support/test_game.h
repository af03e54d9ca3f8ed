#pragma once
// A headless engine for tests: a real SQLite store in a fresh temporary folder, a fake clock, a
// seeded generator, and frames of a fixed length.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/audio/audio.h"
#include "platform/clock/clock.h"
#include "platform/console/console.h"
#include "platform/core/engine.h"
#include "platform/host/service_host.h"

namespace test {

/// A folder under the system's temporary folder, removed with the object.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& path() const { return path_; }
    std::string File(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

/// A copy of the game's assets in a fresh folder, to damage or change one file of.
class AssetCopy {
public:
    AssetCopy();
    const std::string& path() const { return dir_.path(); }
    std::string File(const std::string& name) const { return dir_.File(name); }

    std::string Read(const std::string& name) const;
    void Write(const std::string& name, const std::string& text) const;
    /// Keeps the first half of the file, as a copy that stopped half way would.
    void CutInHalf(const std::string& name) const;
    /// Writes `with` over the first `what` of the file; false (and nothing written) when it has none.
    [[nodiscard]] bool Replace(const std::string& name, const std::string& what, const std::string& with) const;

private:
    TempDir dir_;
};

/// What the process writes to standard error while it lives (the player's lines that do not need
/// the console).
class StderrCapture {
public:
    StderrCapture();
    ~StderrCapture();
    StderrCapture(const StderrCapture&) = delete;
    StderrCapture& operator=(const StderrCapture&) = delete;
    /// Everything written so far.
    std::string text() const;

private:
    int saved_ = -1;
    std::string path_;
};

class TestGame {
public:
    static constexpr int64_t FrameNs = 25'000'000;  // 40 frames per second

    /// `adjust` may change the service settings (advert fill rate, offline...) before they are made.
    explicit TestGame(const std::function<void(fs::HostSettings&)>& adjust = {});
    ~TestGame();

    fs::Engine& engine() { return *engine_; }
    fs::Scene& scene() { return engine_->scenes().active(); }
    fs::PreferenceStore& prefs() { return host_->prefs(); }
    fs::Console& console() { return console_; }
    fs::FakeClock& clock() { return clock_; }
    fs::Input& input() { return host_->input(); }
    fs::ServiceHost& host() { return *host_; }
    /// Sound mixed into memory, 30 s of it kept.
    fs::Audio& audio() { return host_->audio(); }
    const TempDir& dir() const { return dir_; }

    /// Registers scene `number` with one build stage and opens it before the first frame.
    void Open(int number, fs::SceneStage build, std::string name = "Test");
    /// Runs `n` frames of `ns` nanoseconds each.
    void Frames(int n, int64_t ns = FrameNs);
    /// Runs one frame whose input `feed` gives (after the frame's input was cleared).
    void FrameWith(const std::function<void(fs::Input&)>& feed, int64_t ns = FrameNs);
    /// Runs frames until `seconds` of real time have passed.
    void Seconds(double seconds) { Frames(static_cast<int>(seconds * 1e9 / FrameNs + 0.5)); }

private:
    TempDir dir_;
    fs::Console console_;
    fs::FakeClock clock_{fs::DateTime{2026, 12, 22, 12, 0, 0, 0}};
    std::unique_ptr<fs::ServiceHost> host_;
    std::unique_ptr<fs::Engine> engine_;
};

}  // namespace test
