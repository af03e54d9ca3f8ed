#pragma once
// One of the undead: it shambles over the navigation mesh towards the nearest living person it
// hunts, or, with none left, towards the foot of the player's building. Only a shot to the head
// kills it (its handler dies as any target does); a body shot throws it back for a moment and it
// comes on again. What happens when it gets there is the level's affair: it reports whom it has
// reached (`caught`) and whether it stands at the player's door (`atVantage`).

#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/math.h"
#include "platform/core/scene.h"

namespace fs {
class Animation;
class NavMeshAgent;
}  // namespace fs
class CharacterGenericHandler;

class Undead : public fs::Behaviour {
public:
    static constexpr float RepathSeconds = 0.5f;   ///< how often it looks again where its prey is
    static constexpr float StaggerSeconds = 1.1f;  ///< how long a body shot holds it
    static constexpr float VantageReach = 3.0f;    ///< how close to the player's door it must come
    /// The failure panel's lines: a person got, the family in the car got, the player overrun.
    static constexpr const char* CaughtMessage = "A zombie got him";
    static constexpr const char* FamilyMessage = "The zombies got the family";
    static constexpr const char* OverrunMessage = "The undead got you";

    /// The people it goes for, the nearest living one first (a person gone or destroyed is dead).
    std::vector<fs::Ref<fs::Object>> prey;
    /// The foot of the player's building, where it goes once nobody else is left.
    fs::Vec3 vantage{0};
    float speed = 0.9f;
    float reach = 1.3f;
    /// The walk it plays ("shamble", or the boss's "bossShamble").
    const char* walkClip = "shamble";
    /// The aiming controls, which the bullet camera hides: a body shot that holds up the last of
    /// them gives them back, as a hit the boss lives through does.
    fs::Ref<fs::Object> playerControls;

    void Start() override;
    void Update() override;

    /// A shot that is not to the head: thrown back, held a moment, then on again.
    void Stagger();
    int staggers() const { return staggers_; }
    bool staggering() const { return staggerLeft_ > 0; }
    /// The person it has reached (it stays at him), or nullptr.
    fs::Object* caught() const { return caught_.get(); }
    /// True while it stands at the player's door.
    bool atVantage() const { return atVantage_; }
    /// Whom or what it is heading for now: a person, or nullptr for the player's building.
    fs::Object* quarry() const;
    /// True while it can still do harm (alive and shown).
    bool alive() const;

private:
    void Walk();
    void Hold(const char* clip);
    fs::Routine BackToTheScope();

    fs::Ref<CharacterGenericHandler> character_;
    fs::Ref<fs::NavMeshAgent> agent_;
    fs::Ref<fs::Animation> anim_;
    fs::Ref<fs::Object> caught_;
    float staggerLeft_ = 0;
    float repath_ = 0;
    int staggers_ = 0;
    bool atVantage_ = false;
};
