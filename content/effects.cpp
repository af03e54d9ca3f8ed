#include "content/effects.h"

namespace content {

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
    auto& b = o.Add<fs::ParticleBurst>();
    b.count = 28;
    b.spread = 55;
    b.speedMin = 1.5f;
    b.speedMax = 5;
    b.lifetime = 1.1f;
    b.startSize = 0.18f;
    b.endSize = 0.6f;
    b.startColor = {0.62f, 0.56f, 0.48f, 0.9f};
    b.endColor = {0.7f, 0.67f, 0.62f, 0.0f};
    b.gravity = {0, -2.5f, 0};
    b.drag = 3.5f;
    return b;
}

fs::ParticleBurst& AddBloodSpray(fs::Object& o) {
    auto& b = o.Add<fs::ParticleBurst>();
    b.count = 36;
    b.spread = 35;
    b.speedMin = 2;
    b.speedMax = 6;
    b.lifetime = 0.8f;
    b.startSize = 0.08f;
    b.endSize = 0.05f;
    b.startColor = {0.55f, 0.02f, 0.02f, 1.0f};
    b.endColor = {0.35f, 0.0f, 0.0f, 0.0f};
    b.gravity = {0, -9.81f, 0};
    b.drag = 1;
    return b;
}

fs::ParticleBurst& AddBloodMist(fs::Object& o) {
    auto& b = o.Add<fs::ParticleBurst>();
    b.count = 18;
    b.spread = 45;
    b.speedMin = 0.3f;
    b.speedMax = 1.4f;
    b.lifetime = 1.4f;
    b.startSize = 0.12f;
    b.endSize = 0.45f;
    b.startColor = {0.5f, 0.03f, 0.04f, 0.65f};
    b.endColor = {0.35f, 0.02f, 0.02f, 0.0f};
    b.gravity = {0, -0.6f, 0};
    b.drag = 2.5f;
    return b;
}

fs::ParticleBurst& AddMuzzleGlow(fs::Object& o) {
    auto& b = o.Add<fs::ParticleBurst>();
    b.count = 10;
    b.spread = 20;
    b.speedMin = 0.5f;
    b.speedMax = 2;
    b.lifetime = 0.08f;
    b.lifetimeJitter = 0.2f;
    b.startSize = 0.35f;
    b.endSize = 0.1f;
    b.startColor = {1.0f, 0.85f, 0.5f, 1.0f};
    b.endColor = {1.0f, 0.4f, 0.1f, 0.0f};
    b.gravity = {0, 0, 0};
    b.additive = true;
    return b;
}

fs::ParticleBurst& AddExplosion(fs::Object& o) {
    auto& b = o.Add<fs::ParticleBurst>();
    b.count = 90;
    b.spread = 180;
    b.speedMin = 3;
    b.speedMax = 12;
    b.lifetime = 1.6f;
    b.startSize = 1.2f;
    b.endSize = 3.0f;
    b.startColor = {1.0f, 0.7f, 0.25f, 1.0f};
    b.endColor = {0.25f, 0.22f, 0.2f, 0.0f};
    b.gravity = {0, 1.5f, 0};  // hot air rises
    b.drag = 2.2f;
    b.additive = false;
    return b;
}

fs::MaterialRef Emissive(fs::Color color) {
    auto m = std::make_shared<fs::Material>();
    m->lit = false;
    m->emissive = color;
    return m;
}

}  // namespace content
