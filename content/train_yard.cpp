/*
 * Builds the rail yard's scenery as coloured low-poly meshes: track, platforms, station, trains,
 * tunnel, shed, yard props, vehicles and their wrecks. The builders share a pattern: start an
 * empty Mesh, name it, merge coloured parts into it, compute the bounds last so that they cover
 * the parts added before, and return it by value. AddBox takes the middle of a box's underside as
 * its position, while cylinders and cones passed to Append are placed by their centre. No state is
 * kept between calls. Rolling stock shares Bogie, Buffers and TrainPaint, and takes its key
 * heights from the yard constants.
 */
#include "content/train_yard.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace content {
namespace {

using fs::Quat;

/// A tiny deterministic generator for the pieces' details.
struct Dice : DetailDice {
    // The 97 is the same for all Dice made here, so two of them differ by the caller's seed alone.
    explicit Dice(uint32_t seed) : DetailDice(seed, 97u) {}
};

// The yard's colours.
constexpr Color32 Gravel{122, 114, 104, 255};
constexpr Color32 GravelDark{96, 90, 84, 255};
constexpr Color32 Sleeper{84, 66, 50, 255};
constexpr Color32 Rail{150, 146, 140, 255};
constexpr Color32 RailRust{112, 78, 56, 255};
// The town palette also has a Concrete, a Brick and an Olive, with slightly different values.
// Those sit in the nested palette namespace, so the unqualified names here mean the yard's own
// colours.
constexpr Color32 Concrete{184, 180, 170, 255};
constexpr Color32 SafetyYellow{236, 196, 40, 255};
constexpr Color32 Brick{146, 72, 52, 255};
constexpr Color32 RoofSlate{70, 74, 82, 255};
constexpr Color32 Iron{58, 60, 64, 255};
constexpr Color32 CanopyGreen{52, 92, 74, 255};
constexpr Color32 Glass{46, 60, 80, 255};
constexpr Color32 Cream{232, 222, 196, 255};
constexpr Color32 WindowFrame{226, 222, 210, 255};
constexpr Color32 Wood{170, 124, 70, 255};
constexpr Color32 Soot{34, 32, 30, 255};
constexpr Color32 Charred{52, 46, 42, 255};
constexpr Color32 Tyre{28, 28, 30, 255};
constexpr Color32 Olive{88, 98, 62, 255};
constexpr Color32 BarrelRed{196, 30, 26, 255};

// Wraps the number round the six paints by remainder, so 6 gives the first paint again. A negative
// number counts by its magnitude: -7 and 7 both give index 1, the blue.
Color32 TrainPaint(int i) {
    static constexpr Color32 colours[] = {{176, 42, 34, 255}, {40, 72, 140, 255}, {222, 170, 40, 255},
                                          {46, 110, 78, 255}, {132, 132, 138, 255}, {120, 58, 110, 255}};
    return colours[static_cast<size_t>(std::abs(i)) % std::size(colours)];
}

/// Two axles of wheels in a frame, centred on z, standing on the rails.
void Bogie(Mesh& m, float z) {
    // The frame spans 0.62 to 1.07 in height. The wheels get their height from yard::RailTop plus
    // their own radius of 0.45, so they touch the rail, and their x of 0.72 repeats the rail
    // offset in Track. Change the gauge in both places.
    AddBox(m, {2.3f, 0.45f, 3.0f}, {0, 0.62f, z}, Iron);
    for (float dz : {-0.85f, 0.85f})
        for (float x : {-0.72f, 0.72f})
            Append(m, Cylinder(0.45f, 0.14f, 12, Shade(Iron, 0.8f)), {x, yard::RailTop + 0.45f, z + dz}, Roll(90));
    // Springs and axle boxes, in a lighter grey so the wheels read.
    for (float x : {-1.2f, 1.2f}) AddBox(m, {0.2f, 0.35f, 0.5f}, {x, 0.72f, z}, Shade(Rail, 0.8f));
}

/// Buffers and a coupler at the end of a vehicle (sign = +1 for the +Z end).
void Buffers(Mesh& m, float endZ, float sign, float y) {
    // The cylinders are 0.5 long and centred 0.25 beyond endZ, so they start at endZ and reach
    // half a unit past it. A vehicle is therefore longer over its buffers than its body, which
    // matters when spacing coupled vehicles.
    for (float x : {-0.85f, 0.85f})
        Append(m, Cylinder(0.2f, 0.5f, 10, Iron), {x, y, endZ + sign * 0.25f}, Pitch(90));
    // The coupler's underside is 0.12 below y and it is 0.25 tall, so it is centred on the
    // buffers' height to within 0.005.
    AddBox(m, {0.3f, 0.25f, 0.5f}, {0, y - 0.12f, endZ + sign * 0.25f}, Shade(Iron, 0.7f));
}

}  // namespace

// --- the permanent way ----------------------------------------------------------------------------------

Mesh Track(float length) {
    Mesh m;
    m.name = "track";
    // The layers are stacked by height: wide dark gravel up to 0.1, the lighter bed up to 0.22,
    // and sleepers from 0.2 to 0.3. The sleepers sink 0.02 into the bed, so no gap shows below
    // them.
    AddBox(m, {4.2f, 0.1f, length}, {0, 0, 0}, GravelDark);
    AddBox(m, {3.3f, 0.2f, length}, {0, 0.02f, 0}, Gravel);
    for (float z = -length * 0.5f + 0.35f; z < length * 0.5f; z += 0.65f)
        AddBox(m, {2.5f, 0.1f, 0.24f}, {0, 0.2f, z}, Sleeper);
    for (float x : {-0.72f, 0.72f}) {
        AddBox(m, {0.16f, 0.03f, length}, {x, 0.3f, 0}, RailRust);
        // The rail head runs from 0.33 to 0.42. Vehicles stand on yard::RailTop rather than on
        // this number, so a change to the heights here has to be matched there, or wheels float or
        // sink.
        AddBox(m, {0.07f, 0.09f, length}, {x, 0.33f, 0}, Rail);
    }
    m.ComputeBounds();
    return m;
}

