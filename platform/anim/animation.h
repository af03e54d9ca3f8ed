#pragma once
// Animation: clips of keyframed tracks, a clip player with cross-fades, and state machines.
//
// A clip moves the joints of the object it plays on (descendants found by name, or the object
// itself) through local rotations and positions, and may drive any other value through a setter
// (a panel's slide, a light's strength). The clip player (Animation) blends the clips it plays by
// weight and cross-fades between them; the state machine (Animator) plays one named state at a time
// at a settable speed, moves on to a next state when a state ends, and calls handlers for the
// clips' events ("CutSceneEnded"). Both advance once per frame, after the timed routines, by the
// scaled frame time. Names that are not there (a clip, a state) do nothing, silently.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/core/ref.h"
#include "platform/core/scene.h"

namespace fs {

/// One keyframe: a value at a time in seconds from the clip's start.
template <class T>
struct Keyframe {
    float time = 0;
    T value{};
};

/// Local rotation and position keys for one joint.
struct JointTrack {
    std::string joint;                ///< the descendant's name; "" = the animated object itself
    std::vector<Keyframe<Quat>> rotation;  ///< empty: the track leaves the rotation alone
    std::vector<Keyframe<Vec3>> position;  ///< empty: the track leaves the position alone
};

/// A number over time handed to a setter (anything that is not a joint).
struct ValueTrack {
    std::string name;  ///< tracks of the same name in blended clips are mixed by weight
    std::vector<Keyframe<float>> keys;
    std::function<void(Object& animated, float value)> apply;
};

/// A named moment of a clip; handlers bound to the name are called when playback passes it.
struct ClipEvent {
    float time = 0;
    std::string name;
};

enum class WrapMode {
    Once,          ///< plays to the end and stops there (the pose stays)
    Loop,          ///< starts over at the end
    ClampForever,  ///< holds the last frame and keeps playing
};

struct AnimationClip {
    std::string name;
    float length = 1;  ///< seconds
    WrapMode wrap = WrapMode::Loop;
    std::vector<JointTrack> joints;
    std::vector<ValueTrack> values;
    std::vector<ClipEvent> events;
};
using AnimationClipRef = std::shared_ptr<const AnimationClip>;

/// The value of a track at `time` (linear between keys, rotations along the shorter arc; held
/// before the first key and after the last).
Quat SampleKeys(const std::vector<Keyframe<Quat>>& keys, float time);
Vec3 SampleKeys(const std::vector<Keyframe<Vec3>>& keys, float time);
float SampleKeys(const std::vector<Keyframe<float>>& keys, float time);

/// Every descendant of `to` (and `to` itself) whose name matches a descendant of `from` takes that
/// one's world position and rotation: a ragdoll put in place of a character takes its pose.
void CopyPose(const Object& from, Object& to);

/// What the clip player and the state machine share: playing clips, blending, events.
class Animated : public Component {
public:
    ~Animated() override;

    /// Multiplies the frame time (0 holds everything where it is); negative values are read as 0.
    float speed() const { return speed_; }
    void SetSpeed(float s) { speed_ = s < 0 ? 0 : s; }

    /// Calls `fn` each time playback passes an event called `name` (after the frame's pose is set).
    void OnEvent(std::string name, std::function<void()> fn);
    /// Calls `target.*method()` for the event `name` while `target` exists.
    template <class T>
    void BindEvent(std::string name, T& target, void (T::*method)()) {
        Ref<T> ref(target);
        OnEvent(std::move(name), [ref, method] {
            if (T* t = ref.get()) (t->*method)();
        });
    }

    /// Advances by `seconds` of game time, sets the pose and calls event handlers (the frame step
    /// does this; tests may call it directly).
    void Advance(float seconds);

protected:
    struct Playing {
        AnimationClipRef clip;
        std::string state;   // the state machine's state name ("" for the clip player)
        std::string next;    // the state that follows when this one ends
        float speed = 1;     // the state's own speed
        float time = 0;      // seconds since it started, not wrapped
        float weight = 0;
        float target = 0;    // the weight it fades towards
        float rate = 0;      // weight per second while fading
        bool fresh = true;   // no frame has run yet: events at its very start are due
        bool finished = false;
        bool stop = false;   // leaves once this frame's pose is set
    };
    std::vector<Playing> playing_;

