/*
 * Derives a mesh's axis-aligned box from its vertices, and turns a screen pixel and a depth into a
 * world position for a camera.
 */
#include "platform/render/mesh.h"

#include <cmath>

#include "platform/render/components.h"

namespace fs {

void Mesh::ComputeBounds() {
    if (positions.empty()) {
        boundsMin = boundsMax = Vec3(0);
        return;
    }
    boundsMin = boundsMax = positions[0];
    for (const Vec3& p : positions) {
        boundsMin = glm::min(boundsMin, p);
        boundsMax = glm::max(boundsMax, p);
    }
}

Vec3 ScreenToWorldPoint(const Camera& camera, Vec2 pixel, Vec2 screenSize, float depth) {
    const Object& eye = camera.object();
    if (screenSize.x <= 0 || screenSize.y <= 0) return eye.position() + eye.forward() * depth;
    const float aspect = screenSize.x / screenSize.y;
    const float t = std::tan(camera.fieldOfView * DegToRad * 0.5f);
    const float u = pixel.x / screenSize.x * 2 - 1;
    // Pixel y grows downwards but v grows upwards, hence the flip: on a screen 720 high, y = 0
    // gives 1 and y = 720 gives -1.
    const float v = 1 - pixel.y / screenSize.y * 2;
    const Vec3 local{u * t * aspect * depth, v * t * depth, depth};
    return eye.position() + eye.rotation() * local;
}

}  // namespace fs
