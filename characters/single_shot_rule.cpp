#include "characters/single_shot_rule.h"

#include "characters/character_generic_handler.h"
#include "state/mission_state.h"

void SingleShotRule::Update() {
    if (judged_ || Player_ControllerState::shotsFired == 0) return;
    // The shot is out until hit detection takes it (or the sniper lets it go after half a second,
    // when it met nothing). Hit detection resolves it in a fixed step of this very frame, so what it
    // decided is still there to read: a kill, or the last target handed to the bullet camera.
    if (Player_ControllerState::shootNow) return;
    judged_ = true;
    const CharacterGenericHandler* t = target.get();
    const bool hit = (t && t->dead) || RaycastingState::shoot || RaycastingState::bodyShot || Action_BulletState::trueHit;
    if (!hit) GeneralState::fail = true;
}
