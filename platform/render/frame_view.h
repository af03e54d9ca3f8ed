#pragma once
// What one frame shows, decided the same way by every renderer (the OpenGL one draws it, the
// headless one records it): the shown camera with the highest depth draws the world; it draws the
// mesh renderers that are enabled on effectively shown objects whose layer is in its culling
// mask, opaque ones first, then transparent ones from far to near; trails and particle bursts
// follow the same rules.

#include <vector>

#include "platform/core/math.h"
#include "platform/render/components.h"
#include "platform/render/effects.h"
#include "platform/render/environment.h"

namespace fs {

class Engine;

struct WorldDraw {
    const MeshRenderer* renderer = nullptr;
    const Object* object = nullptr;
    Mat4 model{1};
    Vec3 centre{0};      ///< the middle of its mesh in the world
    float distance = 0;  ///< from the eye to the middle of its mesh, units
    float radius = 0;    ///< of the mesh's bounds, units
};

struct FrameView {
    const Camera* camera = nullptr;  ///< null: nothing but the sky is drawn
    Mat4 view{1}, projection{1};
    Vec3 eye{0};
    float aspect = 16.0f / 9.0f;
    std::vector<WorldDraw> opaque;
    std::vector<WorldDraw> transparent;
    std::vector<TrailRenderer*> trails;
    std::vector<const ParticleBurst*> bursts;
    /// The active scene's lighting (defaults when it has none).
    Lighting lighting;
    Vec3 sunDirection{0, -1, 0};
    Color sunColor{1, 1, 1, 1};
    double time = 0;  ///< game time the effects are evaluated at
    /// Kept from frame to frame so that collecting one allocates nothing.
    struct Scratch {
        std::vector<std::pair<float, uint32_t>> order;
        std::vector<WorldDraw> draws;
        std::vector<MeshRenderer*> meshes;
        std::vector<TrailRenderer*> trails;
        std::vector<ParticleBurst*> bursts;
    } scratch;
};

/// Picks the camera and the things it draws, for a picture of `aspect` (width / height). Lays
/// this frame's trail points.
void CollectFrame(Engine& engine, float aspect, FrameView& out);

/// The camera that draws the world: shown, enabled, highest depth (the later one on a tie).
const Camera* WorldCamera(Engine& engine);

}  // namespace fs
