/*
 * Builds a town's buildings, streets, industrial pieces, props and ground as meshes coloured per
 * vertex. A builder starts a fresh mesh about its own origin with its foot near y = 0, adds
 * primitives to it, and computes the bounds once the parts are in. Two placing habits run side by
 * side: Append is given a primitive's centre, so a cylinder standing on the ground goes at half
 * its height, while AddBox is given the height of the box's foot. Seeded pieces draw details from
 * one Dice in a fixed sequence, so an extra draw changes the details after it.
 */
#include "content/town.h"

#include <algorithm>
#include <cmath>

namespace content {
namespace {

using fs::Quat;

/// A tiny deterministic generator for the pieces' details.
struct Dice : DetailDice {
    // The second argument is the same for each piece, so the seed alone decides the sequence.
    explicit Dice(uint32_t seed) : DetailDice(seed, 12345u) {}
};

/// A flat rectangle of `w` by `h` centred at `at`, facing +Z turned by `r`.
void FrontQuad(Mesh& m, float w, float h, Vec3 at, Quat r, Color32 c) {
    // The corners run counter-clockwise seen from +Z, matching the normal. The quad is built about
    // its own middle and left to Append to turn and move, so position and normal stay in step.
    Mesh q;
    q.name = "quad";
    const float x = w * 0.5f, y = h * 0.5f;
    for (const Vec3& p : {Vec3(-x, -y, 0), Vec3(x, -y, 0), Vec3(x, y, 0), Vec3(-x, y, 0)}) {
        q.positions.push_back(p);
        q.normals.push_back({0, 0, 1});
        q.colors.push_back(c);
    }
    q.indices = {0, 1, 2, 0, 2, 3};
    Append(m, q, at, r);
}

/// A pane or frame `size` big centred at `at` standing proud of a wall: a box, or for a far view
/// only its front face (its sides are too thin to see from afar).
void Pane(Mesh& m, Vec3 size, Vec3 at, Quat r, Color32 c, bool far) {
    // The quad is pushed forward by half the thickness, to where the box's front face would be, so
    // near and far panes line up. It has one face to the box's six, and can be seen from its front
    // alone, so `r` must turn +Z away from the wall.
    if (far)
        FrontQuad(m, size.x, size.y, at + r * Vec3(0, 0, size.z * 0.5f), r, c);
    else
        Append(m, Box(size, c), at, r);
}

/// Window rows on one face of a box of size `size`: `facing` is the face's outward axis in the
/// building's frame (+Z, -Z, +X, -X).
void Windows(Mesh& m, Vec3 size, Vec3 facing, int floors, float floorHeight, float groundFloor, Dice& dice,
             BuildingStyle style, bool far) {
    // Width and depth swap for the X faces, so the code below can work in one wall frame: u along
    // the wall, y up, +Z outward, with `turn` carrying the result to the real face.
    const bool alongX = std::abs(facing.z) > 0.5f;
    const float span = alongX ? size.x : size.z;
    const float depth = alongX ? size.z : size.x;
    // The columns share the wall evenly. A 12 m span gives 3 columns at a pitch of 4 m with
    // windows 1.5 m wide; a 2 m span still gets one column, its window narrowed to 1.1 m.
    const int columns = std::max(1, static_cast<int>(span / 3.2f));
    const float pitch = span / static_cast<float>(columns);
    const float w = std::min(1.5f, pitch * 0.55f), h = floorHeight * 0.5f;
    const Quat turn = alongX ? (facing.z > 0 ? Yaw(0) : Yaw(180)) : (facing.x > 0 ? Yaw(90) : Yaw(-90));
    for (int f = 0; f < floors; ++f) {
        // This is the window's lower edge, not its middle: a window fills 0.3 to 0.8 of its floor.
        // With 3.2 m floors starting at 0.4, the first row runs from 1.36 to 2.96.
        const float y = groundFloor + f * floorHeight + floorHeight * 0.3f;
        for (int c = 0; c < columns; ++c) {
            const float u = -span * 0.5f + pitch * (static_cast<float>(c) + 0.5f);
            // A lit window takes one draw here and an unlit one takes two, so the sequence depends
            // on earlier results. `far` has no say in the draws, which keeps the same windows lit
            // in the near and far meshes of one seed.
            const bool lit = dice.Unit() < 0.12f;
            const Color32 glass = lit ? palette::WindowLit : Shade(palette::Window, 0.9f + 0.2f * dice.Unit());
            // Frame and glass stand a hand's width proud of the wall, so they catch the sun.
            const Vec3 at = turn * Vec3(u, y, depth * 0.5f + 0.06f);
            Pane(m, {w + 0.24f, h + 0.24f, 0.08f}, at + Vec3(0, h * 0.5f, 0), turn, palette::Frame, far);
            // The glass's front lies 0.15 from the wall and the frame's 0.10, so the frame shows
            // as a 0.12 m border. The gap holds for the flat far quads too; at equal depth the two
            // would flicker.
            Pane(m, {w, h, 0.1f}, turn * Vec3(u, y + h * 0.5f, depth * 0.5f + 0.1f), turn, glass, far);
            // The test order matters: the draw is made for apartments above the first row and for
            // nothing else. The slab is 0.9 deep and centred 0.45 out, so its back edge meets the
            // wall.
            if (style == BuildingStyle::Apartment && f > 0 && dice.Unit() < 0.25f) {
                // A small balcony slab.
                Append(m, Box({w + 0.8f, 0.15f, 0.9f}, palette::Concrete), turn * Vec3(u, y - 0.15f, depth * 0.5f + 0.45f),
                       turn);
            }
        }
    }
}

}  // namespace

namespace palette {
// Indices past the end wrap round and negative ones lose their sign: with eight colours, 9 gives
// entry 1 and -3 gives entry 3. Reordering the table repaints existing buildings.
Color32 Facade(int i) {
    static constexpr Color32 colours[] = {{222, 200, 160, 255}, {198, 120, 90, 255},  {232, 214, 150, 255},
                                          {190, 190, 182, 255}, {214, 168, 160, 255}, {150, 176, 170, 255},
                                          {206, 184, 138, 255}, {176, 150, 122, 255}};
    return colours[static_cast<size_t>(std::abs(i)) % std::size(colours)];
}
// Building picks its awnings from here with Int(7), the length of this table, so a change in
// length needs that number changed as well.
Color32 CarPaint(int i) {
    static constexpr Color32 colours[] = {{176, 40, 36, 255},  {38, 76, 140, 255},  {222, 222, 216, 255},
                                          {40, 40, 44, 255},   {212, 170, 40, 255}, {74, 120, 84, 255},
                                          {150, 150, 156, 255}};
    return colours[static_cast<size_t>(std::abs(i)) % std::size(colours)];
}
Color32 ContainerPaint(int i) {
    static constexpr Color32 colours[] = {{168, 52, 40, 255}, {44, 88, 150, 255}, {66, 120, 72, 255},
                                          {206, 120, 40, 255}, {120, 120, 126, 255}};
    return colours[static_cast<size_t>(std::abs(i)) % std::size(colours)];
}
}  // namespace palette

// Names must match exactly, in lower case. Anything else, an empty name or "Shop" included,
// becomes an apartment block without an error.
BuildingStyle BuildingStyleFromName(std::string_view name) {
    if (name == "house") return BuildingStyle::House;
    if (name == "shop") return BuildingStyle::Shop;
    if (name == "warehouse") return BuildingStyle::Warehouse;
    if (name == "tower") return BuildingStyle::Tower;
    return BuildingStyle::Apartment;
}

// `size` is the wall box alone: the ledge and plinth reach past it sideways, and the roof, parapet
// and roof details rise above size.y. `far` flattens the window panes and leaves the rest of the
// geometry as it is. The dice serve the roof first, then the windows face by face, then the
// awning.
Mesh Building(BuildingStyle style, Vec3 size, int colour, uint32_t seed, bool far) {
    Dice dice(seed);
    Mesh m;
    m.name = "building";
    const Color32 wall = palette::Facade(colour);
    // A warehouse counts as one floor of its full height. Others get as many whole 3.2 m floors as
    // fit, at least one: 10 m gives 3.
    const float floorHeight = style == BuildingStyle::Warehouse ? size.y : 3.2f;
    const int floors = std::max(1, static_cast<int>(size.y / floorHeight));
    AddBox(m, size, {0, 0, 0}, wall);
    // A darker plinth and a roof ledge: the silhouette reads at a distance.
    AddBox(m, {size.x + 0.3f, 0.8f, size.z + 0.3f}, {0, 0, 0}, Shade(wall, 0.75f));
    AddBox(m, {size.x + 0.4f, 0.35f, size.z + 0.4f}, {0, size.y - 0.35f, 0}, Shade(wall, 0.82f));
    if (style == BuildingStyle::House) {
        // A pitched roof along X, overhanging the walls a little.
        const float rise = std::min(size.x, size.z) * 0.35f;
        Append(m, Prism(size.x + 0.8f, size.z + 0.8f, rise, {150, 74, 56, 255}), {0, size.y, 0});
    } else {
        // Flat roof details: a stair hut, tanks, vents; a parapet all round.
        const float p = 0.25f;
        const Color32 par = Shade(wall, 0.88f);
        // Each parapet strip is moved in by half its thickness, so its outer side is flush with
        // the wall. The roof sheet below is 0.5 smaller than the walls, twice the strip's 0.25,
        // and so fits exactly between them.
        AddBox(m, {size.x, 1.0f, p}, {0, size.y, size.z * 0.5f - p * 0.5f}, par);
        AddBox(m, {size.x, 1.0f, p}, {0, size.y, -size.z * 0.5f + p * 0.5f}, par);
        AddBox(m, {p, 1.0f, size.z}, {size.x * 0.5f - p * 0.5f, size.y, 0}, par);
        AddBox(m, {p, 1.0f, size.z}, {-size.x * 0.5f + p * 0.5f, size.y, 0}, par);
        AddBox(m, {size.x - 0.5f, 0.05f, size.z - 0.5f}, {0, size.y, 0}, palette::Roof);
        if (style != BuildingStyle::Warehouse) {
            const Vec3 hut{std::min(4.0f, size.x * 0.3f), 2.6f, std::min(3.5f, size.z * 0.3f)};
            // Both draws sit inside one braced list, which C++ evaluates left to right, so x takes
            // the first and z the second. Plain call arguments would give no such promise.
            AddBox(m, hut, {size.x * 0.2f * (dice.Unit() - 0.5f), size.y, size.z * 0.2f * (dice.Unit() - 0.5f)},
                   Shade(wall, 0.7f));
            if (dice.Unit() < 0.6f)
                Append(m, Cylinder(1.1f, 2.0f, 10, palette::Steel),
                       {-size.x * 0.3f, size.y + 1.8f, size.z * 0.25f});
            for (int v = 0; v < 3; ++v)
                AddBox(m, {0.6f, 0.7f, 0.6f},
                       {size.x * (dice.Unit() - 0.5f) * 0.7f, size.y, size.z * (dice.Unit() - 0.5f) * 0.7f},
                       palette::Steel);
        } else {
            // Warehouses: a ribbed shallow roof.
            for (float x = -size.x * 0.5f + 2; x < size.x * 0.5f - 1; x += 4)
                AddBox(m, {0.3f, 0.4f, size.z - 0.6f}, {x, size.y, 0}, Shade(palette::Roof, 1.2f));
        }
    }
    const float groundFloor = style == BuildingStyle::Shop ? 0.6f : 0.4f;
    if (style == BuildingStyle::Warehouse) {
        // Big doors instead of windows, and a row of high windows.
        AddBox(m, {std::min(6.0f, size.x * 0.4f), std::min(5.0f, size.y * 0.6f), 0.15f}, {0, 0, size.z * 0.5f + 0.05f},
               Shade(palette::Steel, 0.8f));
        for (float x = -size.x * 0.5f + 2; x < size.x * 0.5f - 1.5f; x += 3)
            Pane(m, {1.6f, 0.8f, 0.1f}, {x, size.y - 1.6f + 0.4f, size.z * 0.5f + 0.06f}, Yaw(0), palette::Window, far);
        // The near pane is a box, the same from front and back, so it needs no turn. The far pane
        // is a single quad facing +Z and must be turned round, or it would face into the wall.
        for (float x = -size.x * 0.5f + 2; x < size.x * 0.5f - 1.5f; x += 3)
            Pane(m, {1.6f, 0.8f, 0.1f}, {x, size.y - 1.6f + 0.4f, -size.z * 0.5f - 0.06f},
                 far ? Yaw(180) : Quat(1, 0, 0, 0), palette::Window, far);
    } else {
        // The shop front takes the place of the lowest window row, so the rows start one floor up
        // and are one fewer. A one-floor shop gets none, as the loop in Windows then runs zero
        // times.
        const int upper = style == BuildingStyle::Shop ? floors - 1 : floors;
        const float start = style == BuildingStyle::Shop ? groundFloor + floorHeight : groundFloor;
        for (Vec3 face : {Vec3(0, 0, 1), Vec3(0, 0, -1), Vec3(1, 0, 0), Vec3(-1, 0, 0)})
            Windows(m, size, face, upper, floorHeight, start, dice, style, far);
        if (style == BuildingStyle::Shop) {
            // A shop front: wide glass, an awning in a bright colour.
            const Color32 awning = palette::CarPaint(dice.Int(7));
            // Shops get glass and an awning on both the +Z and -Z faces. The door comes on +Z
            // alone; its front lies 0.12 from the wall against the glass's 0.11, so it is not
            // hidden behind the glass.
            for (float sign : {1.0f, -1.0f}) {
                AddBox(m, {size.x * 0.8f, 2.2f, 0.1f}, {0, 0.7f, sign * (size.z * 0.5f + 0.06f)},
                       Shade(palette::Window, 1.3f));
                // The awning reaches 0.05 into the wall, leaving no gap, and its tilt changes sign
                // with the face so that both slope alike as seen from their own side.
                Append(m, Box({size.x * 0.85f, 0.15f, 1.6f}, awning),
                       {0, 3.4f, sign * (size.z * 0.5f + 0.75f)}, Pitch(sign * -12));
            }
        }
        // A door on the front.
        AddBox(m, {1.4f, 2.3f, 0.12f}, {size.x * 0.25f, 0, size.z * 0.5f + 0.06f}, {92, 62, 44, 255});
    }
    m.ComputeBounds();
    return m;
}

// The street runs along Z and is `width` plus two sidewalks across. The centre dashes are 3 m long
// with 3 m between: a length of 30 gives five, starting at -13.5 and ending at 13.5.
Mesh Street(float length, float width, float sidewalk) {
    Mesh m;
    m.name = "street";
    Append(m, Box({width, 0.1f, length}, palette::Asphalt), {0, 0.05f, 0});
    for (float side : {-1.0f, 1.0f}) {
        const float x = side * (width * 0.5f + sidewalk * 0.5f);
        Append(m, Box({sidewalk, 0.22f, length}, palette::Sidewalk), {x, 0.11f, 0});
        // The kerb tops the sidewalk by 2 cm and overlaps it, so the two top faces never share a
        // plane. The painted lines likewise end 2 cm above the asphalt, whose top is at 0.1.
        Append(m, Box({0.25f, 0.24f, length}, palette::Kerb), {side * (width * 0.5f + 0.12f), 0.12f, 0});
        // Edge lines.
        Append(m, Box({0.15f, 0.02f, length}, palette::LaneWhite), {side * (width * 0.5f - 0.5f), 0.11f, 0});
    }
    // A dashed centre line.
    for (float z = -length * 0.5f + 1.5f; z < length * 0.5f - 1.5f; z += 6)
        Append(m, Box({0.18f, 0.02f, 3}, palette::LaneYellow), {0, 0.11f, z + 1.5f});
    m.ComputeBounds();
    return m;
}

// The asphalt has the same 0.1 top as Street, so the two meet level.
Mesh Crossing(float size) {
    Mesh m;
    m.name = "crossing";
    Append(m, Box({size, 0.1f, size}, palette::Asphalt), {0, 0.05f, 0});
    // Zebra stripes on the four approaches.
    for (int side = 0; side < 4; ++side) {
        // One approach is laid out on the +Z side and turned in quarter turns. For a size of 10,
        // each side gets seven stripes from x = -4 to 3.2, ending 0.3 short of the edge.
        const Quat r = Yaw(90.0f * side);
        for (float x = -size * 0.4f; x <= size * 0.4f; x += 1.2f)
            Append(m, Box({0.6f, 0.02f, 2.2f}, palette::LaneWhite), r * Vec3(x, 0.11f, size * 0.5f - 1.4f), r);
    }
    m.ComputeBounds();
    return m;
}

// `height` is the drum alone; it stands on 2.5 m legs, with the dome and railing above. The ladder
// is on the -Z side, while Building has its door on +Z.
Mesh Boiler(float radius, float height) {
    Mesh m;
    m.name = "boiler";
    const float legs = 2.5f;
    for (int i = 0; i < 4; ++i) {
        // The eighth-turn offset puts the legs on the diagonals, and 0.7 of the radius keeps them
        // under the drum.
        const float a = fs::Pi * 0.5f * i + fs::Pi * 0.25f;
        AddBox(m, {0.4f, legs, 0.4f}, {radius * 0.7f * std::cos(a), 0, radius * 0.7f * std::sin(a)}, palette::Rust);
    }
    Append(m, Cylinder(radius, height, 16, palette::Steel), {0, legs + height * 0.5f, 0});
    // Bands, a domed top, a catwalk with a railing.
    for (float y : {0.25f, 0.5f, 0.75f})
        Append(m, Cylinder(radius + 0.06f, 0.3f, 16, Shade(palette::Steel, 0.8f)), {0, legs + height * y, 0});
    // The cone is half a radius tall, so raising its centre by a quarter radius sets its base on
    // the drum's top.
    Append(m, Cone(radius, radius * 0.5f, 16, Shade(palette::Steel, 1.08f)), {0, legs + height + radius * 0.25f, 0});
    Append(m, Cylinder(radius + 1.0f, 0.15f, 16, Shade(palette::Rust, 1.1f)), {0, legs + height, 0});
    for (int i = 0; i < 12; ++i) {
        const float a = 2 * fs::Pi * i / 12.0f;
        AddBox(m, {0.08f, 1.1f, 0.08f}, {(radius + 0.9f) * std::cos(a), legs + height, (radius + 0.9f) * std::sin(a)},
               palette::Hazard);
    }
    // A ladder up the front.
    AddBox(m, {0.9f, height, 0.1f}, {0, legs, -radius - 0.3f}, Shade(palette::Rust, 0.9f));
    for (float y = 0.5f; y < height; y += 0.6f)
        AddBox(m, {0.9f, 0.06f, 0.12f}, {0, legs + y, -radius - 0.36f}, palette::Hazard);
    m.ComputeBounds();
    return m;
}

Mesh ValveStation() {
    Mesh m;
    m.name = "valve";
    AddBox(m, {3, 0.3f, 2}, {0, 0, 0}, palette::Concrete);
    // Cylinders stand along Y: Roll(90) lays one along X, and Pitch(90), used for the wheel and
    // its stem, along Z. The stem starts inside the pipe and ends within the wheel, so no gap
    // shows.
    Append(m, Cylinder(0.35f, 3.2f, 10, palette::Steel), {0, 1.3f, 0}, Roll(90));
    Append(m, Cylinder(0.35f, 1.4f, 10, palette::Steel), {1.4f, 0.9f, 0});
    Append(m, Cylinder(0.35f, 1.4f, 10, palette::Steel), {-1.4f, 0.9f, 0});
    // The red wheel of the valve, facing the street.
    Append(m, Cylinder(0.1f, 0.9f, 8, palette::Steel), {0, 1.3f, -0.7f}, Pitch(90));
    Append(m, Cylinder(0.65f, 0.12f, 14, {200, 36, 30, 255}), {0, 1.3f, -1.15f}, Pitch(90));
    m.ComputeBounds();
    return m;
}

Mesh Container(int colour) {
    Mesh m;
    m.name = "container";
    const Color32 c = palette::ContainerPaint(colour);
    // The ribs and bars are centred near the faces of this box and stand about 6 cm proud, so
    // changing its size means moving them too. The bars are on +Z alone, making that the door end.
    AddBox(m, {2.44f, 2.59f, 12.19f}, {0, 0, 0}, c);
    // Corrugation ribs and door bars.
    for (float z = -5.6f; z <= 5.6f; z += 0.8f)
        for (float side : {-1.0f, 1.0f}) AddBox(m, {0.08f, 2.4f, 0.25f}, {side * 1.24f, 0.09f, z}, Shade(c, 0.8f));
    for (float x : {-0.6f, -0.2f, 0.2f, 0.6f}) AddBox(m, {0.06f, 2.4f, 0.06f}, {x, 0.09f, 6.12f}, Shade(c, 0.7f));
    m.ComputeBounds();
    return m;
}

Mesh ChemicalTank(float radius, float height) {
    Mesh m;
    m.name = "tank";
    AddBox(m, {radius * 2.4f, 0.5f, radius * 2.4f}, {0, 0, 0}, palette::Concrete);
    Append(m, Cylinder(radius, height, 14, {232, 232, 226, 255}), {0, 0.5f + height * 0.5f, 0});
    for (float y : {0.3f, 0.7f}) {
        // The black band is narrower in height but 1 cm larger in radius than this one, so it
        // shows as a stripe across its middle instead of being buried.
        Append(m, Cylinder(radius + 0.05f, 0.5f, 14, palette::Hazard), {0, 0.5f + height * y, 0});
        Append(m, Cylinder(radius + 0.06f, 0.2f, 14, {30, 30, 30, 255}), {0, 0.5f + height * y, 0});
    }
    Append(m, Cylinder(radius * 0.98f, 0.4f, 14, Shade(palette::Steel, 0.9f)), {0, 0.7f + height, 0});
    m.ComputeBounds();
    return m;
}

Mesh FactoryHall(Vec3 size) {
    Mesh m;
    m.name = "factory";
    AddBox(m, size, {0, 0, 0}, palette::Brick);
    AddBox(m, {size.x + 0.4f, 1.0f, size.z + 0.4f}, {0, 0, 0}, Shade(palette::Brick, 0.7f));
    // Saw-tooth roof: slanted glass and steel strips along X.
    const int teeth = std::max(2, static_cast<int>(size.z / 6));
    // The teeth divide the depth evenly: 30 m gives five of 6 m, and 8 m gives the minimum two of
    // 4 m.
    const float pitch = size.z / teeth;
    for (int i = 0; i < teeth; ++i) {
        const float z = -size.z * 0.5f + pitch * (i + 0.5f);
        // Tilting by 22 degrees shortens a slab's reach to about 0.93 of its length; the extra
        // tenth brings it back to 1.02 of the pitch, so neighbouring teeth leave no gap.
        Append(m, Box({size.x, 0.2f, pitch * 1.1f}, palette::Roof), {0, size.y + 1.2f, z}, Pitch(-22));
        Append(m, Box({size.x, 2.2f, 0.15f}, palette::Window), {0, size.y + 1.1f, z + pitch * 0.5f});
    }
    // Tall windows along the long sides and a loading door.
    for (float x = -size.x * 0.5f + 3; x < size.x * 0.5f - 2; x += 4)
        for (float side : {-1.0f, 1.0f})
            AddBox(m, {2, size.y * 0.45f, 0.12f}, {x, size.y * 0.3f, side * (size.z * 0.5f + 0.06f)}, palette::Window);
    // The door is a fixed 8 by 6 m whatever the hall's size, so the hall needs to be larger than
    // that. It stands further out than the windows and covers those behind it.
    AddBox(m, {8, 6, 0.2f}, {0, 0, -size.z * 0.5f - 0.08f}, Shade(palette::Steel, 0.7f));
    m.ComputeBounds();
    return m;
}

Mesh Chimney(float radius, float height) {
    Mesh m;
    m.name = "chimney";
    Append(m, Cylinder(radius, height, 12, Shade(palette::Brick, 0.9f)), {0, height * 0.5f, 0});
    // The cap's top is level with the shaft's, so `height` is the height of the whole chimney.
    Append(m, Cylinder(radius * 1.15f, 0.8f, 12, Shade(palette::Brick, 0.6f)), {0, height - 0.4f, 0});
    for (float y = height * 0.2f; y < height * 0.8f; y += height * 0.2f)
        Append(m, Cylinder(radius * 1.03f, 0.5f, 12, {226, 226, 220, 255}), {0, y, 0});
    m.ComputeBounds();
    return m;
}

// `height` is where the cabin floor starts, not the top of the tower: the roof's point is 3.9 m
// higher, so a height of 10 makes 13.9 m.
Mesh Watchtower(float height) {
    Mesh m;
    m.name = "watchtower";
    const float w = 3.2f;
    for (float x : {-1.0f, 1.0f})
        for (float z : {-1.0f, 1.0f}) AddBox(m, {0.3f, height, 0.3f}, {x * w * 0.45f, 0, z * w * 0.45f}, palette::TreeTrunk);
    // Cross braces and a cabin with a roof.
    for (float y = height * 0.3f; y < height; y += height * 0.35f)
        for (int side = 0; side < 4; ++side)
            Append(m, Box({w, 0.15f, 0.15f}, palette::TreeTrunk), Yaw(90.0f * side) * Vec3(0, y, w * 0.45f),
                   Yaw(90.0f * side));
    AddBox(m, {w + 0.6f, 0.25f, w + 0.6f}, {0, height, 0}, Shade(palette::TreeTrunk, 1.2f));
    for (int side = 0; side < 4; ++side)
        AddBox(m, {w + 0.6f, 1.1f, 0.12f}, Yaw(90.0f * side) * Vec3(0, height + 0.25f, (w + 0.6f) * 0.5f),
               palette::Khaki, Yaw(90.0f * side));
    for (float x : {-1.0f, 1.0f})
        for (float z : {-1.0f, 1.0f})
            AddBox(m, {0.15f, 2.3f, 0.15f}, {x * (w * 0.5f + 0.2f), height + 0.25f, z * (w * 0.5f + 0.2f)},
                   palette::TreeTrunk);
    // A cone with four sides is a pyramid; the eighth turn lines its edges up with the square
    // cabin. Its base is at height + 2.5, just below the tops of the corner posts, so they join.
    Append(m, Cone(w * 0.95f, 1.4f, 4, palette::Olive), {0, height + 3.2f, 0}, Yaw(45));
    m.ComputeBounds();
    return m;
}

Mesh Sandbags(float length) {
    Mesh m;
    m.name = "sandbags";
    const float bag = 0.6f;
    for (int row = 0; row < 3; ++row) {
        // Odd rows shift by half a bag, as in brickwork, and may stick out past the end: a length
        // of 3 gives five bags in each row, the middle row running from -1.2 to 1.8. The shade
        // comes from the position, not from dice; `%` keeps the sign, so bags at negative x can be
        // darker than 0.9.
        const float off = row % 2 ? bag * 0.5f : 0;
        for (float x = -length * 0.5f + off; x < length * 0.5f - bag * 0.4f; x += bag)
            AddBox(m, {bag * 0.95f, 0.3f, 0.45f}, {x + bag * 0.5f, row * 0.3f, 0},
                   Shade(palette::Khaki, 0.9f + 0.08f * static_cast<float>((static_cast<int>(x * 7) + row) % 3)));
    }
    m.ComputeBounds();
    return m;
}

Mesh Tent() {
    Mesh m;
    m.name = "tent";
    // A ridge tent: two slanted sheets and two triangular ends.
    Append(m, Box({4, 0.08f, 2.6f}, palette::Olive), {0, 1.05f, 0.9f}, Pitch(48));
    // Position and tilt are both mirrored, so the sheets meet at a ridge about 2 m up. The centres
    // suit this length and angle; changing either opens or crosses the ridge.
    Append(m, Box({4, 0.08f, 2.6f}, palette::Olive), {0, 1.05f, -0.9f}, Pitch(-48));
    Append(m, Cone(1.35f, 2.0f, 3, Shade(palette::Olive, 0.85f)), {2, 1.0f, 0}, fs::Euler(0, 90, 0));
    Append(m, Cone(1.35f, 2.0f, 3, Shade(palette::Olive, 0.85f)), {-2, 1.0f, 0}, fs::Euler(0, 90, 0));
    m.ComputeBounds();
    return m;
}

Mesh Barrier() {
    Mesh m;
    m.name = "barrier";
    AddBox(m, {2.0f, 0.35f, 0.8f}, {0, 0, 0}, palette::Concrete);
    // The bands are 2 cm larger than this block in height and depth, so their faces lie just
    // outside it and do not flicker against it.
    AddBox(m, {2.0f, 0.6f, 0.4f}, {0, 0.35f, 0}, palette::Concrete);
    // Red and white bands.
    for (float x : {-0.75f, 0.0f, 0.75f}) AddBox(m, {0.3f, 0.62f, 0.42f}, {x, 0.35f, 0}, {200, 40, 36, 255});
    m.ComputeBounds();
    return m;
}

Mesh Car(int colour) {
    Mesh m;
    m.name = "car";
    const Color32 paint = palette::CarPaint(colour);
    AddBox(m, {1.8f, 0.7f, 4.3f}, {0, 0.35f, 0}, paint);
    AddBox(m, {1.6f, 0.6f, 2.2f}, {0, 1.05f, -0.2f}, Shade(paint, 0.92f));
    // The glass is wider than the cabin but shorter, so it comes through as a strip on the two
    // sides and stays hidden at the front and back.
    AddBox(m, {1.62f, 0.42f, 2.0f}, {0, 1.12f, -0.2f}, palette::Window);
    for (float x : {-0.85f, 0.85f})
        for (float z : {-1.35f, 1.35f})
            Append(m, Cylinder(0.34f, 0.25f, 10, {28, 28, 30, 255}), {x, 0.34f, z}, Roll(90));
    AddBox(m, {1.5f, 0.15f, 0.05f}, {0, 0.55f, 2.16f}, {236, 232, 200, 255});  // lights
    AddBox(m, {1.5f, 0.12f, 0.05f}, {0, 0.55f, -2.16f}, {190, 30, 30, 255});
    m.ComputeBounds();
    return m;
}

Mesh LampPost() {
    Mesh m;
    m.name = "lamp";
    Append(m, Cylinder(0.09f, 6.0f, 8, {70, 74, 80, 255}), {0, 3.0f, 0});
    AddBox(m, {0.1f, 0.1f, 1.3f}, {0, 5.9f, 0.6f}, {70, 74, 80, 255});
    AddBox(m, {0.5f, 0.2f, 0.7f}, {0, 5.75f, 1.2f}, {70, 74, 80, 255});
    // The lit plate hangs 5 cm below the lamp head, to be seen from underneath. It is a bright
    // colour on the mesh, not a light source.
    AddBox(m, {0.4f, 0.06f, 0.6f}, {0, 5.7f, 1.2f}, palette::WindowLit);
    m.ComputeBounds();
    return m;
}

Mesh Tree(float height, uint32_t seed) {
    Dice dice(seed);
    Mesh m;
    m.name = "tree";
    Append(m, Cylinder(0.18f, height * 0.45f, 7, palette::TreeTrunk), {0, height * 0.225f, 0});
    const Color32 leaf = Shade(palette::TreeLeaf, 0.85f + 0.3f * dice.Unit());
    // The crown reaches down to 0.3 of the height and the trunk up to 0.45, so the trunk's end is
    // hidden. The second ball tops out at about 1.02 of `height`.
    Append(m, Sphere(height * 0.32f, 3, 6, leaf), {0, height * 0.62f, 0});
    Append(m, Sphere(height * 0.22f, 3, 5, Shade(leaf, 1.1f)), {height * 0.15f, height * 0.8f, height * 0.05f});
    m.ComputeBounds();
    return m;
}

Mesh Crate() {
    Mesh m;
    m.name = "crate";
    const Color32 wood{170, 124, 70, 255};
    AddBox(m, {1.2f, 1.0f, 1.0f}, {0, 0, 0}, wood);
    for (float x : {-0.55f, 0.55f}) AddBox(m, {0.12f, 1.02f, 1.02f}, {x, 0, 0}, Shade(wood, 0.75f));
    AddBox(m, {1.22f, 0.12f, 1.02f}, {0, 0.45f, 0}, Shade(wood, 0.75f));
    // A red bomb box with wires on top.
    AddBox(m, {0.5f, 0.3f, 0.35f}, {0, 1.0f, 0}, {60, 60, 62, 255});
    AddBox(m, {0.16f, 0.08f, 0.12f}, {0.12f, 1.3f, 0}, {220, 30, 30, 255});
    m.ComputeBounds();
    return m;
}

// `far` picks the colour here, not the detail. The side cone is centred half a radius along +X
// with 0.6 of the radius, so the hill reaches about 1.1 radii that way; the random turns spin each
// cone in place and do not move it.
Mesh HillMesh(float radius, float height, bool far, uint32_t seed) {
    Dice dice(seed);
    Mesh m;
    m.name = "hill";
    const Color32 c = far ? palette::HillFar : palette::Hill;
    Append(m, Cone(radius, height, 9, Shade(c, 0.95f + 0.1f * dice.Unit())), {0, height * 0.5f, 0},
           Yaw(dice.Unit() * 40));
    Append(m, Cone(radius * 0.6f, height * 0.75f, 7, Shade(c, 1.05f)), {radius * 0.5f, height * 0.375f, radius * 0.1f},
           Yaw(dice.Unit() * 40));
    m.ComputeBounds();
    return m;
}

// `covered` lists areas hidden under other pieces, and their ground is left out of the top. With
// none that count, the result is a plain box.
Mesh Ground(float size, Color32 colour, const std::vector<GroundArea>& covered) {
    Mesh m = Box({size, 0.2f, size}, colour);
    // The box is centred on its origin; lowering it by half its thickness puts the walking surface
    // at y = 0. The bounds are computed afterwards because the corners have moved.
    for (auto& p : m.positions) p.y -= 0.1f;
    m.ComputeBounds();
    m.name = "ground";
    if (covered.empty()) return m;
    // The top (the box's fifth face) becomes a grid cut along every covered area's edges, less
    // the cells inside one. Neighbouring cells share their corners exactly: no cracks.
    constexpr float Margin = 0.5f;
    // The margin shrinks each hole, so the ground still runs half a metre under the edge of
    // whatever covers it: 0 to 10 is cut from 0.5 to 9.5.
    const float h = size * 0.5f;
    std::vector<float> xs{-h, h}, zs{-h, h};
    std::vector<GroundArea> holes;
    for (const GroundArea& a : covered) {
        const GroundArea in{std::max(a.minX + Margin, -h), std::max(a.minZ + Margin, -h), std::min(a.maxX - Margin, h),
                            std::min(a.maxZ - Margin, h)};
        // This drops areas 1 m wide or less, which the margin uses up, and areas wholly off the
        // ground, which the clamping turns inside out.
        if (in.maxX <= in.minX || in.maxZ <= in.minZ) continue;
        holes.push_back(in);
        xs.insert(xs.end(), {in.minX, in.maxX});
        zs.insert(zs.end(), {in.minZ, in.maxZ});
    }
    if (holes.empty()) return m;
    for (auto* v : {&xs, &zs}) {
        // Areas that share an edge add the same cut twice; removing repeats, which needs sorted
        // values, avoids cells of zero width.
        std::sort(v->begin(), v->end());
        v->erase(std::unique(v->begin(), v->end()), v->end());
    }
    Mesh top;
    top.name = "ground";
    for (size_t j = 0; j + 1 < zs.size(); ++j)
        for (size_t i = 0; i + 1 < xs.size(); ++i) {
            // Testing the centre is enough: each hole's edges are cut lines, so a cell is either
            // wholly inside a hole or wholly outside. One hole in the middle makes nine cells, of
            // which eight stay. Ten separate holes can make 21 by 21, each checked against the
            // list, so the work climbs quickly.
            const float cx = (xs[i] + xs[i + 1]) * 0.5f, cz = (zs[j] + zs[j + 1]) * 0.5f;
            const bool hidden = std::any_of(holes.begin(), holes.end(), [&](const GroundArea& a) {
                return cx > a.minX && cx < a.maxX && cz > a.minZ && cz < a.maxZ;
            });
            if (hidden) continue;
            // Taken before the corners are added, so that the six indices below point at this
            // cell's own four.
            const auto base = static_cast<uint32_t>(top.positions.size());
            // Counter-clockwise seen from above, as the box's own top.
            for (const Vec3& p : {Vec3(xs[i], 0, zs[j]), Vec3(xs[i], 0, zs[j + 1]), Vec3(xs[i + 1], 0, zs[j + 1]),
                                  Vec3(xs[i + 1], 0, zs[j])}) {
                top.positions.push_back(p);
                top.normals.push_back({0, 1, 0});
                top.colors.push_back(colour);
            }
            top.indices.insert(top.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        }
    // The box without its top (faces -Z, +Z, -X, +X, then +Y, then -Y; four corners each).
    Mesh rest;
    rest.name = "ground";
    // Face 4, the top, is skipped. This relies on the order in which Box lays out its faces, and
    // would drop the wrong side if that changed.
    for (int face : {0, 1, 2, 3, 5})
        for (int k = 0; k < 4; ++k) {
            rest.positions.push_back(m.positions[face * 4 + k]);
            rest.normals.push_back(m.normals[face * 4 + k]);
            rest.colors.push_back(m.colors[face * 4 + k]);
        }
    // The copied faces are now packed together, the bottom having moved from place 5 to 4, so the
    // indices are written anew for five faces rather than copied.
    for (uint32_t f = 0; f < 5; ++f)
        for (uint32_t k : {0u, 1u, 2u, 0u, 2u, 3u}) rest.indices.push_back(f * 4 + k);
    // The sides already span the full width and reach up to y = 0, so bounds taken before the grid
    // is added cover it as well.
    rest.ComputeBounds();
    Append(rest, top, Vec3(0));
    return rest;
}

}  // namespace content
