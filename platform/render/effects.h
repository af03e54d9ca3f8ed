#pragma once
// Effects the missions use: a trail behind a moving object (the bullet's), bursts of particles
// that fly out and fade (impact dust, blood, the muzzle flash's glow, an explosion). Both are
// evaluated by the renderer from game time, so slow motion slows them too.

#include <cstdint>
#include <deque>

#include "platform/core/color.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/render/mesh.h"

namespace fs {

/// A ribbon through the object's recent positions, fading to nothing at its tail. Its colour is
/// startColor → endColor along the ribbon, multiplied by the material's tint (recolour the bullet's
/// trail every frame through material->tint).
class TrailRenderer : public Component {
public:
    /// Seconds of game time a point stays.
    float time = 0.35f;
    float startWidth = 0.06f;  ///< units, at the object
    float endWidth = 0.0f;     ///< units, at the tail
    Color startColor{1, 1, 1, 0.9f};
    Color endColor{1, 1, 1, 0};
    /// Units the object must move before a new point is laid.
    float minVertexDistance = 0.05f;
    MaterialRef material;
    /// Additive glow rather than alpha blending.
    bool additive = true;

    struct Point {
        Vec3 position;
        double time;
    };
    /// Forgets every point (a reused bullet starts a fresh trail).
    void Clear() { points_.clear(); }
    const std::deque<Point>& points() const { return points_; }
    /// Lays a point where the object is now and drops expired ones (the renderer calls it).
    void Sample(Vec3 position, double now);

protected:
    void OnActiveChanged(bool active) override {
        if (!active) Clear();
    }

private:
    std::deque<Point> points_;
};

/// How a burst of particles looks and moves: what a `ParticleBurst` is made from, all of it
/// defaulted, so a look names only what it changes (`{.count = 40, .spread = 35}`).
struct ParticleBurstDef {
    int count = 24;
    float speedMin = 1, speedMax = 4;  ///< units per second
    /// Half-angle of the cone around the object's forward axis, degrees (180 = every way).
    float spread = 180;
    float lifetime = 0.7f;                     ///< seconds of game time
    float lifetimeJitter = 0.3f;               ///< ± this share of the lifetime
    float startSize = 0.25f, endSize = 0.05f;  ///< units
    Color startColor{1, 0.8f, 0.4f, 1};
    Color endColor{0.4f, 0.4f, 0.4f, 0};
    Vec3 gravity{0, -9.81f, 0};  ///< units per second squared
    /// Slows the particles down (per second).
    float drag = 1.5f;
    /// Adds light (muzzle glow, fire) rather than covering (dust, blood).
    bool additive = false;
    bool emitOnShow = true;
    uint32_t seed = 1;
};

/// A burst of round particles from the object's position. Shown objects with emitOnShow burst as
/// they appear (an effect copied from a template plays at once). Its look stays open to change
/// between bursts.
class ParticleBurst : public Component, public ParticleBurstDef {
public:
    explicit ParticleBurst(const ParticleBurstDef& def = {}) : ParticleBurstDef(def) {}

    /// Starts a burst at the object's position now (another burst replaces the last).
    void Emit();
    /// Game time of the last burst, or a negative value if none.
    double burstTime() const { return burstTime_; }
    Vec3 origin() const { return origin_; }
    Quat orientation() const { return orientation_; }
    /// True while some particle of the last burst is alive at game time `now`.
    bool alive(double now) const;

    struct Particle {
        Vec3 position;
        float size;
        Color color;
    };
    /// Each living particle at game time `now`.
    void Evaluate(double now, std::vector<Particle>& out) const;

    /// Bursts that asked to play as their object appeared do so now (the renderer calls it, once
    /// the builder has placed them).
    void EmitIfPending() {
        if (pending_) {
            pending_ = false;
            Emit();
        }
    }

protected:
    void OnActiveChanged(bool active) override {
        if (active && emitOnShow) pending_ = true;
    }

private:
    bool pending_ = false;
    double burstTime_ = -1;
    Vec3 origin_{0};
    Quat orientation_{1, 0, 0, 0};
};

}  // namespace fs