Mesh BufferStop() {
    Mesh m;
    m.name = "bufferStop";
    for (float x : {-0.75f, 0.75f}) {
        AddBox(m, {0.2f, 1.2f, 0.2f}, {x, 0, 0}, Iron);
        // The braces lean away on the -Z side and the buffers point to +Z, so the stop has to be
        // turned with its +Z side towards the arriving train.
        Append(m, Box({0.2f, 0.2f, 1.8f}, Iron), {x, 0.7f, -0.8f}, Pitch(-30));
    }
    // The beam, in warning stripes, with its two buffers.
    for (int i = 0; i < 6; ++i)
        AddBox(m, {0.5f, 0.45f, 0.3f}, {-1.25f + 0.5f * i, 0.85f, 0}, i % 2 ? Color32{236, 236, 230, 255} : BarrelRed);
    for (float x : {-0.85f, 0.85f}) Append(m, Cylinder(0.22f, 0.45f, 10, Iron), {x, 1.07f, 0.35f}, Pitch(90));
    m.ComputeBounds();
    return m;
}

Mesh Platform(Vec3 size) {
    Mesh m;
    m.name = "platform";
    AddBox(m, size, {0, 0, 0}, Concrete);
    // The coping along each edge, its yellow line, and a lighter paving between them.
    for (float side : {-1.0f, 1.0f}) {
        // The coping is 0.5 wide with its centre 0.25 inside the edge, so its outer side is flush
        // with the platform's.
        AddBox(m, {0.5f, 0.04f, size.z}, {side * (size.x * 0.5f - 0.25f), size.y, 0}, Shade(Concrete, 0.85f));
        AddBox(m, {0.14f, 0.05f, size.z}, {side * (size.x * 0.5f - 0.75f), size.y, 0}, SafetyYellow);
        // A darker skin for the side wall. It stands 0.07 out from the slab, so its face does not
        // coincide with the concrete, and it stops at nine tenths of the height to leave a light
        // strip below the coping.
        AddBox(m, {0.1f, size.y * 0.9f, size.z}, {side * (size.x * 0.5f + 0.02f), 0, 0}, Shade(Concrete, 0.65f));
    }
    // Benches and bins down the middle.
    for (float z = -size.z * 0.5f + 6; z < size.z * 0.5f - 4; z += 14) {
        AddBox(m, {0.5f, 0.45f, 1.8f}, {0, size.y, z}, Shade(Wood, 0.85f));
        AddBox(m, {0.1f, 0.5f, 1.8f}, {0.22f, size.y + 0.45f, z}, Shade(Wood, 0.75f));
        Append(m, Cylinder(0.25f, 0.8f, 8, CanopyGreen), {0, size.y + 0.4f, z + 2.2f});
    }
    m.ComputeBounds();
    return m;
}

Mesh Canopy(Vec3 size) {
    Mesh m;
    m.name = "canopy";
    // About one post per 7 units, but at least two. The length is then divided evenly: 30 gives 4
    // posts with a pitch of 7.5, standing at -11.25, -3.75, 3.75 and 11.25. Starting half a pitch
    // in also keeps rounding from adding a post at the end.
    const float posts = std::max(2.0f, std::floor(size.z / 7.0f));
    const float pitch = size.z / posts;
    for (float z = -size.z * 0.5f + pitch * 0.5f; z < size.z * 0.5f; z += pitch) {
        AddBox(m, {0.26f, size.y, 0.26f}, {0, 0, z}, CanopyGreen);
        // Brackets out to both eaves.
        for (float side : {-1.0f, 1.0f})
            Append(m, Box({size.x * 0.5f, 0.14f, 0.14f}, Shade(CanopyGreen, 0.8f)), {side * size.x * 0.25f, size.y - 0.4f, z},
                   Roll(side * -8));
    }
    // A roof that falls from the ridge to both eaves, with a valance along each edge.
    for (float side : {-1.0f, 1.0f}) {
        // Each slab is a little wider than half the canopy (0.52 against 0.5), because tilting it
        // by 8 degrees shortens its reach; the surplus makes the two halves overlap at the ridge.
        // The sign of the roll mirrors the slope.
        Append(m, Box({size.x * 0.52f, 0.14f, size.z}, RoofSlate), {side * size.x * 0.25f, size.y + 0.05f, 0},
               Roll(side * -8));
        AddBox(m, {0.08f, 0.45f, size.z}, {side * size.x * 0.5f, size.y - 0.55f, 0}, Shade(CanopyGreen, 1.15f));
    }
    // Hanging lamps.
    for (float z = -size.z * 0.5f + pitch; z < size.z * 0.5f - 1; z += pitch)
        AddBox(m, {0.3f, 0.3f, 0.3f}, {0, size.y - 1.2f, z}, {240, 226, 170, 255});
    m.ComputeBounds();
    return m;
}

Mesh StationHouse(Vec3 size) {
    Mesh m;
    m.name = "station";
    AddBox(m, size, {0, 0, 0}, Brick);
    AddBox(m, {size.x + 0.3f, 0.7f, size.z + 0.3f}, {0, 0, 0}, Shade(Brick, 0.7f));
    AddBox(m, {size.x + 0.4f, 0.4f, size.z + 0.4f}, {0, size.y - 0.4f, 0}, Concrete);
    // A slate roof along the building's length, and a clock tower in its middle.
    const float rise = size.x * 0.4f;
    // The prism's ridge runs along X as built, so the quarter turn lays it along the building's
    // length. That is why size.z is passed as its first extent and size.x as its second, both with
    // an overhang of 0.4 per side.
    Append(m, Prism(size.z + 0.8f, size.x + 0.8f, rise, RoofSlate), {0, size.y, 0}, Yaw(90));
    AddBox(m, {3.2f, rise + 3.5f, 3.2f}, {0, size.y, 0}, Shade(Brick, 0.9f));
    // A four-sided cone serves as a pyramid roof. The 45 degree turn brings its flat sides
    // parallel to the tower's walls, and its centre is half its height of 2.4 above the tower's
    // top at rise + 3.5.
    Append(m, Cone(2.6f, 2.4f, 4, RoofSlate), {0, size.y + rise + 4.7f, 0}, Yaw(45));
    for (float side : {-1.0f, 1.0f}) {
        // The dial reaches 1.7 from the axis and the hands 1.745, so the hands stay in front of
        // the dial, which itself starts at the tower wall at 1.6.
        Append(m, Cylinder(0.9f, 0.1f, 16, {240, 238, 226, 255}), {side * 1.65f, size.y + rise + 1.6f, 0}, Roll(90));
        AddBox(m, {0.05f, 0.7f, 0.1f}, {side * 1.72f, size.y + rise + 1.55f, 0}, Soot);
        AddBox(m, {0.05f, 0.1f, 0.55f}, {side * 1.72f, size.y + rise + 1.55f, 0.2f}, Soot);
        // Tall arched windows down both long sides, the door in the middle of each.
        for (float z = -size.z * 0.5f + 2.5f; z < size.z * 0.5f - 2; z += 3.4f) {
            // The column spacing of 3.4 is less than the 3.6 wide band tested here, so a wall with
            // columns on both sides of the middle has at least one door. Two columns can fall in
            // the band: a length of 22 puts them at -1.7 and 1.7, giving a pair of doors.
            const bool door = std::abs(z) < 1.8f;
            const float h = door ? 3.0f : 2.6f;
            const Vec3 at{side * (size.x * 0.5f + 0.05f), door ? 0.0f : 1.2f, z};
            AddBox(m, {0.12f, h + 0.3f, 1.7f}, at - Vec3(0, 0.15f, 0), WindowFrame);
            AddBox(m, {0.16f, h, 1.3f}, at, door ? Color32{70, 48, 36, 255} : Glass);
            // The round top of the opening is a cylinder lying across the wall, centred on the
            // pane's upper edge. Its radius of 0.65 is half the pane's width, so the upper half
            // forms the arch. Frame, pane and arch share a centre but grow thicker (0.12, 0.16,
            // 0.17), which keeps their faces apart.
            Append(m, Cylinder(0.65f, 0.17f, 10, door ? Color32{70, 48, 36, 255} : Glass), at + Vec3(0, h, 0), Roll(90));
        }
        // A sign board over the door.
        AddBox(m, {0.14f, 0.9f, 8.0f}, {side * (size.x * 0.5f + 0.1f), 3.5f, 0}, CanopyGreen);
        AddBox(m, {0.16f, 0.14f, 7.0f}, {side * (size.x * 0.5f + 0.12f), 3.88f, 0}, {236, 226, 190, 255});
    }
    m.ComputeBounds();
    return m;
}

