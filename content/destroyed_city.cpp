#include "content/destroyed_city.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace content {
namespace {

using fs::Quat;

Color32 Mix(Color32 a, Color32 b, float t) {
    auto ch = [t](uint8_t x, uint8_t y) { return static_cast<uint8_t>(x + (y - x) * t); };
    return {ch(a.r, b.r), ch(a.g, b.g), ch(a.b, b.b), 255};
}

/// A tiny deterministic generator for the pieces' details.
struct Dice : DetailDice {
    explicit Dice(uint32_t seed) : DetailDice(seed, 131u) {}
};

// The city's colours: everything dulled by dust and smoke.
constexpr Color32 Soot{30, 28, 27, 255};
constexpr Color32 Hole{14, 13, 13, 255};
constexpr Color32 Gutted{48, 44, 41, 255};
constexpr Color32 Slab{120, 116, 110, 255};
constexpr Color32 ConcreteDust{138, 132, 122, 255};
constexpr Color32 BrickDust{122, 74, 58, 255};
constexpr Color32 Rebar{84, 58, 44, 255};
constexpr Color32 Charred{40, 36, 34, 255};
constexpr Color32 RustBurnt{104, 60, 40, 255};
constexpr Color32 Ash{86, 82, 78, 255};
constexpr Color32 FireGlow{255, 132, 40, 255};
constexpr Color32 Ember{212, 70, 24, 255};

Color32 RuinWall(int i) {
    static constexpr Color32 walls[] = {{150, 140, 124, 255}, {128, 122, 114, 255}, {142, 96, 76, 255},
                                        {112, 110, 104, 255}, {156, 146, 120, 255}, {104, 92, 84, 255}};
    return walls[static_cast<size_t>(std::abs(i)) % std::size(walls)];
}

/// A heap of chunks around `base`, `spread` across and `high` at its middle.
void Heap(Mesh& m, Dice& d, Vec3 base, float spread, float high, int chunks) {
    for (int i = 0; i < chunks; ++i) {
        const float r = spread * 0.5f * std::sqrt(d.Unit());
        const float a = d.Range(0, 2 * fs::Pi);
        const float lift = high * (1 - r / (spread * 0.5f + 1e-3f)) * d.Range(0.3f, 0.9f);
        const Vec3 s{d.Range(0.3f, 1.3f), d.Range(0.2f, 0.7f), d.Range(0.3f, 1.1f)};
        const Color32 c = d.Unit() < 0.35f ? BrickDust : Shade(ConcreteDust, d.Range(0.75f, 1.05f));
        AddBox(m, s, base + Vec3(r * std::cos(a), std::max(0.0f, lift - s.y * 0.5f), r * std::sin(a)), c,
               Yaw(d.Range(0, 180)) * Pitch(d.Range(-25, 25)) * Roll(d.Range(-25, 25)));
    }
}

}  // namespace

