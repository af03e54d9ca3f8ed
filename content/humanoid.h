#pragma once
// The town's people: a low-poly jointed body whose clothes say who they are, the clips they
// play, and the ragdoll they become.
//
// The body stands on its root's origin facing +Z, about 1.8 units tall. Its joints are child
// objects named as in `joint` below; each carries its piece of the body as a MeshRenderer. The
// clips (HumanoidClips) turn those joints, and the ragdoll (BuildRagdoll) has parts of the same
// names, so fs::CopyPose puts it in the pose of the character it replaces.

#include <string>
#include <vector>

#include "platform/anim/animation.h"
#include "platform/core/color.h"
#include "platform/core/scene.h"

namespace content {

/// Who a character is, as the player must read it through the scope.
enum class Role {
    Terrorist,   ///< black clothes, a black balaclava, a red scarf
    Soldier,     ///< olive uniform and helmet
    Guard,       ///< navy uniform and peaked cap
    Civilian,    ///< everyday clothes, varied by `variant`
    GreenShirt,  ///< the man in the bright green shirt
    Boss,        ///< a light suit, a dark tie, dark glasses
    Agent,       ///< a dark suit, a white shirt, a dark tie, dark glasses
    Undead,      ///< grey-green skin, torn and bloodied clothes, varied by `variant`
    UndeadBoss,  ///< a hulking dead man: bare, bruised purple-grey chest, red eyes
};

enum class HeldItem { None, Rifle, Phone, Detonator, Revolver };

struct HumanoidDef {
    std::string name = "Humanoid";  ///< the root object's name
    Role role = Role::Civilian;
    int variant = 0;                ///< picks skin, hair and (for civilians) clothes
    HeldItem item = HeldItem::None; ///< held in the right hand
    /// Colliders tagged "pedestrian" (a civilian the player must not shoot) instead of "head" and "body".
    bool pedestrian = false;
    /// Kinematic colliders on the head, torso and limbs (off: a body for looks only).
    bool colliders = true;
    /// The clip played when the character is first shown ("" = none).
    std::string startClip = "idle";
};

/// The joints' names, shared by the body, its clips and its ragdoll.
namespace joint {
inline constexpr const char* Hips = "hips";
inline constexpr const char* Spine = "spine";
inline constexpr const char* Head = "head";
inline constexpr const char* UpperArmL = "upperArm.L";
inline constexpr const char* LowerArmL = "lowerArm.L";
inline constexpr const char* HandL = "hand.L";
inline constexpr const char* UpperArmR = "upperArm.R";
inline constexpr const char* LowerArmR = "lowerArm.R";
inline constexpr const char* HandR = "hand.R";
inline constexpr const char* UpperLegL = "upperLeg.L";
inline constexpr const char* LowerLegL = "lowerLeg.L";
inline constexpr const char* FootL = "foot.L";
inline constexpr const char* UpperLegR = "upperLeg.R";
inline constexpr const char* LowerLegR = "lowerLeg.R";
inline constexpr const char* FootR = "foot.R";
}  // namespace joint

/// The object in the right hand that holds a rifle, phone or detonator.
inline constexpr const char* HeldItemName = "heldItem";

/// Builds a character in `scene` (under `parent` when given) with an fs::Animation holding every
/// clip of HumanoidClips(); returns its root.
fs::Object& BuildHumanoid(fs::Scene& scene, const HumanoidDef& def, fs::Object* parent = nullptr);

/// Every clip a character plays, by the names the game asks for: "idle", "Idle", "talking",
/// "walk", "run", "work", "shoot", "kneel", "rifleidle", "riflewalk", "riflerun". Shared, made once.
const std::vector<fs::AnimationClipRef>& HumanoidClips();

/// The colours a character is made of.
struct Look {
    fs::Color32 skin, hair, shirt, sleeves, trousers, shoes;
    fs::Color32 accent;  ///< a scarf, a tie, a cap badge
};
Look LookOf(const HumanoidDef& def);

struct RagdollDef {
    HumanoidDef look;
    /// Height of the "bloodPoint" marker above the ground under the hips: 0.2 suits a pool placed
    /// 0.2 below the marker, 0.02 one placed at the marker itself.
    float bloodLift = 0.2f;
};

/// Builds a ragdoll: the body's parts as dynamic rigid bodies joined by cone-twist joints
/// (neck, spine, shoulders, hips) and hinges (elbows, knees), standing in the body's rest pose
/// until fs::CopyPose gives it the pose of the character it replaces. Holds a hidden, flat,
/// dark-red disc "blood" and a marker "bloodPoint" kept on the ground under the hips.
fs::Object& BuildRagdoll(fs::Scene& scene, const RagdollDef& def);
/// The same as a template, for Scene::Instantiate.
fs::Template RagdollTemplate(RagdollDef def);

}  // namespace content
