#pragma once
// The town of the mission scene, as assets/world.json lays it out: streets, buildings, the boiler
// yard, the chemical containers, the factory, the outpost, cars, lamps, trees and hills.

#include <string>

#include "platform/core/math.h"

namespace fs {
class Object;
class Scene;
}  // namespace fs

struct WorldInfo {
    fs::Vec3 vantagePosition{0, 21.7f, 5.5f};  ///< where the sniper's eye is
    float vantageYaw = 0;
    bool loaded = false;
};

/// Builds the town into `scene` under one root object named "Town". A malformed layout writes a
/// console line naming the file and the field and builds what it could read.
WorldInfo BuildWorld(fs::Scene& scene);

