/*
 * Puts one ready-configured effect component on the given object: a trail for the bullet, a
 * particle burst for the rest. Each Add function passes fixed numbers to Object::Add and returns
 * the live component, so later changes go through that reference. Every end colour has zero alpha,
 * which makes the effects fade out instead of cutting off. The burst fields are designated
 * initialisers and must stay in ParticleBurstDef's declaration order.
 */
#include "content/effects.h"

namespace content {

// The material is made afresh on each call, so a tint written through one trail does not recolour
// trails from other calls.
fs::TrailRenderer& AddBulletTrail(fs::Object& o) {
    auto& t = o.Add<fs::TrailRenderer>();
    t.time = 0.35f;
    t.startWidth = 0.05f;
    t.endWidth = 0.0f;
    t.startColor = {1.0f, 0.95f, 0.85f, 0.9f};
    t.endColor = {1.0f, 0.8f, 0.5f, 0.0f};
    t.material = std::make_shared<fs::Material>();
    t.additive = true;
    return t;
}

fs::ParticleBurst& AddImpactDust(fs::Object& o) {
    return o.Add<fs::ParticleBurst>(fs::ParticleBurstDef{
        .count = 28,
        .speedMin = 1.5f,
        .speedMax = 5,
        .spread = 55,
        .lifetime = 1.1f,
        .startSize = 0.18f,
        .endSize = 0.6f,
        .startColor = {0.62f, 0.56f, 0.48f, 0.9f},
        .endColor = {0.7f, 0.67f, 0.62f, 0.0f},
        .gravity = {0, -2.5f, 0},
        .drag = 3.5f,
    });
}

fs::ParticleBurst& AddBloodSpray(fs::Object& o) {
    return o.Add<fs::ParticleBurst>(fs::ParticleBurstDef{
        .count = 36,
        .speedMin = 2,
        .speedMax = 6,
        .spread = 35,
        .lifetime = 0.8f,
        .startSize = 0.08f,
        .endSize = 0.05f,
        .startColor = {0.55f, 0.02f, 0.02f, 1.0f},
        .endColor = {0.35f, 0.0f, 0.0f, 0.0f},
        .gravity = {0, -9.81f, 0},
        .drag = 1,
    });
}

fs::ParticleBurst& AddBloodMist(fs::Object& o) {
    return o.Add<fs::ParticleBurst>(fs::ParticleBurstDef{
        .count = 18,
        .speedMin = 0.3f,
        .speedMax = 1.4f,
        .spread = 45,
        .lifetime = 1.4f,
        .startSize = 0.12f,
        .endSize = 0.45f,
        .startColor = {0.5f, 0.03f, 0.04f, 0.65f},
        .endColor = {0.35f, 0.02f, 0.02f, 0.0f},
        .gravity = {0, -0.6f, 0},
        .drag = 2.5f,
    });
}

// At a lifetime of 0.08 the glow lasts about five frames at 60 a second, and its fastest particles
// cover only some 2 * 0.08 = 0.16 units.
fs::ParticleBurst& AddMuzzleGlow(fs::Object& o) {
    return o.Add<fs::ParticleBurst>(fs::ParticleBurstDef{
        .count = 10,
        .speedMin = 0.5f,
        .speedMax = 2,
        .spread = 20,
        .lifetime = 0.08f,
        .lifetimeJitter = 0.2f,
        .startSize = 0.35f,
        .endSize = 0.1f,
        .startColor = {1.0f, 0.85f, 0.5f, 1.0f},
        .endColor = {1.0f, 0.4f, 0.1f, 0.0f},
        .gravity = {0, 0, 0},
        .additive = true,
    });
}

// Spread is not set here, so ParticleBurstDef's default decides the directions.
fs::ParticleBurst& AddExplosion(fs::Object& o) {
    return o.Add<fs::ParticleBurst>(fs::ParticleBurstDef{
        .count = 90,
        .speedMin = 3,
        .speedMax = 12,
        .lifetime = 1.6f,
        .startSize = 1.2f,
        .endSize = 3.0f,
        .startColor = {1.0f, 0.7f, 0.25f, 1.0f},
        .endColor = {0.25f, 0.22f, 0.2f, 0.0f},
        .gravity = {0, 1.5f, 0},  // hot air rises
        .drag = 2.2f,
    });
}

// Each call makes a new material; keep the returned reference to share one between objects.
fs::MaterialRef Emissive(fs::Color color) {
    auto m = std::make_shared<fs::Material>();
    m->lit = false;
    m->emissive = color;
    return m;
}

}  // namespace content