// --- rolling stock --------------------------------------------------------------------------------------

Mesh Locomotive(int colour) {
    // The body is laid end to end along Z: the hood from -8.4 to 3.2, the cab on to 6.8, the nose
    // on to 8.4. The numbers depend on one another, so moving one part means moving its
    // neighbours, stripes and lights too.
    Mesh m;
    m.name = "locomotive";
    const Color32 paint = TrainPaint(colour);
    const float half = 9.0f;
    Bogie(m, -5.5f);
    Bogie(m, 5.5f);
    AddBox(m, {2.9f, 0.4f, 2 * half - 0.4f}, {0, 1.15f, 0}, Iron);
    AddBox(m, {2.0f, 0.5f, 6.0f}, {0, 0.7f, 0}, Shade(Iron, 0.8f));  // the fuel tank between the bogies
    // The hood, with a yellow stripe along it, roof fans and louvres.
    AddBox(m, {2.6f, 2.3f, 11.6f}, {0, 1.55f, -2.6f}, paint);
    for (float side : {-1.0f, 1.0f}) {
        AddBox(m, {0.04f, 0.25f, 11.6f}, {side * 1.31f, 2.1f, -2.6f}, SafetyYellow);
        for (float z = -7.5f; z < 2.5f; z += 1.4f) AddBox(m, {0.05f, 0.9f, 0.9f}, {side * 1.31f, 2.5f, z}, Shade(paint, 0.7f));
    }
    for (float z : {-6.0f, -3.6f, -1.2f}) Append(m, Cylinder(0.55f, 0.25f, 12, Iron), {0, 3.95f, z});
    // The cab: windows all round, a lower nose, headlights.
    AddBox(m, {2.9f, 2.7f, 3.6f}, {0, 1.55f, 5.0f}, paint);
    AddBox(m, {3.0f, 0.2f, 3.8f}, {0, 4.25f, 5.0f}, Shade(paint, 0.75f));
    // The windscreen starts at height 3.0, just above the nose's top at 2.85, and stands slightly
    // in front of the cab's face at 6.8.
    AddBox(m, {2.5f, 0.9f, 0.08f}, {0, 3.0f, 6.82f}, Glass);
    for (float side : {-1.0f, 1.0f}) AddBox(m, {0.08f, 0.9f, 2.2f}, {side * 1.46f, 3.0f, 5.0f}, Glass);
    AddBox(m, {2.6f, 1.3f, 1.6f}, {0, 1.55f, 7.6f}, paint);
    AddBox(m, {2.62f, 0.25f, 1.62f}, {0, 2.1f, 7.6f}, SafetyYellow);
    for (float x : {-0.8f, 0.8f}) AddBox(m, {0.35f, 0.25f, 0.06f}, {x, 2.4f, 8.42f}, {250, 240, 200, 255});
    Buffers(m, half - 0.5f, 1, 1.25f);
    Buffers(m, -half + 0.1f, -1, 1.25f);
    m.ComputeBounds();
    return m;
}

