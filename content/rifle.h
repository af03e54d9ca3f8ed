#pragma once
// The sniper rifles: nine models, each its own at a glance (length, stock, barrel, magazine,
// scope, muzzle brake, bipod, colours), the markers the sniper controller looks for, and the clips.

#include <string>
#include <vector>

#include "platform/anim/animation.h"
#include "platform/core/scene.h"
#include "platform/render/mesh.h"

namespace content {

inline constexpr int RifleModelCount = 9;

struct SniperRifleDef {
    std::string name = "SniperRifle";
    int model = 1;          ///< 1 to 9, the armory's rifles; others read as 1
    bool animated = true;   ///< false: a rifle on a stand, with no clips
};

/// The rifle's parts the game reaches by name.
namespace rifle {
inline constexpr const char* Gun = "gun";                 ///< moved by the clips; carries the meshes
inline constexpr const char* Bolt = "bolt";
inline constexpr const char* ScopePoint = "scopepoint";   ///< where the eye goes when scoped; tagged "scopepoint"
inline constexpr const char* Muzzle = "muzzle";           ///< the end of the barrel (the flash goes here)
}  // namespace rifle

/// One model's meshes (made once for the run) and where its markers sit, in the gun's own units:
/// the barrel along +Z from the grip at the origin.
struct RifleMeshes {
    fs::MeshRef gun, bolt;
    fs::Vec3 boltRest{0};
    fs::Vec3 scopePoint{0};  ///< the eye behind the scope, on its axis
    fs::Vec3 muzzle{0};      ///< just ahead of the brake
};
/// Model `model` (1 to 9; others read as 1).
const RifleMeshes& SniperRifleMeshes(int model);

/// Builds the rifle with its barrel along +Z from the grip at the root's origin and, when
/// animated, an fs::Animation with "idle" (playing from the start), "shoot" and "reload".
fs::Object& BuildSniperRifle(fs::Scene& scene, const SniperRifleDef& def, fs::Object* parent = nullptr);

/// The rifle's clips: "idle" (a slow sway, looping), "shoot" (the kick, once, 0.45 s) and
/// "reload" (the bolt worked, once, 1.2 s).
const std::vector<fs::AnimationClipRef>& SniperRifleClips();

}  // namespace content
