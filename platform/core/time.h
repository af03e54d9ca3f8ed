#pragma once
// Game time: a scaled clock (pause, slow motion) and an unscaled one, with a fixed step.
//
// Both clocks count integer nanoseconds so that a long run accumulates no rounding drift and a
// seeded headless run repeats exactly. The scaled clock advances by the frame time multiplied by
// the game-time scale; fixed steps of 0.02 s are taken out of the scaled clock, so a scale of 0
// runs none and a scale of 0.0005 runs one every 1,600 frames at 40 frames per second.

#include <cstdint>

namespace fs {

class GameTime {
public:
    /// Length of one fixed step, in nanoseconds of game time.
    static constexpr int64_t FixedStepNs = 20'000'000;
    /// A frame never advances the clocks by more than this (a stalled window must not fast-forward the game).
    static constexpr int64_t MaxFrameNs = 333'333'333;
    /// At most this many fixed steps run in one frame; the rest of the backlog is dropped.
    static constexpr int MaxFixedStepsPerFrame = 16;

    /// Seconds of game time since the last frame (the fixed step while fixed steps run).
    float deltaTime() const { return inFixedStep_ ? FixedStepNs * 1e-9f : scaledDeltaNs_ * 1e-9f; }
    /// Seconds of real (unscaled) time since the last frame.
    float unscaledDeltaTime() const { return unscaledDeltaNs_ * 1e-9f; }
    /// Seconds of one fixed step of game time.
    float fixedDeltaTime() const { return FixedStepNs * 1e-9f; }
    /// Seconds of game time since the engine started.
    double time() const { return scaledNs_ * 1e-9; }
    /// Seconds of real time since the engine started.
    double unscaledTime() const { return unscaledNs_ * 1e-9; }
    int64_t timeNs() const { return scaledNs_; }
    int64_t unscaledTimeNs() const { return unscaledNs_; }

    /// The game-time scale: 1 in play, 0 behind panels, 0.0005 to 0.5 in the bullet camera.
    float timeScale() const { return scale_; }
    /// Takes effect from the next frame; negative values are read as 0.
    void SetTimeScale(float s) { scale_ = s < 0 ? 0 : s; }

    /// Frames begun since the engine started.
    int64_t frameCount() const { return frames_; }
    /// Fixed steps run since the engine started.
    int64_t fixedStepCount() const { return fixedSteps_; }
    bool inFixedStep() const { return inFixedStep_; }

    // --- driven by the engine's frame -------------------------------------------------
    /// Starts a frame of `unscaledNs` real nanoseconds; returns how many fixed steps are due.
    int BeginFrame(int64_t unscaledNs);
    void BeginFixedStep() { inFixedStep_ = true; }
    void EndFixedStep() {
        inFixedStep_ = false;
        ++fixedSteps_;
    }

private:
    float scale_ = 1.0f;
    int64_t scaledNs_ = 0;
    int64_t unscaledNs_ = 0;
    int64_t scaledDeltaNs_ = 0;
    int64_t unscaledDeltaNs_ = 0;
    int64_t fixedAccumulatorNs_ = 0;
    int64_t frames_ = 0;
    int64_t fixedSteps_ = 0;
    bool inFixedStep_ = false;
};

/// Display and quality settings the game asks for; the windowed runner applies them, the headless
/// runner only records them.
struct DisplaySettings {
    int targetFrameRate = -1;  ///< frames per second; -1 = the runner's default
    int vSyncCount = 1;        ///< 0 = vertical sync off
    bool screenNeverSleeps = false;
    int qualityLevel = 2;  ///< the engine quality level; the game uses 0, 2 and 4
};

}  // namespace fs