// Builds the carriage from separate floor, end, side and roof pieces so that its inside is hollow,
// unlike the box wagon. A hole from 0 to 7 opens that window bay on the +X side; other values,
// such as -1, leave both sides whole.
Mesh Carriage(int colour, int hole) {
    Mesh m;
    m.name = "carriage";
    const Color32 paint = TrainPaint(colour);
    const float L = yard::CarriageLength, W = yard::CarriageWidth, floor = yard::CarriageFloor;
    // The side is split by height at these lines: solid below the sill, windows and pillars
    // between sill and head, and solid again from the head to the roof.
    const float sill = floor + 0.85f, head = floor + 1.75f, roof = floor + 2.55f;
    Bogie(m, -6.0f);
    Bogie(m, 6.0f);
    AddBox(m, {W - 0.2f, 0.3f, L - 0.4f}, {0, floor - 0.42f, 0}, Iron);
    AddBox(m, {W, 0.12f, L}, {0, floor - 0.12f, 0}, Shade(paint, 0.6f));
    // The roof, rounded by a second, narrower slab.
    AddBox(m, {W + 0.1f, 0.18f, L + 0.1f}, {0, roof, 0}, Shade(Rail, 0.75f));
    AddBox(m, {W - 0.6f, 0.16f, L - 0.3f}, {0, roof + 0.18f, 0}, Shade(Rail, 0.7f));
    for (float sign : {-1.0f, 1.0f}) AddBox(m, {W, roof - floor, 0.12f}, {0, floor, sign * (L * 0.5f - 0.06f)}, paint);
    // The sides: a band under the windows, one over them, pillars between; doors at both ends.
    constexpr int Windows = 8;
    const float doorLength = 1.4f, windowLength = 1.3f;
    const float run = L - 2 * doorLength;
    // The space left by eight windows is shared among nine pillars, one outside each end window. A
    // length of 19.5 would give a run of 16.7 and pillars of (16.7 - 10.4) / 9 = 0.7. The carriage
    // has to be longer than 13.2, or the pillars have no width left.
    const float pillar = (run - Windows * windowLength) / (Windows + 1);
    // The middle of window i along the compartment.
    auto bayZ = [&](int i) { return -run * 0.5f + pillar + i * (pillar + windowLength) + windowLength * 0.5f; };
    for (float side : {-1.0f, 1.0f}) {
        const float x = side * (W * 0.5f - 0.06f);
        // The broken bay on this side (none on the other): from the sill to the roof, the window
        // and both pillars beside it blown out.
        const bool broken = side > 0 && hole >= 0 && hole < Windows;
        // The opening takes in the window and the pillar on each side of it. With pillars of 0.7
        // its half width is 0.65 + 0.7 = 1.35; hole 2 is then centred at -3.0 and runs from -4.35
        // to -1.65.
        const float holeZ = broken ? bayZ(hole) : 0, holeHalf = windowLength * 0.5f + pillar;
        // Lengthwise bands, cut round the hole.
        auto band = [&](Vec3 size, float y, Color32 c) {
            if (!broken) {
                AddBox(m, {size.x, size.y, L}, {x, y, 0}, c);
                return;
            }
            // These are the lengths left at the -Z and +Z side of the hole. For length 19.5 and
            // hole 2 they are 5.4 and 11.4, which with the 2.7 of the hole make up 19.5 again.
            // Both stay at least one door length, because the hole cannot reach beyond the window
            // run. The z of the size passed in is ignored.
            const float a = holeZ - holeHalf + L * 0.5f, b = L * 0.5f - (holeZ + holeHalf);
            AddBox(m, {size.x, size.y, a}, {x, y, -L * 0.5f + a * 0.5f}, c);
            AddBox(m, {size.x, size.y, b}, {x, y, L * 0.5f - b * 0.5f}, c);
        };
        // The wall below the sill is not cut, even on the broken side, as the hole begins at the
        // sill. The strips, doors and door glass that follow share the wall's centre line but are
        // slightly thicker, so they stand out from it on both faces.
        AddBox(m, {0.12f, sill - floor, L}, {x, floor, 0}, paint);
        band({0.12f, roof - head, 0}, head, paint);
        band({0.13f, 0.18f, 0}, head + 0.12f, Cream);
        AddBox(m, {0.13f, 0.12f, L}, {x, floor + 0.2f, 0}, Shade(paint, 0.7f));
        for (float sign : {-1.0f, 1.0f}) {
            AddBox(m, {0.12f, head - sill, doorLength}, {x, sill, sign * (L * 0.5f - doorLength * 0.5f)}, paint);
            AddBox(m, {0.14f, 2.0f, 0.9f}, {x, floor, sign * (L * 0.5f - doorLength * 0.5f)}, Shade(paint, 0.8f));
            AddBox(m, {0.15f, 0.5f, 0.5f}, {x, floor + 1.2f, sign * (L * 0.5f - doorLength * 0.5f)}, Glass);
        }
        // Pillar i stands before window i, and one more closes the row, hence the inclusive bound.
        // The pillars beside a broken window are therefore hole and hole + 1.
        for (int i = 0; i <= Windows; ++i) {
            if (broken && (i == hole || i == hole + 1)) continue;
            const float z = -run * 0.5f + i * (pillar + windowLength) + pillar * 0.5f;
            AddBox(m, {0.12f, head - sill, pillar}, {x, sill, z}, paint);
        }
        for (int i = 0; i < Windows; ++i)
            // The glass overlaps its frame, so no crack lets a bullet through.
            if (!(broken && i == hole)) AddBox(m, {0.04f, head - sill + 0.04f, windowLength + 0.04f}, {x, sill - 0.02f, bayZ(i)}, Glass);
        if (broken) {
            // Torn metal and soot round the edges of the hole, and shards on its sill.
            for (float sign : {-1.0f, 1.0f}) {
                AddBox(m, {0.14f, roof - sill, 0.1f}, {x, sill, holeZ + sign * holeHalf}, Soot);
                Append(m, Box({0.1f, 0.5f, 0.3f}, Shade(paint, 0.6f)), {x + 0.05f, roof - 0.35f, holeZ + sign * (holeHalf - 0.1f)},
                       Pitch(sign * 35));
            }
            AddBox(m, {0.15f, 0.06f, holeHalf * 2}, {x, sill - 0.03f, holeZ}, Soot);
            for (auto [dz, turn] : {std::pair{-0.6f, 30.0f}, std::pair{0.2f, -40.0f}, std::pair{0.7f, 55.0f}})
                AddBox(m, {0.03f, 0.22f, 0.14f}, {x, sill, holeZ + dz}, Glass, Pitch(turn));
        }
    }
    // Seats facing each other down both sides, an aisle between them; the blast took the ones by
    // the hole.
    const Color32 seat{60, 82, 140, 255};
    for (int i = 0; i < Windows; ++i) {
        const float z = bayZ(i);
        for (float side : {-1.0f, 1.0f})
            for (float face : {-1.0f, 1.0f}) {
                // A hole outside the bay range matches no i, so no further check is needed here.
                // On the +X side the broken bay loses both of its facing seats; the -X side keeps
                // its own.
                if (side > 0 && i == hole) continue;
                AddBox(m, {0.95f, 0.45f, 0.5f}, {side * 0.85f, floor, z + face * 0.45f}, seat);
                AddBox(m, {0.95f, 0.65f, 0.12f}, {side * 0.85f, floor + 0.45f, z + face * 0.72f}, Shade(seat, 0.8f));
            }
    }
    // Both ends start their buffers at the body's end, so a carriage measures L + 1 over the
    // buffers.
    Buffers(m, L * 0.5f, 1, floor - 0.25f);
    Buffers(m, -L * 0.5f, -1, floor - 0.25f);
    m.ComputeBounds();
    return m;
}

