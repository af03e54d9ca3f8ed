#pragma once
// The input script's commands for what the player sees and touches: screenshots, touch-pad drags
// and taps on the screen.

class App;
class Script;

/// Adds "screenshot FILE.png", "drag PAD DX DY", "tap X Y" and "print-pad PAD" to a script.
void AddViewCommands(Script& script, App& app);
