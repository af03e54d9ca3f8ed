#pragma once
// Triangle meshes with a position, a normal and a colour per vertex (the game's low-poly,
// flat-shaded look keeps colours on the vertices rather than in textures).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/color.h"
#include "platform/core/math.h"

namespace fs {

struct Mesh {
    std::string name;
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<Color32> colors;
    std::vector<uint32_t> indices;  ///< three per triangle, counter-clockwise seen from outside

    /// Axis-aligned bounds of the positions (min, max); both zero for an empty mesh.
    Vec3 boundsMin{0};
    Vec3 boundsMax{0};
    void ComputeBounds();
    size_t triangleCount() const { return indices.size() / 3; }
};
using MeshRef = std::shared_ptr<const Mesh>;

/// A surface look, shared between the renderers that use it (the game recolours some every frame).
struct Material {
    std::string name;
    Color color{1, 1, 1, 1};      ///< multiplies the vertex colours
    Color emissive{0, 0, 0, 0};   ///< added light (the muzzle flash glows)
    Color tint{1, 1, 1, 1};       ///< a second colour for effects (a trail's "_TintColor")
    bool lit = true;              ///< false: vertex colour × color, no sun, no shading
    bool transparent = false;     ///< blended with alpha, drawn after opaque things
};
using MaterialRef = std::shared_ptr<Material>;

}  // namespace fs
