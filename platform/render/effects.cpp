/*
 * Trail points are kept oldest first, stamped with game time, and dropped from the front as they
 * expire. A burst records its start time, place, facing and a new seed, and Evaluate works out
 * each particle afresh from those for the time asked. Nothing is stepped from frame to frame, so
 * the frame rate does not change the motion, but editing a burst's fields alters particles already
 * in flight.
 */
#include "platform/render/effects.h"

#include <cmath>

#include "platform/core/engine.h"

namespace fs {

void TrailRenderer::Sample(Vec3 position, double now) {
    while (!points_.empty() && now - points_.front().time > time) points_.pop_front();
    if (points_.empty() || Distance(points_.back().position, position) >= minVertexDistance)
        points_.push_back({position, now});
    else
        points_.back() = {position, now};  // the head follows the object between laid points
}

void ParticleBurst::Emit() {
    if (!object().activeInHierarchy()) return;
    burstTime_ = engine().time().time();
    origin_ = object().position();
    orientation_ = object().rotation();
    ++seed;
}

bool ParticleBurst::alive(double now) const {
    // The longest life the jitter allows: 0.7 s with a jitter of 0.3 gives 0.91 s, while single
    // particles end between 0.49 and 0.91 s.
    return burstTime_ >= 0 && now - burstTime_ < lifetime * (1 + lifetimeJitter);
}

namespace {
/// A small hash for per-particle randomness that repeats for the same burst.
float Hash01(uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return (x & 0xFFFFFF) / float(0x1000000);
}
}  // namespace

void ParticleBurst::Evaluate(double now, std::vector<Particle>& out) const {
    if (burstTime_ < 0) return;
    const float t = static_cast<float>(now - burstTime_);
    if (t < 0) return;
    // Picking z evenly between this cosine and 1 spreads directions evenly over the cone's cap; at
    // 180 degrees the cosine is -1 and the cap is the whole sphere.
    const float cosSpread = std::cos(std::min(spread, 180.0f) * DegToRad);
    for (int i = 0; i < count; ++i) {
        const uint32_t base = seed * 7919u + static_cast<uint32_t>(i) * 104729u;
        const float life = lifetime * (1 + lifetimeJitter * (2 * Hash01(base + 1) - 1));
        // Random values hang on the index i, so skipping a dead particle does not disturb the
        // others.
        if (life <= 0 || t >= life) continue;
        // A direction inside the cone around +Z, turned to the object's facing.
        const float z = 1 - Hash01(base + 2) * (1 - cosSpread);
        const float phi = Hash01(base + 3) * 2 * Pi;
        const float r = std::sqrt(std::max(0.0f, 1 - z * z));
        const Vec3 dir = orientation_ * Vec3(r * std::cos(phi), r * std::sin(phi), z);
        const float speed = speedMin + (speedMax - speedMin) * Hash01(base + 4);
        // Velocity decays as e^(-drag t); its integral gives the distance flown.
        const float flown = drag > 0 ? (1 - std::exp(-drag * t)) / drag : t;
        const Vec3 p = origin_ + dir * speed * flown + 0.5f * gravity * t * t;
        const float u = t / life;
        Particle q;
        q.position = p;
        q.size = startSize + (endSize - startSize) * u;
        q.color = {startColor.r + (endColor.r - startColor.r) * u, startColor.g + (endColor.g - startColor.g) * u,
                   startColor.b + (endColor.b - startColor.b) * u, startColor.a + (endColor.a - startColor.a) * u};
        out.push_back(q);
    }
}

}  // namespace fs