    /// Called when a state that does not loop has reached its end.
    virtual void OnFinished(Playing& /*p*/, std::vector<Playing>& /*added*/) {}
    /// Called before the first frame's advance (the clip or state to start with).
    virtual void Begin() {}
    void OnActiveChanged(bool active) override;
    void OnDetached() override;
    Playing* FindPlaying(const AnimationClip* clip);
    /// Stops fading and sets every other clip's weight to 0.
    void Solo(Playing& p);
    /// Fades `p` in and every other clip out over `seconds`.
    void FadeTo(Playing& p, float seconds);

private:
    struct Slot {
        Ref<Object> joint;
        Vec3 restPosition{0};
        Quat restRotation{1, 0, 0, 0};
        Quat rot{0, 0, 0, 0};
        Vec3 pos{0};
        float rotWeight = 0, posWeight = 0;
    };
    struct Binding {
        std::vector<int> slots;  // per joint track: its slot, or -1 when the joint is missing
    };
    const Binding& Bind(const AnimationClip& clip);
    void ApplyPose();

    float speed_ = 1;
    std::vector<Slot> slots_;
    std::unordered_map<const AnimationClip*, Binding> bindings_;
    std::vector<AnimationClipRef> keepAlive_;  // clips that have bindings, so their addresses stay theirs
    std::unordered_multimap<std::string, std::function<void()>> handlers_;
    std::vector<std::string> fired_;
    bool registered_ = false;
    bool begun_ = false;
};

/// The clip player: named clips, played alone or cross-faded.
class Animation : public Animated {
public:
    /// Adds a clip, replacing one of the same name.
    void AddClip(AnimationClipRef clip);
    bool HasClip(std::string_view name) const { return Find(name) != nullptr; }
    size_t clipCount() const { return clips_.size(); }

    /// Plays `name` alone at full weight and stops the others. A clip already playing goes on from
    /// where it is; one that had stopped starts again. Returns false for an unknown name.
    bool Play(std::string_view name);
    /// Fades `name` in and every other playing clip out over `fadeLength` seconds.
    void CrossFade(std::string_view name, float fadeLength = 0.3f);
    /// Stops every clip; the joints keep the pose they have.
    void Stop();
    void Stop(std::string_view name);
    /// True while any clip plays (a clip that plays once stops at its end).
    bool isPlaying() const;
    bool IsPlaying(std::string_view name) const;
    /// The clip's blend weight now, 0 to 1 (0 when it is not playing).
    float Weight(std::string_view name) const;
    /// Seconds since the clip started (not wrapped), 0 when it is not playing.
    float Time(std::string_view name) const;

    /// The clip played from the first frame, unless another was asked for first ("" = none).
    std::string playAutomatically;

protected:
    void Begin() override;
    void OnFinished(Playing& p, std::vector<Playing>& added) override;

private:
    const AnimationClipRef* Find(std::string_view name) const;
    const Playing* FindPlaying(std::string_view name) const;
    std::vector<AnimationClipRef> clips_;
};

/// A named state of a state machine: a clip at a speed, and what follows it.
struct AnimatorState {
    std::string name;
    AnimationClipRef clip;
    float speed = 1;
    std::string next;  ///< played when this state ends (its clip does not loop); "" = hold the last frame
};

struct AnimatorController {
    std::vector<AnimatorState> states;
    std::string entry;  ///< played from the first frame unless another state was asked for ("" = none)
    const AnimatorState* Find(std::string_view name) const;
};
using ControllerRef = std::shared_ptr<const AnimatorController>;

/// The state machine: one state at a time (two while cross-fading), a playback speed, events.
class Animator : public Animated {
public:
    explicit Animator(ControllerRef controller = nullptr) : controller_(std::move(controller)) {}

    void SetController(ControllerRef controller) { controller_ = std::move(controller); }
    const AnimatorController* controller() const { return controller_.get(); }
    bool HasState(std::string_view name) const;

    /// Plays the state `name` from its start; an unknown name does nothing and returns false.
    bool Play(std::string_view name);
    /// Fades from the current state into `name` over `seconds`.
    bool CrossFade(std::string_view name, float seconds);
    /// The state playing now ("" before any).
    const std::string& currentState() const;
    /// Seconds into the current state (scaled by the speeds).
    float stateTime() const;
    /// True once the current state has reached its end and holds its last frame.
    bool stateFinished() const;

protected:
    void Begin() override;
    void OnFinished(Playing& p, std::vector<Playing>& added) override;

private:
    Playing Start(const AnimatorState& s) const;
    ControllerRef controller_;
};

/// Advances the scene's clip players and state machines once per frame (after the routines).
class AnimationSystem : public SceneSystem {
public:
    explicit AnimationSystem(Scene& scene) : scene_(scene) {}
    void FrameStep() override;
    void Shutdown() override { animated_.clear(); }

private:
    friend class Animated;
    Scene& scene_;
    std::vector<Animated*> animated_;
};

}  // namespace fs
