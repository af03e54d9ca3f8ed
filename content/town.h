#pragma once
// The town's pieces as low-poly meshes: buildings with windows and roofs, streets with their
// markings, the boilers, the chemical containers, the factory, the outpost, cars, lamp posts,
// trees, road blocks and the hills on the horizon. Every piece is built around its own origin,
// standing on y = 0, facing +Z; the world layout places and turns them.

#include <cstdint>
#include <string_view>
#include <vector>

#include "content/shapes.h"

namespace content {

/// The town's colours, so every piece shares one palette.
namespace palette {
inline constexpr Color32 Asphalt{62, 64, 70, 255};
inline constexpr Color32 Sidewalk{168, 164, 154, 255};
inline constexpr Color32 Kerb{128, 124, 118, 255};
inline constexpr Color32 LaneWhite{226, 226, 214, 255};
inline constexpr Color32 LaneYellow{222, 184, 64, 255};
inline constexpr Color32 Grass{104, 142, 72, 255};
inline constexpr Color32 Dirt{150, 128, 96, 255};
inline constexpr Color32 Window{54, 70, 92, 255};
inline constexpr Color32 WindowLit{236, 206, 128, 255};
inline constexpr Color32 Frame{222, 218, 206, 255};
inline constexpr Color32 Roof{92, 86, 84, 255};
inline constexpr Color32 Steel{168, 172, 178, 255};
inline constexpr Color32 Rust{150, 84, 52, 255};
inline constexpr Color32 Concrete{186, 182, 172, 255};
inline constexpr Color32 Olive{104, 110, 66, 255};
inline constexpr Color32 Khaki{176, 160, 112, 255};
inline constexpr Color32 Hazard{232, 186, 40, 255};
inline constexpr Color32 Brick{150, 70, 54, 255};
inline constexpr Color32 TreeLeaf{74, 124, 62, 255};
inline constexpr Color32 TreeTrunk{96, 70, 48, 255};
inline constexpr Color32 Hill{112, 130, 96, 255};
inline constexpr Color32 HillFar{140, 156, 150, 255};
/// Facade colours; a building picks one by number.
Color32 Facade(int i);
/// Car paints.
Color32 CarPaint(int i);
/// Container paints.
Color32 ContainerPaint(int i);
}  // namespace palette

enum class BuildingStyle { Apartment, House, Shop, Warehouse, Tower };
BuildingStyle BuildingStyleFromName(std::string_view name);

/// A building of `size` (width X, height Y, depth Z) with window rows on its four sides, a roof
/// ledge (snipers lie behind it), a door on the +Z... front side; `seed` varies the details.
/// `far`: the same building for a distant view, its window frames and panes flat faces instead of
/// boxes (their sides, a tenth of a unit deep, are too thin to see from afar).
Mesh Building(BuildingStyle style, Vec3 size, int colour, uint32_t seed, bool far = false);
/// How deep the parts are that the far building leaves out, units.
inline constexpr float BuildingFarDetail = 0.1f;
/// A stretch of road `length` long (along Z) and `width` wide, with kerbs, sidewalks and markings.
Mesh Street(float length, float width, float sidewalk);
/// A crossing square of road.
Mesh Crossing(float size);
/// A tall industrial boiler: a cylinder on legs with a ladder, a catwalk ring on top and a valve.
Mesh Boiler(float radius, float height);
/// A valve station: pipes and a big red wheel (the valve of the boilers).
Mesh ValveStation();
/// A shipping container (12.2 x 2.6 x 2.4 m).
Mesh Container(int colour);
/// A white chemical tank with hazard bands.
Mesh ChemicalTank(float radius, float height);
/// The factory hall with saw-tooth roof lights and its chimney.
Mesh FactoryHall(Vec3 size);
Mesh Chimney(float radius, float height);
/// The outpost: a watchtower, sandbag walls, a tent.
Mesh Watchtower(float height);
Mesh Sandbags(float length);
Mesh Tent();
/// A concrete road barrier block.
Mesh Barrier();
/// A parked car.
Mesh Car(int colour);
/// A lamp post with its lamp.
Mesh LampPost();
/// A tree (trunk and a faceted crown).
Mesh Tree(float height, uint32_t seed);
/// A wooden crate (the bomb's crate).
Mesh Crate();
/// A hill on the horizon.
Mesh HillMesh(float radius, float height, bool far, uint32_t seed);
/// A rectangle on the ground, in a piece's own x and z.
struct GroundArea {
    float minX = 0, minZ = 0, maxX = 0, maxZ = 0;
};
/// A plain square of ground, 0.2 deep with its top at y = 0. Its top leaves out `covered`
/// (shrunk by a margin, so no seam can show): what lies on top there hides it anyway, and a
/// software rasteriser pays for every hidden pixel it has to test.
Mesh Ground(float size, Color32 colour, const std::vector<GroundArea>& covered = {});

}  // namespace content