Mesh Wagon(WagonKind kind, int colour) {
    Mesh m;
    m.name = "wagon";
    const Color32 paint = TrainPaint(colour);
    const float L = 14.0f;
    Bogie(m, -4.8f);
    Bogie(m, 4.8f);
    // The planks' upper face is exactly at yard::WagonDeck, and the loads below are placed from
    // that height. The iron frame reaches 0.02 up into the planks so that no slit shows.
    AddBox(m, {2.8f, 0.3f, L}, {0, yard::WagonDeck - 0.3f, 0}, Shade(Wood, 0.8f));
    AddBox(m, {2.9f, 0.22f, L}, {0, yard::WagonDeck - 0.5f, 0}, Iron);
    Buffers(m, L * 0.5f, 1, 1.05f);
    Buffers(m, -L * 0.5f, -1, 1.05f);
    // Bogies, deck and buffers are common to all wagons; the kind just adds what stands on the
    // deck. A new kind without a case here would come out as a bare deck.
    switch (kind) {
        case WagonKind::Flat:
            // Stakes stand at -6, -3.6, -1.2, 1.2, 3.6 and 6, which is symmetrical for the length
            // of 14. Another length needs another spacing to stay so.
            for (float z = -L * 0.5f + 1; z < L * 0.5f; z += 2.4f)
                for (float side : {-1.0f, 1.0f}) AddBox(m, {0.12f, 0.7f, 0.12f}, {side * 1.38f, yard::WagonDeck, z}, Iron);
            break;
        case WagonKind::Box:
            AddBox(m, {2.9f, 2.7f, L - 0.4f}, {0, yard::WagonDeck, 0}, paint);
            AddBox(m, {3.0f, 0.18f, L - 0.2f}, {0, yard::WagonDeck + 2.7f, 0}, Shade(paint, 0.7f));
            for (float side : {-1.0f, 1.0f}) {
                for (float z = -L * 0.5f + 0.8f; z < L * 0.5f - 0.5f; z += 1.1f)
                    AddBox(m, {0.08f, 2.6f, 0.14f}, {side * 1.47f, yard::WagonDeck + 0.05f, z}, Shade(paint, 0.8f));
                // The sliding door stands out to 1.55 and the ribs to 1.51, so the ribs that pass
                // behind the door need not be left out.
                AddBox(m, {0.1f, 2.5f, 3.0f}, {side * 1.5f, yard::WagonDeck + 0.05f, 0}, Shade(paint, 0.65f));
            }
            break;
        case WagonKind::Tank: {
            const float r = 1.3f;
            // Centred one radius above the deck, the barrel of the tank just touches it. The
            // narrower end discs overlap the barrel by 0.05, and the dome on top sinks in by as
            // much, so the pieces join without a gap.
            Append(m, Cylinder(r, L - 1.2f, 14, paint), {0, yard::WagonDeck + r, 0}, Pitch(90));
            for (float sign : {-1.0f, 1.0f})
                Append(m, Cylinder(r * 0.9f, 0.3f, 14, Shade(paint, 0.8f)), {0, yard::WagonDeck + r, sign * (L * 0.5f - 0.5f)},
                       Pitch(90));
            Append(m, Cylinder(0.6f, 0.5f, 10, Shade(paint, 0.85f)), {0, yard::WagonDeck + 2 * r + 0.2f, 0});
            AddBox(m, {2.9f, 0.12f, 0.12f}, {0, yard::WagonDeck + r, 0}, SafetyYellow);
            break;
        }
    }
    m.ComputeBounds();
    return m;
}

// --- buildings ---------------------------------------------------------------------------------------

Mesh TunnelPortal(Vec3 size) {
    Mesh m;
    m.name = "tunnel";
    const float W = size.x, H = size.y, D = size.z;
    const float wo = 11.0f, ho = 6.8f, face = 2.0f;
    const Color32 stone{150, 146, 136, 255}, bore{40, 40, 42, 255};
    // The face around the opening, the opening's chamfered top corners, a keystone band.
    for (float side : {-1.0f, 1.0f}) {
        // The width of the wall on each side of the opening. For a portal 30 wide it is 9.5,
        // centred at 10.25, so it covers 5.5 to 15.
        const float w = (W - wo) * 0.5f;
        AddBox(m, {w, H, face}, {side * (wo * 0.5f + w * 0.5f), 0, face * 0.5f}, stone);
        AddBox(m, {1.6f, 1.6f, face}, {side * (wo * 0.5f - 0.55f), ho - 1.6f, face * 0.5f}, stone, Roll(45));
    }
    AddBox(m, {wo, H - ho, face}, {0, ho, face * 0.5f}, stone);
    AddBox(m, {wo + 2.4f, 0.7f, 0.3f}, {0, ho + 0.2f, face + 0.1f}, Shade(stone, 0.8f));
    // The bore: dark walls and a vault going back into the hill, closed far away.
    for (float side : {-1.0f, 1.0f}) AddBox(m, {0.6f, ho, D}, {side * (wo * 0.5f + 0.3f), 0, -D * 0.5f}, bore);
    AddBox(m, {wo + 1.2f, 0.8f, D}, {0, ho, -D * 0.5f}, bore);
    AddBox(m, {wo, ho, 0.5f}, {0, 0, -D}, {12, 12, 14, 255});
    // The roof: a flat deck over the portal and the covered bore, grass behind a parapet.
    AddBox(m, {W, 0.5f, D + face}, {0, H, -D * 0.5f + face * 0.5f}, Shade(stone, 0.9f));
    // The grass covers -D to -2, which leaves a strip of bare deck behind the front parapet. The
    // depth has to be greater than 2 for it to have any length.
    AddBox(m, {W - 1, 0.1f, D - 2}, {0, H + 0.5f, -D * 0.5f - 1}, {98, 130, 70, 255});
    AddBox(m, {W, 1.0f, 0.5f}, {0, H + 0.5f, face - 0.25f}, Shade(stone, 0.85f));
    for (float side : {-1.0f, 1.0f}) AddBox(m, {0.5f, 1.0f, D + face}, {side * (W * 0.5f - 0.25f), H + 0.5f, -D * 0.5f + face * 0.5f}, Shade(stone, 0.85f));
    // Earth banks sloping away from both sides of the portal.
    for (float side : {-1.0f, 1.0f})
        Append(m, Box({10.0f, H * 1.2f, D + face}, {104, 126, 76, 255}), {side * (W * 0.5f + 3.2f), H * 0.35f, -D * 0.5f + face * 0.5f},
               Roll(side * 38));
    m.ComputeBounds();
    return m;
}

