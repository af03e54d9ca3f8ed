#pragma once
// The town of the mission scene, as assets/world.json lays it out: streets, buildings, the boiler
// yard, the chemical containers, the factory, the outpost, cars, lamps, trees and hills. A region's
// world is laid out the same way from its own file (the train yard's tracks, platforms, trains,
// tunnel and sheds are pieces like the town's).

#include <optional>
#include <string>

#include "platform/core/color.h"
#include "platform/core/math.h"

namespace fs {
class Object;
class Scene;
}  // namespace fs

/// The asset that lays the town out.
inline constexpr const char* WorldAsset = "world.json";

/// The part of a world its people walk, for the navigation mesh.
struct NavigationArea {
    fs::Vec3 min{0}, max{0};
    float cellSize = 0.5f;  ///< metres
};

/// The light and air a world asks for (a region's smoke and haze); what it leaves out stays as
/// the scene has it.
struct WorldAir {
    float fogStart = 160, fogEnd = 1500;
    std::optional<fs::Color> fogColour, skyTop, skyHorizon, sunColour, ambientSky;
    float sunIntensity = 1.05f;
};

struct WorldInfo {
    fs::Vec3 vantagePosition{0, 21.7f, 5.5f};  ///< where the sniper's eye is
    float vantageYaw = 0;
    /// Where a world says its people walk (the town's scene knows its own).
    std::optional<NavigationArea> navigation;
    std::optional<WorldAir> air;
    bool loaded = false;  ///< the layout was read whole and the town built
    std::string source;   ///< where the layout was read from
    std::string fault;    ///< why it was not, when it was not
};

/// Builds the world that `asset` lays out into `scene` under one root object named `rootName`, from
/// the scene's assets. A layout that cannot be read whole (missing, cut short, a field missing, of
/// the wrong kind or out of its range) writes one console line naming the file and the fault and
/// builds no world at all.
WorldInfo BuildWorld(fs::Scene& scene, const std::string& asset = WorldAsset, const std::string& rootName = "Town");

