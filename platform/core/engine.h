#pragma once
// The engine: scenes, time and the frame.
//
// The frame, in this order (Engine::Frame; the runner has filled this frame's input before it):
//   1. Scene switch: a scene opened last frame, or a background load allowed to activate, replaces
//      the active scene (the old one's objects get OnDisable and OnDestroy and are freed; the new
//      one's get Awake and OnEnable).
//   2. Background loads build their next stage.
//   3. Time: the clocks advance by the frame time (scaled by the game-time scale for game time).
//   4. Start, for every behaviour enabled on a shown object that has not started yet (objects made
//      during a frame therefore start on the next).
//   5. Fixed steps, as many as 0.02 s slices of game time have passed: FixedUpdate of every
//      behaviour, then each scene system's step (physics steps once and delivers its contacts).
//   6. Work that service threads handed to the main thread runs (advert events, web answers).
//   7. Interface input: the widget kit takes this frame's pointer, touch, wheel, typing and gamepad
//      (button handlers run, sliders, scroll views and touch-pads move); then Update of every behaviour.
//   8. Timed routines whose waits are over resume.
//   9. Scene systems' frame step (animation, navigation agents).
//  10. LateUpdate of every behaviour (cameras follow what moved).
//  11. Render (window or offscreen), or record what would be drawn (headless).
//  12. Destroy: what was destroyed this frame, or whose delay ran out, is freed; Refs read empty.
//  13. The preference store hands this frame's changes to its writer as one transaction.
// Each step walks the kept scene first, then the active one.

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/core/scene_manager.h"
#include "platform/core/services.h"
#include "platform/core/time.h"

namespace fs {

/// Draws (or records) a frame of the loaded scenes; step 11.
class FrameRenderer {
public:
    virtual ~FrameRenderer() = default;
    virtual void Render(Engine& engine) = 0;
};

/// Hands this frame's input to the interface widgets; step 7, before Update.
class FrameInterface {
public:
    virtual ~FrameInterface() = default;
    virtual void HandleInput(Engine& engine) = 0;
};

class Engine {
public:
    explicit Engine(Services& services);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    Services& services() const { return services_; }
    GameTime& time() { return time_; }
    const GameTime& time() const { return time_; }
    DisplaySettings& display() { return display_; }
    SceneManager& scenes() { return *scenes_; }

    /// Step 11's renderer; null draws nothing.
    void SetRenderer(FrameRenderer* renderer) { renderer_ = renderer; }
    FrameRenderer* renderer() const { return renderer_; }
    /// Step 7's widget kit; null lets no pointer reach the widgets.
    void SetInterface(FrameInterface* ui) { interface_ = ui; }
    FrameInterface* interface() const { return interface_; }

    /// Runs one frame that took `unscaledNs` nanoseconds of real time.
    void Frame(int64_t unscaledNs);

    /// The game asked to quit (the runner ends after this frame).
    void Quit() { quit_ = true; }
    bool quitRequested() const { return quit_; }

    /// Frees every scene (before the services go away).
    void Shutdown();

private:
    Services& services_;
    GameTime time_;
    DisplaySettings display_;
    std::unique_ptr<SceneManager> scenes_;
    FrameRenderer* renderer_ = nullptr;
    FrameInterface* interface_ = nullptr;
    bool quit_ = false;
    bool shutDown_ = false;
};

}  // namespace fs
