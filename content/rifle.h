#pragma once
// The first-person sniper rifle: nine models, the markers the sniper controller looks for, and
// its clips.

#include <string>
#include <vector>

#include "platform/anim/animation.h"
#include "platform/core/scene.h"

namespace content {

struct SniperRifleDef {
    std::string name = "SniperRifle";
    int model = 1;  ///< 1 to 9, the armory's rifles; others read as 1
};

/// The rifle's parts the game reaches by name.
namespace rifle {
inline constexpr const char* Gun = "gun";                 ///< moved by the clips; carries the meshes
inline constexpr const char* Bolt = "bolt";
inline constexpr const char* ScopePoint = "scopepoint";   ///< where the eye goes when scoped; tagged "scopepoint"
inline constexpr const char* Muzzle = "muzzle";           ///< the end of the barrel (the flash goes here)
}  // namespace rifle

/// Builds the rifle with its barrel along +Z from the grip at the root's origin, and an
/// fs::Animation with "idle" (playing from the start), "shoot" and "reload".
fs::Object& BuildSniperRifle(fs::Scene& scene, const SniperRifleDef& def, fs::Object* parent = nullptr);

/// The rifle's clips: "idle" (a slow sway, looping), "shoot" (the kick, once, 0.45 s) and
/// "reload" (the bolt worked, once, 1.2 s).
const std::vector<fs::AnimationClipRef>& SniperRifleClips();

}  // namespace content