Mesh EngineShed(Vec3 size) {
    Mesh m;
    m.name = "engineShed";
    const float W = size.x, H = size.y, L = size.z;
    for (float side : {-1.0f, 1.0f}) {
        AddBox(m, {0.6f, H, L}, {side * (W * 0.5f - 0.3f), 0, 0}, Brick);
        for (float z = -L * 0.5f + 3; z < L * 0.5f - 2; z += 4)
            AddBox(m, {0.1f, 1.8f, 2.2f}, {side * (W * 0.5f + 0.01f), H - 3.0f, z}, Glass);
        const float half = W * 0.5f + 0.6f;
        // The slab is as long as the slope, and tilted by the slope's angle. A shed 16 wide and 8
        // high has a half span of 8.6 and a rise of 2.8, which gives a slab of 9.04 at about 18
        // degrees. Its centre sits at about half the rise, so the lower edge comes out near the
        // wall tops.
        Append(m, Box({std::hypot(half, H * 0.35f), 0.25f, L + 0.8f}, RoofSlate), {side * half * 0.5f, H + H * 0.17f, 0},
               Roll(side * -std::atan2(H * 0.35f, half) * fs::RadToDeg));
    }
    AddBox(m, {W, H, 0.6f}, {0, 0, -L * 0.5f + 0.3f}, Brick);
    // The open end: a pillar between two doorways for the tracks, and a gable over them.
    AddBox(m, {1.2f, H, 0.8f}, {0, 0, L * 0.5f - 0.4f}, Shade(Brick, 0.9f));
    AddBox(m, {W, 1.4f, 0.8f}, {0, H - 1.4f, L * 0.5f - 0.4f}, Shade(Brick, 0.9f));
    Append(m, Prism(W, 0.8f, H * 0.35f, Shade(Brick, 0.85f)), {0, H, L * 0.5f - 0.4f});
    Append(m, Prism(W, 0.8f, H * 0.35f, Shade(Brick, 0.85f)), {0, H, -L * 0.5f + 0.3f});
    // Soot over the doorways, and smoke vents on the ridge.
    AddBox(m, {W - 1, 1.0f, 0.05f}, {0, H - 2.4f, L * 0.5f + 0.02f}, Soot);
    for (float z = -L * 0.5f + 4; z < L * 0.5f - 2; z += 6) AddBox(m, {1.2f, 1.0f, 1.6f}, {0, H + H * 0.33f, z}, Iron);
    m.ComputeBounds();
    return m;
}

// The same seed gives the same stack as long as the draws keep their order: the count, then a size
// and a tint for each ground crate, then the upper crates. An extra draw in between changes all
// that follows it.
Mesh CrateStack(uint32_t seed) {
    Mesh m;
    m.name = "crates";
    Dice dice(seed);
    auto crate = [&](Vec3 s, Vec3 at) {
        const Color32 wood = Shade(Wood, 0.85f + 0.3f * dice.Unit());
        AddBox(m, s, at, wood);
        for (float x : {-1.0f, 1.0f}) AddBox(m, {0.1f, s.y + 0.02f, s.z + 0.02f}, at + Vec3(x * (s.x * 0.5f - 0.05f), -0.01f, 0), Shade(wood, 0.7f));
        AddBox(m, {s.x + 0.02f, 0.1f, s.z + 0.02f}, at + Vec3(0, s.y * 0.5f - 0.05f, 0), Shade(wood, 0.7f));
    };
    // With a draw below 1 this gives 3 to 5 crates; 0.5, for instance, gives 4. There are at least
    // three, so the front row of three is always full and can carry the upper crates.
    const int n = 3 + static_cast<int>(dice.Unit() * 3);
    for (int i = 0; i < n; ++i) {
        const float s = 1.0f + dice.Unit() * 0.5f;
        // The remainder picks one of three columns and the whole division picks the row: crate 3
        // goes to x = -1.6, z = 1.7, behind crate 0.
        crate({s, s * 0.85f, s}, {(i % 3 - 1) * 1.6f, 0, (i / 3) * 1.7f});
    }
    // A ground crate is at most 1.5 * 0.85 = 1.275 tall, so a base at 1.3 clears them whatever
    // sizes were drawn. The two upper crates sit over the joints between neighbours in the front
    // row.
    crate({1.3f, 1.1f, 1.3f}, {-0.8f, 1.3f, 0});
    if (dice.Unit() < 0.7f) crate({1.1f, 0.95f, 1.1f}, {0.9f, 1.3f, 0.1f});
    m.ComputeBounds();
    return m;
}

Mesh Helipad(float size) {
    Mesh m;
    m.name = "helipad";
    AddBox(m, {size, 0.3f, size}, {0, 0, 0}, Shade(Concrete, 0.8f));
    const float r = size * 0.38f;
    for (int i = 0; i < 32; ++i) {
        const float a = 2 * fs::Pi * i / 32.0f;
        // Draws the circle as 32 straight pieces. At angle 0 a piece lies at +X with its long side
        // along Z, already a tangent; turning it by -a keeps it so all the way round. The added
        // 0.05 makes neighbours overlap. For a pad of 20 the radius is 7.6 and a piece about 1.54
        // long.
        AddBox(m, {0.5f, 0.04f, 2 * fs::Pi * r / 32 + 0.05f}, {r * std::cos(a), 0.3f, r * std::sin(a)}, SafetyYellow,
               Yaw(-a * fs::RadToDeg));
    }
    const Color32 white{240, 240, 236, 255};
    for (float x : {-1.6f, 1.6f}) AddBox(m, {0.6f, 0.05f, 4.4f}, {x, 0.3f, 0}, white);
    // The crossbar's 2.6 is exactly the gap between the uprights' inner edges at -1.3 and 1.3. The
    // letter does not scale with the pad, so a pad smaller than about 8.3 would have it running
    // into the circle.
    AddBox(m, {2.6f, 0.05f, 0.6f}, {0, 0.3f, 0}, white);
    for (float x : {-1.0f, 1.0f})
        for (float z : {-1.0f, 1.0f}) AddBox(m, {0.3f, 0.25f, 0.3f}, {x * size * 0.46f, 0.3f, z * size * 0.46f}, {250, 210, 90, 255});
    m.ComputeBounds();
    return m;
}

Mesh SignalPost() {
    Mesh m;
    m.name = "signal";
    AddBox(m, {0.6f, 0.3f, 0.6f}, {0, 0, 0}, Concrete);
    Append(m, Cylinder(0.1f, 5.2f, 8, Iron), {0, 2.9f, 0});
    AddBox(m, {0.5f, 1.3f, 0.35f}, {0, 4.6f, 0}, Soot);
    const Color32 lights[] = {{230, 40, 30, 255}, {240, 170, 30, 255}, {60, 200, 90, 255}};
    // The lamps sit at 5.65, 5.27 and 4.89, red on top, within the housing that spans 4.6 to 5.9.
    // They stand just proud of its +Z face, so that is the side a driver has to see.
    for (int i = 0; i < 3; ++i)
        Append(m, Cylinder(0.13f, 0.06f, 10, lights[i]), {0, 5.65f - 0.38f * i, 0.19f}, Pitch(90));
    AddBox(m, {0.6f, 0.06f, 0.3f}, {0, 5.9f, 0.15f}, Soot);
    m.ComputeBounds();
    return m;
}

