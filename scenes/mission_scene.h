#pragma once
// Scene 3, the chapter-1 mission scene: the town, the sniper on his rooftop, the interface, and
// the thirty missions' set-ups, each hidden until the mission controller shows the one being played.

#include <vector>

#include "platform/core/scene_manager.h"

/// The build stages of the mission scene, in order (a background load runs one a frame).
std::vector<fs::SceneStage> MissionSceneStages();

/// Layers of the mission scene.
namespace layers {
inline constexpr int Default = 0;
inline constexpr int IgnoreRaycast = 2;  ///< the bullet: the aiming ray passes through it
inline constexpr int FirstPerson = 8;    ///< the sniper's own rifle: not drawn through the scope
}  // namespace layers
