#pragma once
// A passer-by or a hostage the player must not shoot: walks, flees on the alarm, leaves the scene
// at its destination, and fails the mission with "OH! You Killed an INNOCENT" when shot.
//
// It lives with the mission controller rather than with the characters: hit detection marks it
// dead, and it writes the controller's own fail-reason line.

#include <optional>
#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/math.h"
#include "platform/core/scene.h"

namespace fs {
class Animation;
}
class BezierMover;

class DoNotKillCafcs : public fs::Behaviour {
public:
    static constexpr const char* InnocentMessage = "OH! You Killed an INNOCENT";
    static constexpr float LeaveRadius = 3;

    fs::Ref<fs::Animation> thisAnim;
    fs::Ref<BezierMover> thisMover;
    bool dead = false;
    std::string currentState;  ///< "walking", "running", "idle", "hostage"; "dead" after death
    fs::Template ralaventRagdoll;
    std::optional<fs::Vec3> destination;
    /// The failure panel's line when this person dies: shot by the player, unless the level says
    /// otherwise (one of the undead got him).
    std::string deathMessage = InnocentMessage;

    void Start() override;
    void Update() override;
    bool deathProcessed() const { return once_; }

private:
    bool once_ = false;
    float distance_ = 0;
};
