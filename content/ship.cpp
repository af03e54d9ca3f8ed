#include "content/ship.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "content/town.h"
#include "content/train_yard.h"

namespace content {
namespace {

using fs::Quat;

void FaceQuad(Mesh& m, Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 inside, Color32 col) {
    AddFace(m, a, b, c, inside, col);
    AddFace(m, a, c, d, inside, col);
}

/// A square bar `thickness` across from `a` to `b`: wires, rails, the jib's lattice.
void Beam(Mesh& m, Vec3 a, Vec3 b, float thickness, Color32 c) {
    const Vec3 d = b - a;
    const float len = glm::length(d);
    if (len < 1e-4f) return;
    const Vec3 dir = d / len;
    const Vec3 helper = std::abs(dir.y) < 0.9f ? Vec3(0, 1, 0) : Vec3(1, 0, 0);
    const Vec3 u = glm::normalize(glm::cross(dir, helper)) * (thickness * 0.5f);
    const Vec3 v = glm::normalize(glm::cross(dir, u)) * (thickness * 0.5f);
    const Vec3 mid = (a + b) * 0.5f;
    const Vec3 p[8] = {a - u - v, a + u - v, a + u + v, a - u + v, b - u - v, b + u - v, b + u + v, b - u + v};
    FaceQuad(m, p[0], p[1], p[2], p[3], mid, c);
    FaceQuad(m, p[4], p[5], p[6], p[7], mid, c);
    for (int i = 0; i < 4; ++i) {
        const int j = (i + 1) % 4;
        FaceQuad(m, p[i], p[j], p[j + 4], p[i + 4], mid, c);
    }
}

/// A railing along the points of `line` (posts every `pitch` or so, two rails).
void Railing(Mesh& m, const std::vector<Vec3>& line, float height, Color32 c, bool closed = false) {
    const size_t n = line.size();
    for (size_t i = 0; i + 1 < n + (closed ? 1 : 0); ++i) {
        const Vec3 a = line[i], b = line[(i + 1) % n];
        const float len = glm::length(b - a);
        const int posts = std::max(1, static_cast<int>(len / 2.2f));
        for (int k = 0; k < posts; ++k) {
            const Vec3 p = a + (b - a) * (static_cast<float>(k) / posts);
            Beam(m, p, p + Vec3(0, height, 0), 0.07f, c);
        }
        Beam(m, a + Vec3(0, height, 0), b + Vec3(0, height, 0), 0.07f, c);
        Beam(m, a + Vec3(0, height * 0.5f, 0), b + Vec3(0, height * 0.5f, 0), 0.05f, c);
    }
    if (!closed && n > 0) Beam(m, line.back(), line.back() + Vec3(0, height, 0), 0.07f, c);
}

// The harbour's colours.
constexpr Color32 Sea{38, 82, 108, 255};
constexpr Color32 HullBlue{32, 50, 82, 255};
constexpr Color32 BootRed{150, 40, 32, 255};
constexpr Color32 SheerWhite{232, 232, 226, 255};
constexpr Color32 DeckGreen{84, 110, 86, 255};
constexpr Color32 CabinWhite{236, 236, 230, 255};
constexpr Color32 BridgeGlass{34, 48, 66, 255};
constexpr Color32 CraneYellow{232, 178, 36, 255};
constexpr Color32 WireBlack{36, 36, 38, 255};
constexpr Color32 QuayConcrete{170, 166, 156, 255};
constexpr Color32 Rubber{26, 26, 28, 255};
constexpr Color32 Steel{120, 124, 130, 255};
constexpr Color32 Lifeboat{236, 110, 30, 255};
constexpr Color32 Rope{196, 170, 120, 255};
constexpr Color32 LineYellow{230, 196, 50, 255};

}  // namespace

Mesh Water(float size) {
    Mesh m;
    m.name = "water";
    Append(m, Plane(size, size, Sea), {0, 0, 0});
    // Long, low swells a little lighter than the water, so the surface reads as water from above.
    for (int i = 0; i < 24; ++i) {
        const float z = -size * 0.1f + i * 23.0f + (i % 3) * 5.0f;
        const float x = ((i * 37) % 11 - 5) * 30.0f;
        AddBox(m, {60.0f + (i % 4) * 25.0f, 0.02f, 0.8f + (i % 2) * 0.5f}, {x, 0.0f, z}, Shade(Sea, 1.18f));
    }
    m.ComputeBounds();
    return m;
}

Mesh Quay(Vec3 size) {
    Mesh m;
    m.name = "quay";
    const float edge = size.z * 0.5f;
    // The block goes down into the water, out of sight.
    AddBox(m, {size.x, size.y + 3, size.z}, {0, -3, 0}, QuayConcrete);
    AddBox(m, {size.x, 0.25f, 0.9f}, {0, size.y, edge - 0.45f}, Shade(QuayConcrete, 0.75f));
    AddBox(m, {size.x, 0.03f, 0.18f}, {0, size.y, edge - 2.2f}, LineYellow);
    // The face the ship lies against: darker, wet near the water, with black fenders.
    AddBox(m, {size.x, size.y + 3, 0.05f}, {0, -3, edge + 0.01f}, Shade(QuayConcrete, 0.6f));
    AddBox(m, {size.x, 0.8f, 0.06f}, {0, -0.2f, edge + 0.03f}, Shade(QuayConcrete, 0.35f));
    for (float x = -size.x * 0.5f + 6; x < size.x * 0.5f; x += 9)
        Append(m, Cylinder(0.45f, size.y + 0.6f, 10, Rubber), {x, (size.y - 0.6f) * 0.5f, edge + 0.35f});
    // The rails the harbour's cranes run on.
    for (float z : {edge - 4.0f, edge - 18.0f}) AddBox(m, {size.x, 0.06f, 0.2f}, {0, size.y, z}, Steel);
    m.ComputeBounds();
    return m;
}

Mesh Bollard() {
    Mesh m;
    m.name = "bollard";
    AddBox(m, {0.9f, 0.12f, 0.9f}, {0, 0, 0}, Shade(Steel, 0.6f));
    Append(m, Cylinder(0.28f, 0.65f, 10, Shade(Steel, 0.55f)), {0, 0.44f, 0});
    Append(m, Cylinder(0.4f, 0.12f, 10, Shade(Steel, 0.5f)), {0, 0.8f, 0});
    m.ComputeBounds();
    return m;
}

Mesh ShipHull(float length, float beam, float freeboard) {
    Mesh m;
    m.name = "shipHull";
    const float half = beam * 0.5f, keel = -4.0f;
    const float bowLength = beam * 1.5f, bowStart = length * 0.5f - bowLength;
    const float stern = -length * 0.5f;
    // The outline at deck level, stern round to bow and back, as (x, z) pairs; lower down the bow
    // rakes back and the stern draws in.
    std::vector<std::pair<float, float>> outline;
    outline.push_back({stern, half * 0.92f});
    outline.push_back({stern + 6, half});
    outline.push_back({bowStart, half});
    constexpr int BowSteps = 7;
    for (int i = 1; i < BowSteps; ++i) {
        const float t = static_cast<float>(i) / BowSteps;
        outline.push_back({bowStart + bowLength * t, half * (1 - std::pow(t, 1.7f))});
    }
    outline.push_back({length * 0.5f, 0});
    for (int i = static_cast<int>(outline.size()) - 2; i >= 0; --i) outline.push_back({outline[i].first, -outline[i].second});
    const size_t n = outline.size();
    // The point at height y of outline point i: the bow rakes back 4 units from deck to keel, the
    // stern draws in a little.
    auto at = [&](size_t i, float y) {
        const auto [x, z] = outline[i % n];
        const float below = (freeboard - y) / (freeboard - keel);
        const float bow = std::clamp((x - bowStart) / bowLength, 0.0f, 1.0f);
        const float sternIn = x < stern + 6 ? 1 - 0.15f * below : 1.0f;
        return Vec3(x - 4.0f * below * bow * bow, y, z * sternIn * (1 - 0.06f * below));
    };
    const Vec3 inside{0, (freeboard + keel) * 0.5f, 0};
    // The sides in bands: red below the waterline and just above it, the blue hull, a white sheer
    // line along the top.
    const std::pair<float, Color32> bands[] = {{keel, BootRed}, {0.7f, HullBlue}, {freeboard - 0.45f, SheerWhite}};
    const float tops[] = {0.7f, freeboard - 0.45f, freeboard};
    for (size_t b = 0; b < 3; ++b)
        for (size_t i = 0; i < n; ++i) {
            const Vec3 lo0 = at(i, bands[b].first), lo1 = at(i + 1, bands[b].first);
            const Vec3 hi0 = at(i, tops[b]), hi1 = at(i + 1, tops[b]);
            Vec3 in = inside;
            in.y = (bands[b].first + tops[b]) * 0.5f;
            FaceQuad(m, lo0, lo1, hi1, hi0, in, bands[b].second);
        }
    // The deck, a fan from amidships, and a painted walkway down its middle.
    const Vec3 centre{0, freeboard, 0};
    for (size_t i = 0; i < n; ++i) AddFace(m, centre, at(i, freeboard), at(i + 1, freeboard), centre - Vec3(0, 1, 0), DeckGreen);
    for (float z : {-half + 1.6f, half - 1.6f})
        AddBox(m, {bowStart - stern - 8, 0.02f, 0.15f}, {(bowStart + stern) * 0.5f + 2, freeboard, z}, LineYellow);
    // Rails round the deck's edge, a breakwater and the anchors at the bow, draft marks.
    std::vector<Vec3> rail;
    for (size_t i = 0; i < n; ++i) rail.push_back(at(i, freeboard) * Vec3(1, 1, 0.985f) + Vec3(0, 0, 0));
    Railing(m, rail, 1.1f, SheerWhite, true);
    for (float side : {-1.0f, 1.0f}) {
        // The anchor, stowed in its pocket where the bow starts to narrow.
        constexpr float t = 0.35f;
        const float flare = half * (1 - std::pow(t, 1.7f));
        const float slope = std::atan2(half * 1.7f * std::pow(t, 0.7f), bowLength) * fs::RadToDeg;
        Append(m, Box({1.8f, 1.4f, 0.3f}, Shade(HullBlue, 0.55f)), {bowStart + bowLength * t, freeboard - 2.4f, side * (flare + 0.05f)},
               Yaw(side * slope));
        for (float x : {stern + 1.5f, length * 0.5f - 10.0f})
            for (int k = 0; k < 4; ++k)
                AddBox(m, {0.8f, 0.12f, 0.04f}, {x, 1.0f + k * 1.0f, side * (half + 0.03f)}, SheerWhite);
    }
    // The forecastle: winches and a foremast with its lamp.
    for (float side : {-1.0f, 1.0f}) {
        Append(m, Cylinder(0.6f, 1.4f, 10, Shade(Steel, 0.8f)), {bowStart + 6, freeboard + 0.9f, side * 3.0f},
               fs::Euler(90, 0, 0));
        AddBox(m, {1.4f, 0.9f, 1.2f}, {bowStart + 6, freeboard, side * 4.6f}, DeckGreen);
    }
    Append(m, Cylinder(0.25f, 9.0f, 8, SheerWhite), {bowStart + 10, freeboard + 4.5f, 0});
    AddBox(m, {2.2f, 0.12f, 0.12f}, {bowStart + 10, freeboard + 7.5f, 0}, SheerWhite, Yaw(90));
    // Mushroom vents along the deck.
    for (float x = stern + 22; x < bowStart; x += 18)
        for (float side : {-1.0f, 1.0f}) {
            Append(m, Cylinder(0.25f, 1.2f, 8, SheerWhite), {x, freeboard + 0.6f, side * (half - 1.0f)});
            Append(m, Cylinder(0.45f, 0.3f, 8, SheerWhite), {x, freeboard + 1.3f, side * (half - 1.0f)});
        }
    m.ComputeBounds();
    return m;
}

Mesh CaptainsCabin(Vec3 size) {
    Mesh m;
    m.name = "captainsCabin";
    const float bridgeFloor = size.y - 3.2f, wing = 3.0f;
    AddBox(m, {size.x, bridgeFloor, size.z}, {0, 0, 0}, CabinWhite);
    // Storeys of windows on every face, a band of darker deck between them.
    const int storeys = std::max(1, static_cast<int>(bridgeFloor / 2.7f));
    for (int s = 0; s < storeys; ++s) {
        const float y = 0.9f + s * (bridgeFloor / storeys);
        for (float side : {-1.0f, 1.0f}) {
            for (float x = -size.x * 0.5f + 1.5f; x < size.x * 0.5f - 1; x += 2.2f)
                AddBox(m, {1.2f, 0.9f, 0.06f}, {x, y, side * (size.z * 0.5f + 0.02f)}, BridgeGlass);
            for (float z = -size.z * 0.5f + 1.5f; z < size.z * 0.5f - 1; z += 2.4f)
                AddBox(m, {0.06f, 0.9f, 1.3f}, {side * (size.x * 0.5f + 0.02f), y, z}, BridgeGlass);
        }
        AddBox(m, {size.x + 0.3f, 0.15f, size.z + 0.3f}, {0, y + 1.45f, 0}, Shade(CabinWhite, 0.85f));
    }
    // The door onto the deck at the front.
    AddBox(m, {0.08f, 2.0f, 1.1f}, {size.x * 0.5f + 0.03f, 0, 0}, Shade(Steel, 0.7f));
    // The bridge: wider than the storeys below, with its wings, a band of windows all round.
    AddBox(m, {size.x * 0.7f, 3.0f, size.z + 2 * wing}, {size.x * 0.1f, bridgeFloor, 0}, CabinWhite);
    AddBox(m, {0.08f, 1.3f, size.z + 2 * wing - 0.6f}, {size.x * 0.1f + size.x * 0.35f + 0.03f, bridgeFloor + 1.2f, 0}, BridgeGlass);
    for (float side : {-1.0f, 1.0f})
        AddBox(m, {size.x * 0.6f, 1.2f, 0.08f}, {size.x * 0.1f, bridgeFloor + 1.2f, side * (size.z * 0.5f + wing + 0.03f)}, BridgeGlass);
    AddBox(m, {size.x, 0.2f, size.z}, {0, size.y - 0.2f, 0}, Shade(CabinWhite, 0.9f));
    // The railed roof, with a mast and its radar towards the back.
    const float hx = size.x * 0.5f - 0.2f, hz = size.z * 0.5f - 0.2f;
    Railing(m, {{-hx, size.y, -hz}, {hx, size.y, -hz}, {hx, size.y, hz}, {-hx, size.y, hz}}, 1.0f, CabinWhite, true);
    Append(m, Cylinder(0.3f, 6.0f, 8, CabinWhite), {-size.x * 0.25f, size.y + 3.0f, 0});
    AddBox(m, {0.5f, 0.25f, 3.6f}, {-size.x * 0.25f, size.y + 5.2f, 0}, Shade(Steel, 0.5f));
    AddBox(m, {0.2f, 0.2f, 2.6f}, {-size.x * 0.25f, size.y + 4.0f, 0}, CabinWhite);
    // The funnel behind, in the line's colours.
    const float fx = -size.x * 0.5f - 1.0f;
    AddBox(m, {4.5f, size.y + 4.5f, 6.0f}, {fx, 0, 0}, CabinWhite);
    AddBox(m, {4.6f, 2.2f, 6.1f}, {fx, size.y + 0.8f, 0}, BootRed);
    AddBox(m, {4.6f, 1.0f, 6.1f}, {fx, size.y + 4.0f, 0}, {30, 30, 32, 255});
    // A lifeboat on its davits on each side.
    for (float side : {-1.0f, 1.0f}) {
        const float z = side * (size.z * 0.5f + 1.2f), y = bridgeFloor - 3.6f;
        Append(m, Capsule(0.9f, 6.5f, 10, Lifeboat), {-size.x * 0.1f, y + 0.9f, z}, fs::Euler(0, 0, 90));
        AddBox(m, {4.8f, 0.5f, 1.4f}, {-size.x * 0.1f, y + 1.6f, z}, Shade(Lifeboat, 0.85f));
        for (float x : {-2.6f, 2.6f}) Beam(m, {-size.x * 0.1f + x, y - 0.5f, side * size.z * 0.5f}, {-size.x * 0.1f + x, y + 2.6f, z}, 0.18f, Steel);
    }
    m.ComputeBounds();
    return m;
}

Mesh DeckCrane(float height) {
    Mesh m;
    m.name = "deckCrane";
    const float cab = 2.6f;
    AddBox(m, {4.0f, 1.0f, 4.0f}, {0, 0, 0}, Shade(CraneYellow, 0.8f));
    Append(m, Cylinder(1.2f, height - cab - 1, 12, CraneYellow), {0, 1 + (height - cab - 1) * 0.5f, 0});
    // Ladder up the column's side.
    for (float z : {-0.35f, 0.35f}) Beam(m, {-1.25f, 1, z}, {-1.25f, height - cab, z}, 0.06f, Steel);
    for (float y = 1.5f; y < height - cab; y += 0.5f) Beam(m, {-1.25f, y, -0.35f}, {-1.25f, y, 0.35f}, 0.05f, Steel);
    // The operator's cab and the platform on its roof (a man stands there, at `height`).
    AddBox(m, {3.2f, cab, 3.2f}, {0, height - cab, 0}, CraneYellow);
    AddBox(m, {0.06f, 1.0f, 2.4f}, {-1.63f, height - cab + 1.0f, 0}, BridgeGlass);
    for (float side : {-1.0f, 1.0f}) AddBox(m, {2.4f, 1.0f, 0.06f}, {0, height - cab + 1.0f, side * 1.63f}, BridgeGlass);
    const float h = 1.7f;
    Railing(m, {{-h, height, -h}, {h, height, -h}, {h, height, h}, {-h, height, h}}, 1.0f, Shade(CraneYellow, 0.9f), true);
    // The jib: a lattice of two top chords and one bottom chord, out along +X to its tip.
    const Vec3 root{1.4f, height - 1.6f, 0};
    const Vec3 tip{ship::JibReach, height + ship::JibRise, 0};
    const Vec3 top0 = root + Vec3(0, 1.2f, 0);
    for (float side : {-0.6f, 0.6f}) {
        Beam(m, root + Vec3(0, 0, side), tip + Vec3(0, -0.4f, side * 0.4f), 0.22f, CraneYellow);
        Beam(m, top0 + Vec3(0, 0, side * 0.6f), tip + Vec3(0, 0.1f, side * 0.25f), 0.16f, CraneYellow);
    }
    constexpr int Bays = 8;
    for (int i = 0; i <= Bays; ++i) {
        const float t = static_cast<float>(i) / Bays;
        const Vec3 lo = root + (tip + Vec3(0, -0.4f, 0) - root) * t;
        const Vec3 hi = top0 + (tip + Vec3(0, 0.1f, 0) - top0) * t;
        for (float side : {-1.0f, 1.0f}) {
            const float w = 0.6f - 0.2f * t;
            Beam(m, lo + Vec3(0, 0, side * w), hi + Vec3(0, 0, side * w * 0.6f), 0.09f, Shade(CraneYellow, 0.85f));
            if (i < Bays) {
                const float t2 = static_cast<float>(i + 1) / Bays;
                const Vec3 hi2 = top0 + (tip + Vec3(0, 0.1f, 0) - top0) * t2;
                Beam(m, lo + Vec3(0, 0, side * w), hi2 + Vec3(0, 0, side * w * 0.6f), 0.07f, Shade(CraneYellow, 0.85f));
            }
        }
    }
    // The sheave at the tip and the luffing wires back to the top of the cab.
    Append(m, Cylinder(0.35f, 0.3f, 10, Shade(Steel, 0.6f)), tip + Vec3(0, -0.1f, 0), fs::Euler(90, 0, 0));
    Beam(m, {0.2f, height + 1.5f, 0}, tip + Vec3(0, 0.1f, 0), 0.05f, WireBlack);
    AddBox(m, {0.6f, 2.0f, 0.6f}, {0.2f, height, 0}, Shade(CraneYellow, 0.8f));
    m.ComputeBounds();
    return m;
}

Mesh CraneSling() {
    Mesh m;
    m.name = "craneSling";
    // The wire from the jib's tip down to the hook block, where the sling's four wires meet.
    Beam(m, {0, 0.35f, 0}, {0, ship::HookDrop, 0}, 0.09f, WireBlack);
    AddBox(m, {0.55f, 0.7f, 0.35f}, {0, -0.1f, 0}, CraneYellow);
    AddBox(m, {0.57f, 0.15f, 0.37f}, {0, 0.15f, 0}, {30, 30, 32, 255});
    const float x = ship::ContainerLength * 0.5f - 0.3f, z = ship::ContainerWidth * 0.5f - 0.15f;
    for (float sx : {-1.0f, 1.0f})
        for (float sz : {-1.0f, 1.0f}) Beam(m, {0, -0.1f, 0}, {sx * x, -ship::SlingDrop, sz * z}, 0.07f, WireBlack);
    m.ComputeBounds();
    return m;
}

Mesh CutWire() {
    Mesh m;
    m.name = "cutWire";
    Beam(m, {0, 0.35f, 0}, {0, ship::HookDrop, 0}, 0.09f, WireBlack);
    AddBox(m, {0.55f, 0.7f, 0.35f}, {0, -0.1f, 0}, CraneYellow);
    AddBox(m, {0.57f, 0.15f, 0.37f}, {0, 0.15f, 0}, {30, 30, 32, 255});
    // The sling's wires, shot through where they met: frayed stubs under the hook.
    for (float a : {0.0f, 90.0f, 180.0f, 270.0f}) {
        const Vec3 end = Vec3(0, -0.1f, 0) + fs::Euler(0, a + 45, 0) * Vec3(0.25f, -0.45f, 0);
        Beam(m, {0, -0.1f, 0}, end, 0.04f, WireBlack);
    }
    m.ComputeBounds();
    return m;
}

Mesh HangingContainer(int colour) {
    Mesh m = CraneSling();
    m.name = "hangingContainer";
    Append(m, Container(colour), {0, -ship::SlingDrop - ship::ContainerHeight, 0}, Yaw(90));
    m.ComputeBounds();
    return m;
}

Mesh Gangway(float length, float rise) {
    Mesh m;
    m.name = "gangway";
    const Vec3 top{length, rise, 0};
    const float half = 0.65f;
    const Vec3 inside = top * 0.5f - Vec3(0, 0.5f, 0);
    FaceQuad(m, {0, 0.05f, -half}, {0, 0.05f, half}, top + Vec3(0, 0.05f, half), top + Vec3(0, 0.05f, -half), inside, Steel);
    Beam(m, {0, -0.1f, -half}, top + Vec3(0, -0.1f, -half), 0.18f, Shade(Steel, 0.7f));
    Beam(m, {0, -0.1f, half}, top + Vec3(0, -0.1f, half), 0.18f, Shade(Steel, 0.7f));
    for (float side : {-half, half}) Railing(m, {{0, 0, side}, top + Vec3(0, 0, side)}, 1.0f, SheerWhite);
    m.ComputeBounds();
    return m;
}

Mesh Drum(int colour) {
    static constexpr Color32 paints[] = {{44, 84, 150, 255}, {120, 124, 130, 255}, {60, 110, 70, 255}};
    const Color32 c = paints[static_cast<size_t>(std::abs(colour)) % std::size(paints)];
    Mesh m;
    m.name = "drum";
    Append(m, Cylinder(0.3f, 0.9f, 12, c), {0, 0.45f, 0});
    for (float y : {0.3f, 0.6f}) Append(m, Cylinder(0.31f, 0.04f, 12, Shade(c, 0.7f)), {0, y, 0});
    m.ComputeBounds();
    return m;
}

Mesh MooringLine(Vec3 to) {
    Mesh m;
    m.name = "mooringLine";
    const Vec3 from{0, 0.7f, 0};
    const Vec3 mid = (from + to) * 0.5f - Vec3(0, 0.6f, 0);
    Beam(m, from, mid, 0.09f, Rope);
    Beam(m, mid, to, 0.09f, Rope);
    m.ComputeBounds();
    return m;
}

Mesh ParkedHelicopter() {
    Mesh m = HelicopterBody();
    m.name = "parkedHelicopter";
    Append(m, HelicopterRotor(), {0, 3.8f, 0}, Yaw(20));
    Append(m, HelicopterTailRotor(), {0.2f, 2.1f, -7.6f});
    m.ComputeBounds();
    return m;
}

}  // namespace content
