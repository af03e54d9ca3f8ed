#pragma once
// Procedural low-poly shapes. Every face has its own vertices, so normals are flat and the
// shapes read as cut facets under the sun. Sizes are in units (metres); shapes are centred on the
// origin unless said otherwise.

#include "platform/render/mesh.h"

namespace content {

using fs::Color32;
using fs::Mesh;
using fs::Vec3;

/// A box of the given full size.
Mesh Box(Vec3 size, Color32 color);
/// A cylinder along +Y of the given radius and height, with `sides` facets.
Mesh Cylinder(float radius, float height, int sides, Color32 color);
/// A cone along +Y: base at y = -height/2, tip at +height/2.
Mesh Cone(float radius, float height, int sides, Color32 color);
/// A sphere with `rings` bands of `sides` facets.
Mesh Sphere(float radius, int rings, int sides, Color32 color);
/// A capsule along +Y: total height including the two caps.
Mesh Capsule(float radius, float height, int sides, Color32 color);
/// A roof-shaped prism: a ridge along X at `rise` above a `sizeX` by `sizeZ` base at y = 0.
Mesh Prism(float sizeX, float sizeZ, float rise, Color32 color);
/// A flat rectangle in the XZ plane facing +Y.
Mesh Plane(float sizeX, float sizeZ, Color32 color);

/// Appends `part` to `into`, moved by `offset` and turned by `rotation` (builds one mesh of many
/// parts, so a house is one draw).
void Append(Mesh& into, const Mesh& part, Vec3 offset, fs::Quat rotation = fs::Quat(1, 0, 0, 0));
/// A shared, immutable copy for renderers.
fs::MeshRef Share(Mesh mesh);

// --- building a piece from parts ------------------------------------------------------------------

/// Turns of `deg` degrees about one axis: Yaw about Y (the compass), Pitch about X, Roll about Z.
inline fs::Quat Yaw(float deg) { return fs::Euler(0, deg, 0); }
inline fs::Quat Pitch(float deg) { return fs::Euler(deg, 0, 0); }
inline fs::Quat Roll(float deg) { return fs::Euler(0, 0, deg); }
inline constexpr fs::Quat Upright{1, 0, 0, 0};

/// `c` darkened (f < 1) or lightened (f > 1), alpha kept.
Color32 Shade(Color32 c, float f);
/// Appends a box of full size `size` resting on `base` (its bottom face's centre), turned by `r`.
void AddBox(Mesh& m, Vec3 size, Vec3 base, Color32 color, fs::Quat r = Upright);
/// Appends one flat triangle, turned to face away from `inside` whichever order its corners come in.
void AddFace(Mesh& m, Vec3 a, Vec3 b, Vec3 c, Vec3 inside, Color32 color);

/// A tiny deterministic generator for a piece's details: the same seed makes the same piece, so a
/// place looks the same at every visit. `salt` keeps each place's pieces apart from the others'.
class DetailDice {
public:
    DetailDice(uint32_t seed, uint32_t salt) : s_(seed * 2654435761u + salt) {}
    uint32_t Next() {
        s_ ^= s_ << 13;
        s_ ^= s_ >> 17;
        s_ ^= s_ << 5;
        return s_;
    }
    /// In [0, 1), in steps of 1/10000.
    float Unit() { return static_cast<float>(Next() % 10000) / 10000.0f; }
    float Range(float lo, float hi) { return lo + (hi - lo) * Unit(); }
    /// In [0, n).
    int Int(int n) { return static_cast<int>(Next() % static_cast<uint32_t>(n)); }

private:
    uint32_t s_;
};

}  // namespace content
