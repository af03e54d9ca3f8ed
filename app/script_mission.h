#pragma once
// Script commands for playing a mission without a screen.

class App;
class Script;

/// Adds `aim target K [head|body]`, `aim OBJECT [head|body]` and `aim sky`: they turn the sniper
/// so that the aiming ray meets that character's head or body (or nothing at all).
void AddMissionCommands(Script& script, App& app);
