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

}  // namespace content