Mesh WaterTower() {
    Mesh m;
    m.name = "waterTower";
    for (float x : {-1.0f, 1.0f})
        for (float z : {-1.0f, 1.0f}) AddBox(m, {0.35f, 8.0f, 0.35f}, {x * 2.0f, 0, z * 2.0f}, Iron);
    for (float y : {2.5f, 5.5f})
        for (int side = 0; side < 4; ++side)
            Append(m, Box({4.2f, 0.15f, 0.15f}, Iron), Yaw(90.0f * side) * Vec3(0, y, 2.0f), Yaw(90.0f * side));
    // Its centre at 10 and height of 4 put the tank's underside on the legs' tops at 8, and its
    // upper edge at 12, where the cone begins.
    Append(m, Cylinder(3.2f, 4.0f, 16, {110, 70, 52, 255}), {0, 10.0f, 0});
    for (float y : {8.6f, 10.0f, 11.4f}) Append(m, Cylinder(3.25f, 0.15f, 16, Iron), {0, y, 0});
    Append(m, Cone(3.5f, 1.6f, 16, RoofSlate), {0, 12.8f, 0});
    Append(m, Box({0.3f, 0.3f, 2.5f}, Iron), {0, 9.2f, 3.8f}, Pitch(30));
    m.ComputeBounds();
    return m;
}

Mesh Fence(float length) {
    Mesh m;
    m.name = "fence";
    // The extra 0.01 absorbs rounding, so a length divisible by 3 gets its last post: 12 gives
    // five posts, from -6 to 6. A length of 10 has posts at -5, -2, 1 and 4, and none at its +Z
    // end, though the wires still run the full length.
    for (float z = -length * 0.5f; z <= length * 0.5f + 0.01f; z += 3) AddBox(m, {0.14f, 2.1f, 0.14f}, {0, 0, z}, Concrete);
    for (float y : {0.3f, 0.8f, 1.3f, 1.8f}) AddBox(m, {0.03f, 0.03f, length}, {0, y, 0}, Shade(Rail, 0.9f));
    m.ComputeBounds();
    return m;
}

// --- the set pieces' bodies ----------------------------------------------------------------------------

Mesh Truck(int colour) {
    Mesh m;
    m.name = "truck";
    const Color32 paint = TrainPaint(colour);
    AddBox(m, {1.9f, 0.35f, 7.6f}, {0, 0.55f, 0}, Iron);
    // The wheel's centre is one radius above y = 0, so the truck stands on the ground and not on
    // rails.
    for (float z : {-2.7f, -1.5f, 2.6f})
        for (float x : {-1.0f, 1.0f}) Append(m, Cylinder(0.5f, 0.35f, 12, Tyre), {x, 0.5f, z}, Roll(90));
    // The cab at the front, its windscreen and lights.
    AddBox(m, {2.3f, 2.0f, 1.9f}, {0, 0.9f, 2.75f}, paint);
    AddBox(m, {2.32f, 0.7f, 1.2f}, {0, 2.2f, 2.55f}, Glass);
    AddBox(m, {2.0f, 0.7f, 0.05f}, {0, 2.2f, 3.71f}, Glass);
    AddBox(m, {1.8f, 0.5f, 0.06f}, {0, 1.1f, 3.72f}, Shade(Rail, 0.8f));
    for (float x : {-0.8f, 0.8f}) AddBox(m, {0.3f, 0.2f, 0.05f}, {x, 1.3f, 3.74f}, {250, 240, 200, 255});
    // The flat bed with low side boards.
    AddBox(m, {2.3f, 0.2f, 5.4f}, {0, yard::TruckBed - 0.2f, -1.05f}, Shade(Wood, 0.8f));
    for (float side : {-1.0f, 1.0f}) AddBox(m, {0.08f, 0.45f, 5.4f}, {side * 1.12f, yard::TruckBed, -1.05f}, Shade(paint, 0.8f));
    AddBox(m, {2.3f, 0.45f, 0.08f}, {0, yard::TruckBed, -3.7f}, Shade(paint, 0.8f));
    m.ComputeBounds();
    return m;
}

Mesh RedBarrel() {
    Mesh m;
    m.name = "redBarrel";
    Append(m, Cylinder(0.42f, 1.2f, 14, BarrelRed), {0, 0.6f, 0});
    for (float y : {0.3f, 0.9f}) Append(m, Cylinder(0.44f, 0.06f, 14, Shade(BarrelRed, 0.65f)), {0, y, 0});
    Append(m, Cylinder(0.4f, 0.04f, 14, Shade(BarrelRed, 0.8f)), {0, 1.21f, 0});
    // A hazard diamond on each side.
    for (float side : {-1.0f, 1.0f})
        AddBox(m, {0.28f, 0.28f, 0.03f}, {0, 0.46f, side * 0.43f}, SafetyYellow, fs::Euler(0, 0, 45));
    m.ComputeBounds();
    return m;
}

Mesh HelicopterBody() {
    Mesh m;
    m.name = "helicopter";
    for (float x : {-1.1f, 1.1f}) {
        AddBox(m, {0.14f, 0.12f, 4.6f}, {x, 0, 0.2f}, Iron);
        // The struts lean by opposite angles on the two sides, so both pairs spread from the cabin
        // out to the skids.
        for (float z : {-1.0f, 1.3f}) AddBox(m, {0.1f, 0.7f, 0.1f}, {x * 0.85f, 0.05f, z}, Iron, Roll(x > 0 ? -14 : 14));
    }
    AddBox(m, {2.2f, 1.9f, 4.0f}, {0, 0.7f, 0}, Olive);
    AddBox(m, {2.0f, 1.2f, 1.4f}, {0, 0.85f, 2.5f}, Glass);
    Append(m, Box({2.0f, 0.9f, 1.3f}, Glass), {0, 2.0f, 2.4f}, Pitch(-35));
    AddBox(m, {1.5f, 0.7f, 2.4f}, {0, 2.6f, -0.4f}, Shade(Olive, 0.85f));
    // The boom begins at -1.8, inside the cabin whose back is at -2, so the two join without a
    // gap. The nose points to +Z.
    AddBox(m, {0.6f, 0.6f, 6.0f}, {0, 1.7f, -4.8f}, Olive);
    AddBox(m, {0.12f, 1.6f, 1.0f}, {0, 1.9f, -7.5f}, Shade(Olive, 0.9f));
    AddBox(m, {1.8f, 0.1f, 0.7f}, {0, 2.0f, -7.0f}, Shade(Olive, 0.9f));
    // The door on the side that faces the pad's approach, and a white number.
    AddBox(m, {0.05f, 1.5f, 1.3f}, {1.11f, 0.85f, 0.3f}, Shade(Olive, 0.7f));
    AddBox(m, {0.05f, 0.4f, 0.8f}, {-1.11f, 1.6f, -0.9f}, {232, 232, 226, 255});
    // The mast ends at 3.8. The blades are not in this mesh; the rotors are meshes of their own
    // with the hub at the origin, so they can turn while the body stays still.
    Append(m, Cylinder(0.14f, 0.6f, 8, Iron), {0, 3.5f, 0});
    m.ComputeBounds();
    return m;
}

