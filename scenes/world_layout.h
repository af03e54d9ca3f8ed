#pragma once
// The town of the mission scene, as assets/world.json lays it out: streets, buildings, the boiler
// yard, the chemical containers, the factory, the outpost, cars, lamps, trees and hills.

#include <string>

#include "platform/core/math.h"

namespace fs {
class Object;
class Scene;
}  // namespace fs

/// The asset that lays the town out.
inline constexpr const char* WorldAsset = "world.json";

struct WorldInfo {
    fs::Vec3 vantagePosition{0, 21.7f, 5.5f};  ///< where the sniper's eye is
    float vantageYaw = 0;
    bool loaded = false;  ///< the layout was read whole and the town built
    std::string source;   ///< where the layout was read from
    std::string fault;    ///< why it was not, when it was not
};

/// Builds the town into `scene` under one root object named "Town", from the scene's assets. A
/// layout that cannot be read whole (missing, cut short, a field missing, of the wrong kind or out
/// of its range) writes one console line naming the file and the fault and builds no town at all.
WorldInfo BuildWorld(fs::Scene& scene);

