/*
 * Runs the game frame by frame. Frame takes all loaded scenes through one step before it begins
 * the next, so every Update is done before any timed routine resumes. Shutdown unloads the scenes
 * and then commits the preferences.
 */
#include "platform/core/engine.h"

#include "platform/store/preference_store.h"

namespace fs {

Engine::Engine(Services& services) : services_(services), scenes_(std::make_unique<SceneManager>(*this)) {}

Engine::~Engine() { Shutdown(); }

void Engine::Shutdown() {
    // The destructor calls this too, so the flag keeps an explicit Shutdown from being repeated.
    if (shutDown_) return;
    shutDown_ = true;
    // Unloading comes first so that preferences changed during teardown are part of the last
    // commit.
    scenes_->UnloadAll();
    services_.prefs.CommitFrame();
}

void Engine::Frame(int64_t unscaledNs) {
    SceneManager& sm = *scenes_;
    // 1-2. Scene switch, background loads.
    sm.ApplyPendingSwitch();
    sm.AdvanceLoads();
    // 3. Time.
    const int fixedSteps = time_.BeginFrame(unscaledNs);
    // 4. Start.
    sm.ForEachLoaded([](Scene& s) { s.RunStarts(); });
    // 5. Fixed steps.
    for (int i = 0; i < fixedSteps; ++i) {
        // A short frame may bring no fixed step at all, so FixedUpdate can be skipped in a frame
        // that still runs Update.
        time_.BeginFixedStep();
        sm.ForEachLoaded([](Scene& s) { s.RunFixedStep(); });
        time_.EndFixedStep();
    }
    // 6. Work handed over by service threads.
    for (auto& deliver : services_.beforeMainThreadWork) deliver(time_.unscaledTimeNs());
    services_.mainThread.RunPending();
    // 7. Interface input, then Update.
    if (interface_) interface_->HandleInput(*this);
    sm.ForEachLoaded([](Scene& s) { s.RunUpdate(); });
    // 8. Timed routines.
    sm.ForEachLoaded([](Scene& s) { s.RunRoutines(); });
    // 9. Animation, navigation.
    sm.ForEachLoaded([](Scene& s) { s.RunFrameSystems(); });
    // 10. LateUpdate.
    sm.ForEachLoaded([](Scene& s) { s.RunLateUpdate(); });
    // 11. Render.
    if (renderer_) renderer_->Render(*this);
    // 12. Destroy.
    sm.ForEachLoaded([](Scene& s) { s.Sweep(); });
    // 13. Store.
    services_.prefs.CommitFrame();
}

}  // namespace fs
