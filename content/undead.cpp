#include "content/undead.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "content/humanoid_local.h"

namespace content {

namespace {

using fs::Vec3;
using rig::Pose;

constexpr float Tau = 2 * fs::Pi;

/// The lurch: the good leg strides, the other drags stiff behind it; the body rolls over the good
/// leg and pitches forward, the head lolls, both arms reach out ahead at different heights.
Pose Shamble(float u, float heft) {
    const float a = Tau * u;
    Pose p;
    // The left leg walks, short and knee-bent.
    const float t = -22 * std::sin(a);
    const float k = 14 + 30 * std::max(0.0f, std::cos(a));
    p.Turn(rig::ULegL, t, 0, -4);
    p.Turn(rig::LLegL, k);
    p.Turn(rig::FootL, -(t + k) * 0.7f);
    // The right drags: a small swing, the knee nearly straight, the toes scraping.
    const float tr = 10 * std::sin(a) - 4;
    p.Turn(rig::ULegR, tr, 8, 6);
    p.Turn(rig::LLegR, 6);
    p.Turn(rig::FootR, 18, 0, -6);
    // A roll over the good leg and a dip as the dragged one comes through.
    p.hips = {0.05f * std::sin(a), -0.05f - 0.03f * std::max(0.0f, std::sin(a)), 0};
    p.Turn(rig::Hips, 4, 6 * std::sin(a), 7 * std::sin(a));
    p.Turn(rig::Spine, 30 + heft * 8 + 4 * std::sin(2 * a), -5 * std::sin(a), -6 * std::sin(a) - 4);
    p.Turn(rig::Head, -20 + 6 * std::sin(2 * a + 1), 10 * std::sin(a * 0.5f), 24);
    // Arms out ahead, wrists hanging; the left higher and swaying. The body leans forward, so the
    // arms are raised past it to reach out level.
    p.Turn(rig::UArmL, -115 - 6 * std::sin(a), 0, -6 - heft * 8);
    p.Turn(rig::LArmL, -8 - 8 * std::sin(a + 1));
    p.Turn(rig::HandL, 35);
    p.Turn(rig::UArmR, -100 + 7 * std::sin(a), 0, 6 + heft * 8);
    p.Turn(rig::LArmR, -18);
    p.Turn(rig::HandR, 40);
    return p;
}

/// A body shot: thrown back and twisted, arms flung wide, half a step back.
Pose Stagger(float u) {
    const float a = Tau * u;
    const float jolt = std::exp(-u * 4);
    Pose p;
    p.hips = {0, -0.08f, -0.12f * jolt};
    p.Turn(rig::Hips, -8 * jolt);
    p.Turn(rig::ULegL, -18, 0, -8);
    p.Turn(rig::LLegL, 28);
    p.Turn(rig::FootL, -10);
    p.Turn(rig::ULegR, 16, 0, 8);
    p.Turn(rig::LLegR, 20);
    p.Turn(rig::FootR, -30);
    p.Turn(rig::Spine, -24 * jolt + 10, 28 * jolt, 10 * std::sin(a));
    p.Turn(rig::Head, -30 * jolt + 18, -20 * jolt, 26);
    p.Turn(rig::UArmL, -30 * jolt, 0, -70 * jolt - 10);
    p.Turn(rig::LArmL, -40);
    p.Turn(rig::UArmR, 20 * jolt, 0, 60 * jolt + 12);
    p.Turn(rig::LArmR, -30);
    return p;
}

/// At its prey: leaning in, both hands clawing up and down in turn, the head pecking forward.
Pose Claw(float u) {
    const float a = Tau * u;
    Pose p;
    p.hips = {0, -0.06f, 0};
    p.Turn(rig::ULegL, -20, 0, -6);
    p.Turn(rig::LLegL, 24);
    p.Turn(rig::FootL, -4);
    p.Turn(rig::ULegR, 8, 0, 6);
    p.Turn(rig::LLegR, 14);
    p.Turn(rig::FootR, -20);
    p.Turn(rig::Spine, 30 + 6 * std::sin(2 * a));
    p.Turn(rig::Head, -34 + 14 * std::max(0.0f, std::sin(2 * a)), 0, 14);
    p.Turn(rig::UArmL, -110 + 45 * std::sin(a), 0, -10);
    p.Turn(rig::LArmL, -30 - 20 * std::sin(a));
    p.Turn(rig::HandL, 40);
    p.Turn(rig::UArmR, -110 - 45 * std::sin(a), 0, 10);
    p.Turn(rig::LArmR, -30 + 20 * std::sin(a));
    p.Turn(rig::HandR, 40);
    return p;
}

}  // namespace

const std::vector<fs::AnimationClipRef>& UndeadClips() {
    static const std::vector<fs::AnimationClipRef> clips = {
        rig::SampledClip("shamble", 1.7f, 24, [](float u) { return Shamble(u, 0); }),
        rig::SampledClip("bossShamble", 2.1f, 24, [](float u) { return Shamble(u, 1); }),
        rig::SampledClip("stagger", 1.0f, 16, Stagger),
        rig::SampledClip("claw", 0.9f, 16, Claw),
    };
    return clips;
}

}  // namespace content
