#include "platform/render/mesh.h"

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

}  // namespace fs
