/*
 * Resolves the sniper's pending shot against whatever lies straight ahead of this object. Start
 * sets the target count, and FixedUpdate uses it to choose between marking a character dead and
 * preparing the bullet. The shot flags are shared with Player_Controller: its Fire sets
 * `shootNow`, a resolved shot clears it here, and `detected` tells its ShotRoutine which reload to
 * run. `shoot` carries a last-target hit over to Update, which makes the bullet.
 */
#include "mission/raycasting.h"

#include "characters/character_generic_handler.h"
#include "characters/undead.h"
#include "mission/do_not_kill_cafcs.h"
#include "mission/player_controller.h"
#include "platform/physics/physics.h"
#include "platform/store/preference_store.h"
#include "state/characters_state.h"
#include "state/keys.h"

namespace {

/// Living targets at the start of each chapter-1 mission (any mission not listed has one).
struct TargetRow {
    int targets;
    // Shorter rows are padded with zeros, so 0 can't be used as a mission number here.
    int missions[12];
};
constexpr TargetRow TargetTable[] = {
    {2, {7, 12, 14, 15, 18, 19, 21, 22, 25, 26, 27}},
    {3, {3, 6, 8, 10, 13, 23, 28, 29}},
    {5, {30}},
};

}  // namespace

int Raycasting::TargetsFor(int mission) {
    for (const TargetRow& row : TargetTable)
        for (int m : row.missions)
            if (m != 0 && m == mission) return row.targets;
    return 1;
}

void Raycasting::Start() {
    numberOfTargets = 1;
    instantiationPoint = FindWithTag("bp");
    shoot = bodyShot = headShot = false;
    // Presence decides, not value: a `startingTargets` of 0 is used as it stands.
    numberOfTargets = startingTargets ? *startingTargets : TargetsFor(prefs().Get(keys::currentmission));
}

// The delay is passed by value, so changing `waitForChaos` later doesn't move an alarm already
// waiting.
fs::Routine Raycasting::Alarm(float wait) {
    co_await fs::Wait(wait);
    Player_Controller::chaosNow = true;
}

void Raycasting::FixedUpdate() {
    fs::RaycastHit hit;
    const uint32_t mask = fs::Physics::AllLayers & ~(1u << IgnoreRaycastLayer);
    const bool met = fs::Physics::Raycast(scene(), object().position(), object().forward(), RayLength, hit, mask);
    if (!met) {
        Player_Controller::detected = 0;
    } else {
        fs::Object& struck = hit.object();
        const std::string& tag = struck.tag();
        if (tag == "body" || tag == "head") {
            if (prefs().Get(keys::currentmission) == 1) TutorialScriptState::aimed = 3;
            // The undead die only by the head: a shot anywhere else throws one back, and it comes on.
            Undead* undead = struck.GetInParent<Undead>();
            if (undead && tag != "head") {
                Player_Controller::detected = numberOfTargets <= 1 ? 1 : 0;
                if (Player_Controller::shootNow) {
                    undead->Stagger();
                    Player_Controller::shootNow = false;
                }
            } else if (numberOfTargets <= 1) {
                // At most one target alive: whoever the ray meets is treated as the last one.
                Player_Controller::detected = 1;
                if (Player_Controller::shootNow) {
                    shoot = true;
                    bodyShot = true;
                    target = hit.point;
                    targetparent = struck.parent();
                    waitForChaos = 4;
                    StartRoutine(Alarm(waitForChaos));
                    // FixedUpdate can run again before the shot routine moves on; a flag left set
                    // would launch a second bullet for the same shot.
                    Player_Controller::shootNow = false;
                }
            } else {
                Player_Controller::detected = 0;
                if (Player_Controller::shootNow) {
                    headShot = tag == "head";
                    if (auto* c = struck.GetInParent<CharacterGenericHandler>()) c->dead = true;
                    Player_Controller::shootNow = false;
                }
            }
        } else if (tag == "pedestrian") {
            Player_Controller::detected = 0;
            if (Player_Controller::shootNow) {
                if (auto* c = struck.GetInParent<DoNotKillCafcs>()) c->dead = true;
                Player_Controller::shootNow = false;
            }
        } else {
            // Scenery uses the shot up, so the block below is skipped and only the sniper's own
            // delayed alarm follows.
            Player_Controller::shootNow = false;  // scenery: `detected` keeps its value
        }
    }
    if (Player_Controller::shootNow) {
        // A shot into empty space: the alarm now, and the shot stays live until it is cleared.
        Player_Controller::chaosNow = true;
        waitForChaos = 0.2f;
        StartRoutine(Alarm(waitForChaos));
    }
}

void Raycasting::Update() {
    if (!shoot) return;
    if (fs::Object* bp = instantiationPoint.get(); bp && bullet)
        scene().Instantiate(bullet, bp->position() - fs::Vec3(0, 0.4f, 0), bp->rotation());
    // Cleared even when there is no bullet or no spawn point, so the request is never retried.
    shoot = false;
}
