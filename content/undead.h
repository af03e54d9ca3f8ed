#pragma once
// How the undead move: a hunched, lurching shamble with the arms reaching out ahead and one leg
// dragging; the jolt of a body shot; the clawing and biting when one has reached someone. A dead
// man keeps the living's skeleton and clips, so his ragdoll takes his pose as anyone's does; these
// are added to his clip player beside the others.

#include <vector>

#include "platform/anim/animation.h"

namespace content {

/// "shamble" (the walk), "bossShamble" (the boss's heavier stride), "stagger" (a body shot's
/// jolt) and "claw" (clawing at someone, or at the door of the player's building). Shared, made once.
const std::vector<fs::AnimationClipRef>& UndeadClips();

}  // namespace content