Mesh HelicopterRotor() {
    Mesh m;
    m.name = "rotor";
    Append(m, Cylinder(0.3f, 0.2f, 10, Iron), {0, 0, 0});
    // A blade runs from 0.1 to 5.3 from the hub's centre, its inner end hidden in the hub of
    // radius 0.3. The whole rotor therefore sweeps a circle 10.6 across.
    for (int i = 0; i < 4; ++i) Append(m, Box({0.32f, 0.05f, 5.2f}, Soot), Yaw(90.0f * i) * Vec3(0, 0, 2.7f), Yaw(90.0f * i));
    m.ComputeBounds();
    return m;
}

Mesh HelicopterTailRotor() {
    Mesh m;
    m.name = "tailRotor";
    // The blades are thin along X and crossed in the YZ plane, so this rotor has to be spun about
    // X, not about Y like the main one.
    for (int i = 0; i < 2; ++i) Append(m, Box({0.04f, 1.4f, 0.14f}, Soot), Vec3(0), Pitch(90.0f * i));
    m.ComputeBounds();
    return m;
}

Mesh DroneFrame() {
    Mesh m;
    m.name = "drone";
    // A big survey drone, white so it reads against the yard and the sky, with red arms.
    const Color32 body{226, 228, 232, 255}, arm{190, 40, 34, 255}, red{255, 40, 30, 255}, green{40, 230, 80, 255};
    AddBox(m, {0.8f, 0.3f, 1.0f}, {0, -0.15f, 0}, body);
    AddBox(m, {0.6f, 0.12f, 0.7f}, {0, 0.15f, 0}, Shade(body, 0.85f));
    for (int i = 0; i < 4; ++i) {
        // The arms point along the diagonals. One turn places arm, motor and leg alike, and puts
        // the motors at about 0.85 in x and z.
        const Quat turn = Yaw(45.0f + 90.0f * i);
        Append(m, Box({0.12f, 0.1f, 1.2f}, arm), turn * Vec3(0, 0, 0.6f), turn);
        Append(m, Cylinder(0.14f, 0.22f, 8, Iron), turn * Vec3(0, 0.08f, 1.2f));
        AddBox(m, {0.06f, 0.25f, 0.06f}, turn * Vec3(0, -0.35f, 1.1f), Iron);  // landing legs
    }
    Append(m, Sphere(0.2f, 4, 8, Soot), {0, -0.36f, 0.25f});
    AddBox(m, {0.14f, 0.08f, 0.06f}, {-0.3f, -0.02f, 0.5f}, red);
    AddBox(m, {0.14f, 0.08f, 0.06f}, {0.3f, -0.02f, 0.5f}, green);
    m.ComputeBounds();
    return m;
}

Mesh DroneRotor() {
    Mesh m;
    m.name = "droneRotor";
    // A blade reaches 0.5 from its hub, while neighbouring motors on the frame are about 1.7
    // apart, so rotors set on them cannot touch.
    Append(m, Box({0.08f, 0.02f, 1.0f}, {60, 62, 68, 255}), Vec3(0));
    m.ComputeBounds();
    return m;
}

Mesh TruckWreck() {
    Mesh m;
    m.name = "truckWreck";
    // The chassis has the same size as the intact truck's and the remaining axles keep their
    // places along Z, so the wreck fills the same spot. It just lies lower and tilted.
    AddBox(m, {1.9f, 0.35f, 7.6f}, {0, 0.2f, 0}, Soot, Roll(4));
    for (float z : {-2.7f, 2.6f})
        for (float x : {-1.0f, 1.0f}) Append(m, Cylinder(0.45f, 0.3f, 10, Tyre), {x, 0.35f, z}, Roll(90) * Pitch(x * 12));
    AddBox(m, {2.2f, 1.8f, 1.9f}, {0.1f, 0.5f, 2.7f}, Charred, fs::Euler(-6, 8, 5));
    Append(m, Box({2.2f, 0.15f, 3.0f}, Charred), {0.2f, 1.0f, -0.6f}, fs::Euler(14, -5, -9));
    Append(m, Box({2.0f, 0.12f, 2.1f}, Soot), {-0.5f, 0.5f, -3.0f}, fs::Euler(-25, 10, 16));
    AddBox(m, {0.9f, 0.3f, 0.8f}, {1.8f, 0, -1.2f}, Charred, Yaw(33));
    m.ComputeBounds();
    return m;
}

Mesh DroneWreck() {
    Mesh m;
    m.name = "droneWreck";
    AddBox(m, {0.8f, 0.3f, 1.0f}, {0, 0, 0}, Charred, fs::Euler(12, 20, -25));
    Append(m, Box({0.12f, 0.1f, 1.2f}, {120, 40, 34, 255}), {0.5f, 0.2f, 0.2f}, Yaw(70));
    Append(m, Box({0.12f, 0.1f, 1.0f}, Soot), {-0.4f, 0.16f, -0.3f}, Yaw(-20));
    m.ComputeBounds();
    return m;
}

Mesh Scorch() {
    Mesh m;
    m.name = "scorch";
    Append(m, Cylinder(2.2f, 0.02f, 12, {30, 28, 26, 255}), {0, 0.01f, 0});
    // The inner disc's top is at 0.035 and the outer one's at 0.02, so the darker patch shows
    // through without the two surfaces coinciding. Both rely on the ground lying at y = 0.
    Append(m, Cylinder(1.2f, 0.03f, 9, {18, 17, 16, 255}), {0.3f, 0.02f, -0.2f});
    m.ComputeBounds();
    return m;
}

}  // namespace content
