#pragma once
// Script commands that aim and look through the physics world (test aids).

class App;
class Script;

/// Adds `look CAMERA OBJECT [head|body]` and `print hit CAMERA` to `script`.
void AddPhysicsCommands(Script& script, App& app);
