#pragma once
// What the renderer draws: meshes on objects, seen through cameras.

#include <cstdint>

#include "platform/core/object.h"
#include "platform/render/mesh.h"

namespace fs {

/// A plainer mesh for distant views (window frames as flat faces instead of boxes).
struct MeshLod {
    MeshRef mesh;      ///< null: none
    float detail = 0;  ///< units: how big the largest part is that this mesh leaves out
};

/// Draws a mesh at its object's world transform while the object is effectively shown.
class MeshRenderer : public Component {
public:
    MeshRenderer() = default;
    MeshRenderer(MeshRef m, MaterialRef mat) : mesh(std::move(m)), material(std::move(mat)) {}
    MeshRef mesh;
    MaterialRef material;
    bool castShadows = true;
    /// Stays put (the town's buildings and streets): the renderer merges such pieces into a few
    /// large buffers and skips what a view cannot see. Moving one, or changing its mesh or
    /// material, merges them all again, so leave it off for anything that moves.
    bool isStatic = false;
    /// Drawn instead of `mesh` where what it leaves out would cover less than half a pixel.
    MeshLod far;
};

/// Pixels the far mesh's missing detail may cover before the renderer draws the full mesh.
inline constexpr float LodPixels = 0.5f;

/// A camera. Several may exist in a scene; the shown camera with the highest depth draws the world.
class Camera : public Component {
public:
    float fieldOfView = 60;        ///< vertical, in degrees
    float nearClip = 0.1f;         ///< units
    float farClip = 3000;          ///< units
    uint32_t cullingMask = ~0u;    ///< bit N set: objects on layer N are drawn
    int depth = 0;
    bool DrawsLayer(int layer) const { return layer >= 0 && layer < 32 && (cullingMask >> layer) & 1u; }

    /// World to eye space (left-handed: the camera looks along its object's +Z).
    Mat4 ViewMatrix() const;
    /// Eye to clip space for a picture of this width / height.
    Mat4 ProjectionMatrix(float aspect) const;
};

/// The bit of a culling mask for layer `layer` (0 to 31).
constexpr uint32_t LayerBit(int layer) { return layer >= 0 && layer < 32 ? 1u << layer : 0u; }

/// The world point under screen pixel `pixel` (top-left origin) of a `screenSize` picture through
/// `camera`, `depth` units in front of it along its forward axis.
Vec3 ScreenToWorldPoint(const Camera& camera, Vec2 pixel, Vec2 screenSize, float depth);

}  // namespace fs
