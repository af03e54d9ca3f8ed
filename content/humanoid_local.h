#pragma once
// The humanoid's skeleton, shared by the body, its clips and its ragdoll. Private to content/.

#include <array>
#include <functional>

#include "content/humanoid.h"
#include "platform/core/math.h"

namespace content::rig {

enum J { Hips, Spine, Head, UArmL, LArmL, HandL, UArmR, LArmR, HandR, ULegL, LLegL, FootL, ULegR, LLegR, FootR, Count };

struct Bone {
    const char* name;
    int parent;       // -1: the root
    fs::Vec3 offset;  // rest position in the parent's space
};

/// The rest pose: every joint unturned, arms and legs hanging straight down.
inline constexpr std::array<Bone, Count> Bones{{
    {joint::Hips, -1, {0, 0.94f, 0}},
    {joint::Spine, Hips, {0, 0.06f, 0}},
    {joint::Head, Spine, {0, 0.5f, 0}},
    {joint::UpperArmL, Spine, {-0.23f, 0.44f, 0}},
    {joint::LowerArmL, UArmL, {0, -0.29f, 0}},
    {joint::HandL, LArmL, {0, -0.26f, 0}},
    {joint::UpperArmR, Spine, {0.23f, 0.44f, 0}},
    {joint::LowerArmR, UArmR, {0, -0.29f, 0}},
    {joint::HandR, LArmR, {0, -0.26f, 0}},
    {joint::UpperLegL, Hips, {-0.1f, -0.06f, 0}},
    {joint::LowerLegL, ULegL, {0, -0.43f, 0}},
    {joint::FootL, LLegL, {0, -0.42f, 0}},
    {joint::UpperLegR, Hips, {0.1f, -0.06f, 0}},
    {joint::LowerLegR, ULegR, {0, -0.43f, 0}},
    {joint::FootR, LLegR, {0, -0.42f, 0}},
}};

/// A pose: each joint's local rotation, and how far the hips are moved from their rest place.
struct Pose {
    std::array<fs::Quat, Count> q;
    fs::Vec3 hips{0};
    Pose() { q.fill(fs::Quat(1, 0, 0, 0)); }

    /// Sets a joint's local turn in degrees (pitch, yaw, roll).
    void Turn(int j, float pitch, float yaw = 0, float roll = 0) { q[j] = fs::Euler(pitch, yaw, roll); }
    /// The joint's rotation in the body's (root) space.
    fs::Quat World(int j) const;
    /// The joint's position in the body's space.
    fs::Vec3 Position(int j) const;
    /// Gives the joint a rotation in the body's space (its parent's must be set already).
    void SetWorld(int j, fs::Quat world);
    /// Turns the bone so that it points along `dir` (body space) from its joint.
    void Point(int j, fs::Vec3 dir);
    /// Puts the wrist of arm `upper` (UArmL or UArmR) at `wrist`, the elbow bent towards `elbowHint`,
    /// and the hand turned to `hand` (body space).
    void Reach(int upper, fs::Vec3 wrist, fs::Vec3 elbowHint, fs::Quat hand);
};

/// The hand rotation (body space) that holds something pointing along `dir`, its top towards `up`
/// (a held rifle points along the hand's -Y with its top towards the hand's +Z).
fs::Quat Grip(fs::Vec3 dir, fs::Vec3 up);

/// The held item's rotation in the hand: its +Z along the hand's -Y, its +Y along the hand's +Z.
inline fs::Quat HeldItemTurn() { return fs::Euler(90, 0, 0); }

/// A looping clip of `length` seconds made from `pose` (a pose for each phase of the cycle,
/// 0 to 1), sampled into `samples` keys; the last key closes the loop exactly.
fs::AnimationClipRef SampledClip(const char* name, float length, int samples,
                                 const std::function<Pose(float phase)>& pose);

}  // namespace content::rig
