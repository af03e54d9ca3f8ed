#pragma once
// Ready-made looks for the mission's effects, put on an object of a template: the bullet's trail,
// the impact's dust, a spray of blood, the muzzle flash's glow and an explosion. Each returns the
// component so a template can adjust it.

#include "platform/render/effects.h"
#include "platform/render/mesh.h"

namespace content {

/// A thin bright streak behind the bullet; recolour it through material->tint every frame.
fs::TrailRenderer& AddBulletTrail(fs::Object& o);
/// Grey-brown dust kicked up where a bullet strikes, rising and settling (face it away from the wall).
fs::ParticleBurst& AddImpactDust(fs::Object& o);
/// Dark red drops thrown forward and falling.
fs::ParticleBurst& AddBloodSpray(fs::Object& o);
/// A red mist that swells and drifts down where a shot came out of a body.
fs::ParticleBurst& AddBloodMist(fs::Object& o);
/// A short orange-white glow at the muzzle (additive).
fs::ParticleBurst& AddMuzzleGlow(fs::Object& o);
/// Fire that swells and fades into smoke, every way at once.
fs::ParticleBurst& AddExplosion(fs::Object& o);
/// A material that glows with `color` (the muzzle flash, a lamp), unlit.
fs::MaterialRef Emissive(fs::Color color);

}  // namespace content
