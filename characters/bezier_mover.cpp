#include "characters/bezier_mover.h"

#include <algorithm>
#include <cmath>

#include "characters/ai_way_points.h"
#include "platform/core/time.h"

namespace {

/// A unit vector, or zero for a vector too short to have a direction (two waypoints in one place).
fs::Vec3 Normalized(fs::Vec3 v) {
    const float len = glm::length(v);
    return len > 1e-5f ? v / len : fs::Vec3(0);
}

}  // namespace

fs::Vec3 BezierMover::PointAt(float t) const {
    const AIWayPoints* list = waypointscontainer.get();
    if (!list || list->waypoints.empty()) return object().position();
    const auto& w = list->waypoints;
    const int n = static_cast<int>(w.size());
    const int i = static_cast<int>(std::floor(t));
    auto at = [&](int k) { return w[static_cast<size_t>(((k % n) + n) % n)]; };
    const fs::Vec3 a = at(i), b = at(i + 1), p = at(i - 1), next = at(i + 2);
    const fs::Vec3 ta = Normalized(Normalized(b - a) - Normalized(p - a));
    const fs::Vec3 tb = Normalized(Normalized(next - b) - Normalized(a - b));
    const float u = std::clamp(t - static_cast<float>(i), 0.0f, 1.0f);
    const float v = 1 - u;
    const fs::Vec3 c1 = a + tangentLengths * ta, c2 = b - tangentLengths * tb;
    return v * v * v * a + 3 * v * v * u * c1 + 3 * v * u * u * c2 + u * u * u * b;
}

void BezierMover::Update() {
    const AIWayPoints* list = waypointscontainer.get();
    if (!list || list->waypoints.size() < 2) return;
    // Find how far along the curve one frame's walk reaches, by halving [time, time + 1].
    const fs::Vec3 here = object().position();
    const float step = speed * fs::Behaviour::time().deltaTime();  // the engine clock, not our `time`
    const float step2 = step * step;
    float lo = time, hi = time + 1;
    while (hi - lo > 0.0001f) {
        const float m = 0.5f * (lo + hi);
        const fs::Vec3 d = PointAt(m) - here;
        if (glm::dot(d, d) > step2)
            hi = m;
        else
            lo = m;
    }
    time = 0.5f * (lo + hi);
    object().SetPosition(PointAt(time));
    object().LookAt(PointAt(time + 0.001f));
}
