#pragma once
// Script commands for playing a mission without a screen.

#include "platform/core/math.h"

namespace fs {
class Object;
}
class App;
class Player_Controller;
class Script;

/// Turns the sniper so that the aiming ray, which starts at the eye, passes through `point`
/// (world units), as a player's look would.
void AimAt(Player_Controller& sniper, const fs::Object& eye, fs::Vec3 point);

/// Adds `aim target K [head|body]`, `aim OBJECT [head|body]` and `aim sky`: they turn the sniper
/// so that the aiming ray meets that character's head or body (or nothing at all).
void AddMissionCommands(Script& script, App& app);