Mesh RuinedBuilding(Vec3 size, int colour, uint32_t seed) {
    Dice d(seed);
    Mesh m;
    m.name = "ruin";
    const Color32 wall = RuinWall(colour);
    constexpr float Floor = 3.2f, Thick = 0.4f;
    const float hw = size.x * 0.5f, hd = size.z * 0.5f;
    // The walls stand in columns whose tops are broken off: a ragged skyline, lowest at the corner
    // that fell in.
    const int cols = std::max(2, static_cast<int>(std::round(size.x / 2.4f)));
    const float colW = size.x / static_cast<float>(cols);
    const int fallen = d.Unit() < 0.5f ? 0 : cols - 1;
    std::vector<float> tops(static_cast<size_t>(cols));
    for (int c = 0; c < cols; ++c) {
        const float fromFallen = static_cast<float>(std::abs(c - fallen)) / static_cast<float>(cols);
        const float broken = std::clamp(0.35f + 0.9f * fromFallen, 0.35f, 1.0f);
        tops[static_cast<size_t>(c)] = std::max(3.0f, size.y * broken * d.Range(0.78f, 1.0f));
    }
    const float lowest = *std::min_element(tops.begin(), tops.end());
    // The gutted inside, seen through every hole, and its floors.
    AddBox(m, {size.x - 2 * Thick, lowest * 0.9f, size.z - 2 * Thick}, {0, 0, 0}, Gutted);
    for (int c = 0; c < cols; ++c) {
        const float x = -hw + colW * (static_cast<float>(c) + 0.5f);
        const float top = tops[static_cast<size_t>(c)];
        const Color32 w = Shade(wall, d.Range(0.86f, 1.04f));
        AddBox(m, {colW, top, Thick}, {x, 0, hd - Thick * 0.5f}, w);                          // the street front
        AddBox(m, {colW, top * d.Range(0.8f, 1.0f), Thick}, {x, 0, -hd + Thick * 0.5f}, Shade(w, 0.9f));  // the back
        // A jagged bite out of the column's top.
        AddBox(m, {colW * 0.45f, d.Range(0.4f, 1.2f), Thick}, {x + colW * d.Range(-0.25f, 0.25f), top, hd - Thick * 0.5f}, w);
        // The floor just above where the front broke off, still hanging from the back wall.
        const float slab = std::floor(top / Floor + 1) * Floor;
        if (slab < size.y - 0.5f && d.Unit() < 0.6f) {
            const float len = size.z * d.Range(0.35f, 0.75f);
            AddBox(m, {colW * d.Range(0.6f, 1.0f), 0.25f, len}, {x, slab, -hd + len * 0.5f}, Slab, Pitch(d.Range(0, 8)));
        }
        // Window holes, floor by floor, blackened above; now and then a fire burning inside.
        for (float y = 1.1f; y + 1.6f < top; y += Floor) {
            const float r = d.Unit();
            if (r < 0.1f) continue;  // bricked up
            const Color32 inside = r > 0.93f ? FireGlow : r > 0.88f ? Ember : Hole;
            AddBox(m, {colW * 0.5f, 1.6f, 0.06f}, {x, y, hd + 0.01f}, inside);
            if (d.Unit() < 0.6f) AddBox(m, {colW * 0.55f, d.Range(0.6f, 1.8f), 0.05f}, {x, y + 1.6f, hd + 0.02f}, Mix(w, Soot, 0.7f));
            if (d.Unit() < 0.7f) AddBox(m, {colW * 0.5f, 1.6f, 0.06f}, {x, y, -hd - 0.01f}, Hole);
        }
        // A shop front at street level, burnt out.
        if (d.Unit() < 0.45f) AddBox(m, {colW * 0.8f, 2.4f, 0.07f}, {x, 0.2f, hd + 0.03f}, Hole);
    }
    // The side walls follow the front and back columns' heights at their ends.
    const int sideCols = std::max(2, static_cast<int>(std::round(size.z / 2.4f)));
    const float sideW = size.z / static_cast<float>(sideCols);
    for (int end = 0; end < 2; ++end) {
        const float x = end == 0 ? -hw + Thick * 0.5f : hw - Thick * 0.5f;
        const float top = tops[end == 0 ? 0 : static_cast<size_t>(cols - 1)];
        for (int c = 0; c < sideCols; ++c) {
            const float z = -hd + sideW * (static_cast<float>(c) + 0.5f);
            const float h = std::max(2.5f, top * d.Range(0.75f, 1.0f));
            AddBox(m, {Thick, h, sideW}, {x, 0, z}, Shade(wall, d.Range(0.8f, 0.95f)));
            for (float y = 1.1f; y + 1.6f < h; y += Floor)
                if (d.Unit() < 0.6f) AddBox(m, {0.06f, 1.6f, sideW * 0.45f}, {x + (end == 0 ? -0.21f : 0.21f), y, z}, Hole);
        }
    }
    // What fell: rubble along the front, most of it under the corner that came down.
    const float fallenX = -hw + colW * (static_cast<float>(fallen) + 0.5f);
    Heap(m, d, {fallenX, 0, hd + 1.2f}, std::min(6.0f, size.x * 0.5f), 2.2f, 18);
    Heap(m, d, {d.Range(-hw, hw) * 0.6f, 0, hd + 0.8f}, 3.0f, 1.0f, 8);
    m.ComputeBounds();
    return m;
}

Mesh BurntCar(uint32_t seed, bool bus) {
    Dice d(seed);
    Mesh m;
    m.name = bus ? "burntBus" : "burntCar";
    const Color32 body = Mix(Charred, RustBurnt, d.Range(0.1f, 0.6f));
    const float w = bus ? 2.5f : 1.8f, l = bus ? 11.0f : 4.3f;
    const float sill = bus ? 1.2f : 0.55f, roof = bus ? 2.9f : 1.35f;
    // On its rims: the tyres have burnt away, so the body sits low.
    AddBox(m, {w, sill - 0.15f, l}, {0, 0.18f, 0}, body);
    for (float x : {-w * 0.45f, w * 0.45f})
        for (float z : {-l * 0.32f, l * 0.32f})
            Append(m, Cylinder(bus ? 0.42f : 0.26f, 0.18f, 8, Ash), {x, bus ? 0.42f : 0.26f, z}, Roll(90));
    // The cabin: pillars and a roof sagging in, nothing but black where the glass was.
    const float cabinL = bus ? l - 0.6f : 2.1f, cabinZ = bus ? 0 : -0.25f;
    AddBox(m, {w - 0.25f, roof - sill - 0.1f, cabinL - 0.2f}, {0, sill, cabinZ}, Hole);
    const int posts = bus ? 7 : 3;
    for (int i = 0; i < posts; ++i) {
        const float z = cabinZ - cabinL * 0.5f + cabinL * static_cast<float>(i) / static_cast<float>(posts - 1);
        for (float x : {-w * 0.47f, w * 0.47f}) AddBox(m, {0.1f, roof - sill, 0.12f}, {x, sill, z}, Shade(body, 0.8f));
    }
    AddBox(m, {w - 0.05f, 0.08f, cabinL}, {0, roof - 0.05f, cabinZ}, Shade(body, 1.1f), Roll(d.Range(-4, 4)) * Pitch(d.Range(-3, 3)));
    // Rust blooms, a sprung bonnet, scorch across the ground under it.
    for (int i = 0; i < 5; ++i)
        AddBox(m, {0.05f, d.Range(0.2f, 0.4f), d.Range(0.3f, 0.9f)},
               {(d.Unit() < 0.5f ? -1.0f : 1.0f) * (w * 0.5f + 0.01f), d.Range(0.25f, sill - 0.4f), d.Range(-l * 0.4f, l * 0.4f)}, RustBurnt);
    if (!bus) AddBox(m, {w - 0.1f, 0.05f, 1.2f}, {0, sill + 0.05f, l * 0.36f}, Shade(body, 1.15f), Pitch(-d.Range(5, 20)));
    AddBox(m, {w + 0.3f, 0.02f, l + 0.3f}, {0, 0.005f, 0}, Soot);  // inside its bounds: they are what stops a bullet
    m.ComputeBounds();
    return m;
}

