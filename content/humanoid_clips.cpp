// The characters' clips. Each is a pose as a function of the cycle's phase, sampled into keys.
// Arms are placed by where the wrists go (Pose::Reach) so that what a character holds and does
// reads from a hundred metres: a phone at the ear, a rifle at the shoulder, a crouch.

#include <algorithm>
#include <cmath>
#include <functional>

#include "content/humanoid.h"
#include "content/humanoid_local.h"

namespace content {

namespace {

using fs::Quat;
using fs::Vec3;
using rig::Pose;

constexpr float Tau = 2 * fs::Pi;

/// Standing at ease: arms hanging a little away from the body, feet a little apart.
Pose Stand() {
    Pose p;
    p.Turn(rig::UArmL, 0, 0, -6);
    p.Turn(rig::UArmR, 0, 0, 6);
    p.Turn(rig::LArmL, -8);
    p.Turn(rig::LArmR, -8);
    p.Turn(rig::ULegL, 0, 0, -3);
    p.Turn(rig::ULegR, 0, 0, 3);
    p.Turn(rig::FootL, 0, 0, 3);
    p.Turn(rig::FootR, 0, 0, -3);
    return p;
}

/// One leg's part of a walk or a run: `phase` in radians, the thigh swinging `swing` degrees
/// either way and the knee bending most as the leg comes through.
void Leg(Pose& p, int thigh, float phase, float swing, float kneeBase, float kneeLift) {
    const float t = -swing * std::sin(phase);
    const float k = kneeBase + kneeLift * std::max(0.0f, std::cos(phase));
    p.Turn(thigh, t);
    p.Turn(thigh + 1, k);
    p.Turn(thigh + 2, -(t + k) * 0.8f);
}

void Stride(Pose& p, float phase, float swing, float kneeBase, float kneeLift) {
    Leg(p, rig::ULegL, phase, swing, kneeBase, kneeLift);
    Leg(p, rig::ULegR, phase + fs::Pi, swing, kneeBase, kneeLift);
}

/// A rifle held across the chest, grip at the right hip, muzzle up and to the left.
void PortArms(Pose& p, float bob) {
    const Vec3 grip(0.15f, 1.08f + bob, 0.17f);
    const Vec3 dir = glm::normalize(Vec3(-0.6f, 0.75f, 0.3f));
    p.Reach(rig::UArmR, grip, {1, -0.5f, -0.2f}, rig::Grip(dir, {0, 0, 1}));
    p.Reach(rig::UArmL, grip + dir * 0.3f, {-1, -0.6f, 0.2f}, rig::Grip({0.3f, 0.2f, 1}, {1, 0, 0}));
}

Pose Idle(float u) {  // "idle": a person waiting, breathing, looking about
    const float a = Tau * u;
    Pose p = Stand();
    p.hips = {0.012f * std::sin(a), 0, 0};
    p.Turn(rig::Spine, 1.5f * std::sin(a));
    p.Turn(rig::Head, -1.5f * std::sin(a), 12 * std::sin(a));
    p.Turn(rig::UArmL, 2 * std::sin(a), 0, -6 - 1.5f * std::sin(a));
    p.Turn(rig::UArmR, -2 * std::sin(a), 0, 6 + 1.5f * std::sin(a));
    return p;
}

Pose ArmsCrossed(float u) {  // "Idle": arms folded over the chest
    const float a = Tau * u;
    Pose p = Stand();
    p.Turn(rig::Spine, 1.2f * std::sin(a));
    p.Turn(rig::Head, 0, 8 * std::sin(a));
    const float breath = 0.006f * std::sin(a);
    p.Reach(rig::UArmL, {0.13f, 1.26f + breath, 0.19f}, {-1, -0.4f, 0.2f}, rig::Grip({1, 0.1f, 0}, {0, 0, 1}));
    p.Reach(rig::UArmR, {-0.13f, 1.22f + breath, 0.2f}, {1, -0.4f, 0.2f}, rig::Grip({-1, 0.1f, 0}, {0, 0, 1}));
    return p;
}

Pose Talking(float u) {  // "talking": a phone held to the right ear, the other hand talking too
    const float a = Tau * u;
    Pose p = Stand();
    p.hips = {0.012f * std::sin(a), 0, 0};
    p.Turn(rig::Spine, 1, 4 * std::sin(a));
    p.Turn(rig::Head, 3, 10 * std::sin(a), -8);
    p.Reach(rig::UArmR, {0.16f, 1.56f, 0.03f}, {0.5f, -1.5f, 0.6f}, rig::Grip({-0.2f, 1, 0.1f}, {1, 0, 0}));
    p.Turn(rig::UArmL, -25 + 10 * std::sin(2 * a), 0, -12);
    p.Turn(rig::LArmL, -70 + 22 * std::sin(2 * a + 1));
    p.Turn(rig::HandL, -10, 0, 20 * std::sin(2 * a));
    return p;
}

Pose Walk(float u, bool rifle) {  // "walk", "riflewalk"
    const float a = Tau * u;
    Pose p;
    Stride(p, a, 24, 6, 32);
    p.hips = {0.01f * std::sin(a), -0.012f + 0.012f * std::cos(2 * a), 0};
    p.Turn(rig::Spine, 3, 5 * std::sin(a));
    p.Turn(rig::Head, -3, -5 * std::sin(a));
    if (rifle) {
        PortArms(p, p.hips.y);
    } else {
        p.Turn(rig::UArmL, 20 * std::sin(a), 0, -6);
        p.Turn(rig::UArmR, -20 * std::sin(a), 0, 6);
        p.Turn(rig::LArmL, -10 - 12 * std::max(0.0f, -std::sin(a)));
        p.Turn(rig::LArmR, -10 - 12 * std::max(0.0f, std::sin(a)));
    }
    return p;
}

Pose Run(float u, bool rifle) {  // "run", "riflerun"
    const float a = Tau * u;
    Pose p;
    Stride(p, a, 40, 18, 70);
    p.hips = {0, -0.05f + 0.035f * std::cos(2 * a), 0.03f};
    p.Turn(rig::Spine, 12, 8 * std::sin(a));
    p.Turn(rig::Head, -10, -6 * std::sin(a));
    if (rifle) {
        PortArms(p, p.hips.y + 0.04f);
    } else {
        p.Turn(rig::UArmL, 38 * std::sin(a), 0, -10);
        p.Turn(rig::UArmR, -38 * std::sin(a), 0, 10);
        p.Turn(rig::LArmL, -88 + 12 * std::sin(a));
        p.Turn(rig::LArmR, -88 - 12 * std::sin(a));
    }
    return p;
}

Pose Work(float u) {  // "work": bent over the job, both hands hammering at it
    const float a = Tau * u;
    Pose p;
    p.hips = {0, -0.06f, -0.08f};
    p.Turn(rig::Hips, 20);
    p.Turn(rig::ULegL, -35, 0, -5);
    p.Turn(rig::ULegR, -35, 0, 5);
    p.Turn(rig::LLegL, 30);
    p.Turn(rig::LLegR, 30);
    p.Turn(rig::FootL, -15);
    p.Turn(rig::FootR, -15);
    p.Turn(rig::Spine, 45 + 3 * std::sin(a));
    p.Turn(rig::Head, -40);
    const float lift = 0.13f * std::sin(a);
    const Vec3 down = glm::normalize(Vec3(0, -1, 0.5f));
    p.Reach(rig::UArmL, {-0.07f, 0.72f + lift, 0.55f}, {-1, 0.2f, -0.3f}, rig::Grip(down, {0, 0, 1}));
    p.Reach(rig::UArmR, {0.07f, 0.72f + lift, 0.55f}, {1, 0.2f, -0.3f}, rig::Grip(down, {0, 0, 1}));
    return p;
}

Pose Shoot(float u) {  // "shoot": the rifle at the shoulder, aimed ahead, kicking with each shot
    const float kick = std::exp(-u * 14);
    Pose p;
    p.Turn(rig::ULegL, -8, 0, -6);
    p.Turn(rig::ULegR, 6, 0, 6);
    p.Turn(rig::LLegL, 12);
    p.Turn(rig::LLegR, 8);
    p.Turn(rig::FootL, -4, 0, 6);
    p.Turn(rig::FootR, -14, 0, -6);
    p.Turn(rig::Spine, 5 - 5 * kick, 25);  // side on, left shoulder forward
    p.Turn(rig::Head, 8, -25, -8);         // looking down the sights
    const Vec3 grip(0.08f, 1.47f + 0.02f * kick, 0.13f - 0.05f * kick);
    const Vec3 aim = glm::normalize(Vec3(0, 0.1f * kick, 1));
    p.Reach(rig::UArmR, grip, {1, -0.6f, -0.2f}, rig::Grip(aim, {0, 1, 0}));
    p.Reach(rig::UArmL, grip + aim * 0.3f + Vec3(0, -0.04f, 0), {-0.6f, -1, 0}, rig::Grip({0.4f, 0.3f, 1}, {1, 0, 0}));
    return p;
}

Pose Kneel(float u) {  // "kneel": a hostage on both knees, hands behind the head, head bowed
    const float a = Tau * u;
    Pose p;
    p.hips = {0, -0.44f, -0.02f};
    p.Turn(rig::ULegL, -2, 0, -4);
    p.Turn(rig::ULegR, -2, 0, 4);
    p.Turn(rig::LLegL, 92);
    p.Turn(rig::LLegR, 92);
    p.Turn(rig::FootL, 90);
    p.Turn(rig::FootR, 90);
    p.Turn(rig::Spine, 8 + 1.0f * std::sin(6 * a));
    p.Turn(rig::Head, 22, 6 * std::sin(a));
    const float top = p.Position(rig::Head).y + 0.18f;
    p.Reach(rig::UArmL, {-0.09f, top, -0.07f}, {-1, 0.3f, 0.3f}, rig::Grip({1, 0.4f, 0}, {0, 0, -1}));
    p.Reach(rig::UArmR, {0.09f, top, -0.07f}, {1, 0.3f, 0.3f}, rig::Grip({-1, 0.4f, 0}, {0, 0, -1}));
    return p;
}

Pose RifleIdle(float u) {  // "rifleidle": standing with the rifle across the chest
    const float a = Tau * u;
    Pose p = Stand();
    p.Turn(rig::Spine, 1.2f * std::sin(a));
    p.Turn(rig::Head, 0, 10 * std::sin(a));
    PortArms(p, 0.005f * std::sin(a));
    return p;
}

}  // namespace

const std::vector<fs::AnimationClipRef>& HumanoidClips() {
    static const std::vector<fs::AnimationClipRef> clips = {
        rig::SampledClip("idle", 3.2f, 16, Idle),
        rig::SampledClip("Idle", 3.0f, 12, ArmsCrossed),
        rig::SampledClip("talking", 4.0f, 24, Talking),
        rig::SampledClip("walk", 1.1f, 16, [](float u) { return Walk(u, false); }),
        rig::SampledClip("run", 0.68f, 16, [](float u) { return Run(u, false); }),
        rig::SampledClip("work", 1.5f, 16, Work),
        rig::SampledClip("shoot", 0.6f, 12, Shoot),
        rig::SampledClip("kneel", 3.0f, 24, Kneel),
        rig::SampledClip("rifleidle", 3.0f, 12, RifleIdle),
        rig::SampledClip("riflewalk", 1.1f, 16, [](float u) { return Walk(u, true); }),
        rig::SampledClip("riflerun", 0.68f, 16, [](float u) { return Run(u, true); }),
    };
    return clips;
}

fs::AnimationClipRef rig::SampledClip(const char* name, float length, int samples,
                                      const std::function<rig::Pose(float phase)>& pose) {
    auto clip = std::make_shared<fs::AnimationClip>();
    clip->name = name;
    clip->length = length;
    clip->wrap = fs::WrapMode::Loop;
    std::vector<fs::JointTrack> tracks(rig::Count);
    for (int j = 0; j < rig::Count; ++j) tracks[j].joint = rig::Bones[j].name;
    for (int i = 0; i <= samples; ++i) {
        const float u = static_cast<float>(i) / static_cast<float>(samples);
        const rig::Pose p = pose(u == 1 ? 0 : u);  // the last key closes the loop exactly
        const float t = u * length;
        for (int j = 0; j < rig::Count; ++j) tracks[j].rotation.push_back({t, p.q[j]});
        tracks[rig::Hips].position.push_back({t, rig::Bones[rig::Hips].offset + p.hips});
    }
    clip->joints = std::move(tracks);
    return clip;
}

}  // namespace content
