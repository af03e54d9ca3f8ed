#pragma once
// The base of every game class.
//
// Lifecycle, in engine order:
//   Awake        once, when the object is first shown after its scene (or template copy) is built
//   OnEnable     each time the behaviour becomes enabled on a shown object (after Awake)
//   Start        once, before the first frame in which it is enabled on a shown object
//   FixedUpdate  every fixed step (0.02 s of game time), before the physics step
//   Update       every frame
//   LateUpdate   every frame, after routines, animation and navigation
//   OnDisable    when it stops being enabled on a shown object (hidden, disabled, destroyed)
//   OnDestroy    when the object is freed at the end of the frame
// Contacts (OnCollisionEnter, OnTriggerEnter) arrive after the physics step that found them.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/core/object.h"
#include "platform/core/routine.h"

namespace fs {

class Audio;
class Collider;
class Console;
class GameTime;
class Input;
class PreferenceStore;
class Random;
class SceneManager;
class Services;
struct Collision;

class Behaviour : public Component {
public:
    ~Behaviour() override;

    /// A name for console lines ("General on gameController").
    std::string DebugName() const;

    // --- lifecycle hooks ------------------------------------------------------------------
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}

    // --- timed routines ------------------------------------------------------------------
    /// Runs `routine` up to its first wait and keeps it running. Returns 0 when it finished at
    /// once, or when the object is hidden (a hidden object runs no routines).
    RoutineId StartRoutine(Routine routine);
    /// Ends the routine `id` (0 = none) and sets `id` to 0.
    void StopRoutine(RoutineId& id);
    void StopAllRoutines();
    bool IsRoutineRunning(RoutineId id) const;
    /// Calls `fn` after `seconds` of game time, unless the object is hidden or destroyed first.
    RoutineId Invoke(std::function<void()> fn, double seconds);

    // --- the engine, as seen from a behaviour -----------------------------------------------
    Services& services() const;
    GameTime& time() const;
    PreferenceStore& prefs() const;
    SceneManager& scenes() const;
    Input& input() const;
    Random& random() const;
    Console& console() const;
    /// The listener (pause all, master volume) and the mixer; null when the game has no sound.
    Audio* audio() const;
    /// Writes a line to the developer console.
    void Log(std::string_view line) const;

    /// The first shown object with this tag in the loaded scenes, or nullptr.
    Object* FindWithTag(std::string_view tag) const;
    /// The first shown object with this name in the loaded scenes, or nullptr.
    Object* FindByName(std::string_view name) const;

    Behaviour* asBehaviour() override { return this; }
    bool awoken() const { return awoken_; }
    bool started() const { return started_; }

protected:
    Behaviour() = default;
    void OnActiveChanged(bool active) override;

private:
    friend class Scene;
    friend class RoutineScheduler;
    bool awoken_ = false;
    int64_t routineBudgetFrame_ = -1;  // the frame routineActivations_ counts
    int routineActivations_ = 0;
    bool routineRunaway_ = false;
    bool started_ = false;
    bool awakePending_ = false;
};

}  // namespace fs
