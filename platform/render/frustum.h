#pragma once
// The space a camera sees, as six planes, for skipping what lies wholly outside it before it is
// sent to be drawn (the scope's narrow view sees a small part of the town).

#include <array>

#include "platform/core/math.h"

namespace fs {

struct Frustum {
    /// Each plane as (normal, offset) with the inside where dot(normal, p) + offset >= 0.
    std::array<Vec4, 6> planes{};

    /// The frustum of a view-projection matrix whose clip depth runs from -w to w.
    static Frustum FromViewProjection(const Mat4& m) {
        Frustum f;
        auto row = [&](int r) { return Vec4(m[0][r], m[1][r], m[2][r], m[3][r]); };
        const Vec4 x = row(0), y = row(1), z = row(2), w = row(3);
        f.planes = {w + x, w - x, w + y, w - y, w + z, w - z};
        for (Vec4& p : f.planes) {
            const float len = glm::length(Vec3(p));
            if (len > 0) p /= len;
        }
        return f;
    }

    /// False only when the box lies wholly outside one of the planes.
    bool Touches(Vec3 boxMin, Vec3 boxMax) const {
        for (const Vec4& p : planes) {
            const Vec3 far{p.x >= 0 ? boxMax.x : boxMin.x, p.y >= 0 ? boxMax.y : boxMin.y, p.z >= 0 ? boxMax.z : boxMin.z};
            if (p.x * far.x + p.y * far.y + p.z * far.z + p.w < 0) return false;
        }
        return true;
    }

    /// False only when the ball lies wholly outside one of the planes.
    bool Touches(Vec3 centre, float radius) const {
        for (const Vec4& p : planes)
            if (p.x * centre.x + p.y * centre.y + p.z * centre.z + p.w < -radius) return false;
        return true;
    }
};

}  // namespace fs
