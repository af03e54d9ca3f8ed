#pragma once
// Every person the player may shoot at, or who can fail a mission by reaching a place: plays the
// clip of its state word, walks its path, applies the running mission's arrival rule, reacts to
// the alarm, and turns into a ragdoll when it dies.

#include <optional>
#include <string>

#include "platform/audio/audio.h"
#include "platform/core/behaviour.h"
#include "platform/core/math.h"
#include "platform/core/scene.h"

namespace fs {
class Animation;
}
class BezierMover;

class CharacterGenericHandler : public fs::Behaviour {
public:
    static constexpr float CrossFadeTime = 0.25f;  ///< the state section's fades
    static constexpr float RuleFadeTime = 0.3f;    ///< an arrival rule's fade

    int characterClass = 1;  ///< 1 unarmed person, 2 armed soldier; any other value has no states
    fs::Ref<BezierMover> thisMover;
    fs::Ref<fs::Animation> thisAnimation;
    fs::Ref<fs::Object> blood;       ///< kept for the scene; not read here
    fs::Ref<fs::Object> bloodPoint;  ///< kept for the scene; not read here
    float health = 100;
    bool dead = false;
    std::optional<fs::Vec3> destination;
    std::string releventState;
    fs::Template thisRagdoll;
    fs::Vec3 lookingDirection{0};
    fs::Ref<fs::Object> muzzleFlash;
    std::string soldierType;
    std::optional<fs::Vec3> destination2;
    fs::Template gun;
    fs::Ref<fs::AudioSource> irraleventSounds;
    fs::ClipRef deathSound;
    fs::ClipRef bulletSound;  ///< kept for the scene; not read here
    /// The body left where it died (empty until then): the bullet camera watches it fall.
    fs::Ref<fs::Object> ragdollBody;

    void Start() override;
    void Update() override;

    float distance() const { return distance_; }
    bool deathProcessed() const { return once_; }

    /// The arrival rule of one mission, as a table row (for the rules' tests).
    struct MissionRule {
        float radius;  ///< 0 = no arrival rule
        bool stop, fail;
        const char* state;     ///< "" = keep the state
        const char* fadeTo;    ///< "" = no cross-fade
        bool stopClips;
        bool raisesAlarm = false;  ///< every frame, wherever the character is, the alarm goes up
    };
    static MissionRule RuleFor(int mission, int characterClass, const std::string& soldierType);

    /// A region level's own arrival rule for this character, set by its scene; while it is unset
    /// the row of the chapter-1 mission being played applies.
    std::optional<MissionRule> arrivalRule;

private:
    void ApplyMissionRule(int mission);
    void ApplyRule(const MissionRule& r);
    void WorkPlaceRule();
    void StateSection();
    void AlarmReaction();
    void Die();
    void Stop();
    void FaceTowards(fs::Vec3 point);
    void CrossFade(const char* clip);
    fs::Routine SoldierShooting();
    fs::Routine DestinationChanging();
    fs::Routine FailingRoutine();

    float distance_ = 0;
    bool once_ = false;
    fs::RoutineId muzzleLoop_ = 0;
    bool failingStarted_ = false;
};
