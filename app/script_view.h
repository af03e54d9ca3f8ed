#pragma once
// The input script's commands for what the player sees and touches: screenshots, touch-pad drags,
// a finger's taps and the mouse's clicks on the screen, and the window's focus.

class App;
class Script;

/// Adds "screenshot FILE.png", "drag PAD DX DY", "tap X Y", "click X Y", "focus lost|gained" and
/// "print-pad PAD" to a script.
void AddViewCommands(Script& script, App& app);
