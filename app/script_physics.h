#pragma once
// Script commands that aim and look through the physics world (test aids).

#include <string>

class App;
class Script;
namespace fs {
class Collider;
class Engine;
class Object;
}  // namespace fs

/// The object named `name` in the loaded scenes, a shown one first.
fs::Object* FindNamed(fs::Engine& engine, const std::string& name);
/// The collider of `target` to aim at: one tagged `part` ("head" or "body"), else the one on a
/// joint of that name (a civilian's colliders are all "pedestrian"), else any.
fs::Collider* AimPartOf(const fs::Object& target, const std::string& part);

/// Adds `look CAMERA OBJECT [head|body]` and `print hit CAMERA` to `script`.
void AddPhysicsCommands(Script& script, App& app);