Mesh Rubble(float size, uint32_t seed) {
    Dice d(seed);
    Mesh m;
    m.name = "rubble";
    const int chunks = std::clamp(static_cast<int>(size * 7), 8, 48);
    Heap(m, d, {0, 0, 0}, size, size * 0.35f, chunks);
    for (int i = 0; i < 4; ++i)
        Append(m, Cylinder(0.02f, d.Range(0.8f, 1.8f), 4, Rebar), {d.Range(-size, size) * 0.25f, size * 0.25f, d.Range(-size, size) * 0.25f},
               Yaw(d.Range(0, 180)) * Pitch(d.Range(20, 70)));
    // Dust spread round the heap.
    AddBox(m, {size * 0.9f, 0.02f, size * 0.9f}, {0, 0.004f, 0}, Shade(ConcreteDust, 0.85f), Yaw(d.Range(0, 90)));
    m.ComputeBounds();
    return m;
}

Mesh BentLamp(uint32_t seed) {
    Dice d(seed);
    Mesh m;
    m.name = "bentLamp";
    constexpr Color32 Pole{58, 60, 64, 255};
    const float lean = d.Range(25, 55);
    Append(m, Cylinder(0.09f, 2.4f, 8, Pole), {0, 1.2f, 0});
    // Above the bend the post leans over the road, its lamp dark.
    const Quat bend = Pitch(lean);
    const Vec3 knee{0, 2.4f, 0};
    Append(m, Cylinder(0.085f, 3.4f, 8, Pole), knee + bend * Vec3(0, 1.7f, 0), bend);
    const Vec3 head = knee + bend * Vec3(0, 3.4f, 0);
    AddBox(m, {0.45f, 0.2f, 0.6f}, head, Pole, bend);
    m.ComputeBounds();
    return m;
}

Mesh BrokenDownCar() {
    Mesh m;
    m.name = "brokenDownCar";
    constexpr Color32 Paint{196, 184, 150, 255};  // a dusty cream estate
    constexpr Color32 Tyre{26, 26, 28, 255};
    constexpr Color32 Seat{70, 56, 46, 255};
    AddBox(m, {1.9f, city::CarSill - 0.3f, 4.6f}, {0, 0.3f, 0}, Paint);
    for (float x : {-0.86f, 0.86f})
        for (float z : {-1.45f, 1.45f}) Append(m, Cylinder(0.34f, 0.24f, 10, Tyre), {x, 0.34f, z}, Roll(90));
    // An open tourer: the windscreen's frame, the hood folded down behind the back seat.
    for (float x : {-0.9f, 0.9f}) AddBox(m, {0.08f, 0.45f, 0.08f}, {x, city::CarSill, 0.95f}, Shade(Paint, 0.8f), Pitch(-20));
    AddBox(m, {1.8f, 0.06f, 0.06f}, {0, city::CarSill + 0.42f, 0.8f}, Shade(Paint, 0.8f));
    AddBox(m, {1.8f, 0.25f, 0.45f}, {0, city::CarSill, city::CarBoot}, {46, 40, 36, 255});
    // The seats inside, low.
    for (float z : {-1.1f, 0.3f}) AddBox(m, {1.6f, 0.4f, 0.22f}, {0, 0.6f, z - 0.25f}, Seat);
    // The bonnet up, the engine showing, the hazard lights.
    AddBox(m, {1.7f, 0.05f, 1.2f}, {0, city::CarSill + 0.5f, 1.85f}, Paint, Pitch(-55));
    AddBox(m, {1.4f, 0.3f, 0.9f}, {0, city::CarSill - 0.3f, 1.8f}, {50, 52, 56, 255});
    for (float x : {-0.8f, 0.8f}) {
        AddBox(m, {0.22f, 0.14f, 0.05f}, {x, 0.65f, 2.31f}, {255, 150, 30, 255});
        AddBox(m, {0.22f, 0.14f, 0.05f}, {x, 0.65f, -2.31f}, {255, 150, 30, 255});
    }
    m.ComputeBounds();
    return m;
}

}  // namespace content
