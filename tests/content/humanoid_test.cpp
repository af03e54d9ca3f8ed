// The humanoid: who it is, what its clips show, how it is hit, and the ragdoll it becomes.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/humanoid.h"
#include "platform/anim/animation.h"
#include "platform/core/engine.h"
#include "platform/physics/physics.h"
#include "platform/render/components.h"
#include "tests/support/test_game.h"

namespace {

using fs::Distance;
using fs::Vec3;
namespace joint = content::joint;

// Gathers one tag for each collider found under `root`, repeats kept, so the callers can count
// tags as well as compare them. A figure without colliders gives an empty list.
std::vector<std::string> Tags(const fs::Object& root) {
    std::vector<fs::Collider*> colliders;
    root.GetAllInChildren(colliders);
    std::vector<std::string> tags;
    for (fs::Collider* c : colliders) tags.push_back(c->tag());
    return tags;
}

TEST(Humanoid, CarriesEveryClipAndTagsItsColliders) {
    test::TestGame game;
    fs::Object *target = nullptr, *civilian = nullptr, *extra = nullptr;
    game.Open(1, [&](fs::Scene& s) {
        target = &content::BuildHumanoid(s, {.name = "terrorist", .role = content::Role::Terrorist, .item = content::HeldItem::Phone});
        civilian = &content::BuildHumanoid(s, {.name = "man", .pedestrian = true});
        extra = &content::BuildHumanoid(s, {.name = "crowd", .colliders = false});
    });
    game.Frames(1);
    const fs::Animation& anim = *target->Get<fs::Animation>();
    // "idle" and "Idle" are separate entries, and both have to be found.
    for (const char* clip : {"idle", "Idle", "talking", "walk", "run", "work", "shoot", "kneel", "rifleidle", "riflewalk", "riflerun"})
        EXPECT_TRUE(anim.HasClip(clip)) << clip;
    EXPECT_TRUE(anim.IsPlaying("idle"));

    const auto tags = Tags(*target);
    EXPECT_EQ(std::count(tags.begin(), tags.end(), "head"), 1);
    // With exactly one "head" counted above, this leaves no room for a third tag: of 11 colliders,
    // 1 would be the head and 10 the body.
    EXPECT_EQ(std::count(tags.begin(), tags.end(), "body"), static_cast<long>(tags.size()) - 1);
    EXPECT_EQ(target->FindChild(joint::Head)->tag(), "head");
    const auto civilianTags = Tags(*civilian);
    // `all_of` is true for an empty range, so the list must be shown to hold something first.
    EXPECT_FALSE(civilianTags.empty());
    EXPECT_TRUE(std::all_of(civilianTags.begin(), civilianTags.end(), [](const auto& t) { return t == "pedestrian"; }));
    EXPECT_TRUE(Tags(*extra).empty());

    std::vector<fs::RigidBody*> bodies;
    target->GetAllInChildren(bodies);
    // Each collider is matched by one rigid body, and all are kinematic: the clip moves them, not
    // gravity or contacts.
    EXPECT_EQ(bodies.size(), tags.size());
    EXPECT_TRUE(std::all_of(bodies.begin(), bodies.end(), [](auto* b) { return b->isKinematic(); }));
    ASSERT_NE(target->FindChild(content::HeldItemName), nullptr);
    // The phone hangs from the right hand's joint and so follows it through every clip. The
    // civilian asked for no item and has none.
    EXPECT_TRUE(target->FindChild(content::HeldItemName)->IsChildOf(*target->FindChild(joint::HandR)));
    EXPECT_EQ(civilian->FindChild(content::HeldItemName), nullptr);
}

TEST(Humanoid, RolesLookDifferent) {
    using content::Role;
    std::vector<content::Look> looks;
    for (Role r : {Role::Terrorist, Role::Soldier, Role::Guard, Role::Civilian, Role::GreenShirt, Role::Boss})
        looks.push_back(content::LookOf({.role = r}));
    // Compares each pair once, 15 pairs for six roles. Two roles may share a shirt or trousers,
    // but not both.
    for (size_t a = 0; a < looks.size(); ++a)
        for (size_t b = a + 1; b < looks.size(); ++b)
            EXPECT_FALSE(looks[a].shirt == looks[b].shirt && looks[a].trousers == looks[b].trousers) << a << " and " << b;
    // Civilians vary with their variant.
    std::vector<fs::Color32> shirts;
    for (int v = 0; v < 8; ++v) shirts.push_back(content::LookOf({.role = Role::Civilian, .variant = v}).shirt);
    // `std::unique` drops only neighbouring duplicates, so equal shirts must be sorted next to
    // each other. Eight left of eight means that all variants differ.
    std::sort(shirts.begin(), shirts.end(), [](auto x, auto y) { return std::tie(x.r, x.g, x.b) < std::tie(y.r, y.g, y.b); });
    EXPECT_EQ(std::unique(shirts.begin(), shirts.end()) - shirts.begin(), 8);
}

/// Where a joint stands in the body's own space, `seconds` into `clip`.
struct Posed {
    test::TestGame game;
    fs::Object* man = nullptr;
    Posed() {
        game.Open(1, [&](fs::Scene& s) { man = &content::BuildHumanoid(s, {.item = content::HeldItem::Rifle}); });
    }
    // Poses the man without running a game frame. `seconds` counts from the clip's start, so the
    // old clip is stopped first; otherwise a second call could carry on from the first one's time
    // or pose.
    void At(const char* clip, float seconds) {
        fs::Animation& a = *man->Get<fs::Animation>();
        a.Stop();
        a.Play(clip);
        a.Advance(seconds);
    }
    // `position()` is in world space; it serves as body space because the man is never moved or
    // turned after he is built. The joint must exist, as the result of `FindChild` is used
    // unchecked.
    Vec3 P(const char* j) const { return man->FindChild(j)->position(); }
};

TEST(Humanoid, ClipsReadAtADistance) {
    Posed p;
    // A phone held to the ear: the right hand beside the head.
    p.At("talking", 1);
    // The joint sits at the base of the head, so the point compared with the hand is taken 0.17
    // above it.
    const Vec3 head = p.P(joint::Head) + Vec3(0, 0.17f, 0);
    EXPECT_LT(Distance(p.P(joint::HandR) + Vec3(0, 0.05f, 0), head), 0.22f);
    // A rifle raised: at the shoulder, pointing ahead.
    p.At("shoot", 0.3f);
    EXPECT_GT(p.P(joint::HandR).y, 1.38f);
    // The man faces +Z. A forward z above 0.95 keeps the barrel within about 18 degrees of
    // straight ahead.
    EXPECT_GT(p.man->FindChild(content::HeldItemName)->forward().z, 0.95f);
    EXPECT_GT(p.P(joint::HandL).z, 0.3f);
    // A crouch: knees on the ground, the head down at a kneeling height.
    p.At("kneel", 1);
    EXPECT_LT(p.P(joint::LowerLegL).y, 0.1f);
    EXPECT_LT(p.P(joint::Head).y, 1.15f);
    EXPECT_GT(p.P(joint::HandR).y, p.P(joint::Head).y);  // hands up behind it
    // Bent over the work, hands low and in front.
    p.At("work", 0.4f);
    EXPECT_LT(p.P(joint::Head).y, 1.25f);
    EXPECT_GT(p.P(joint::Head).z, 0.3f);
    EXPECT_LT(p.P(joint::HandR).y, 0.95f);
    // A rifle held across the chest: the muzzle up and to the left.
    p.At("rifleidle", 1);
    const Vec3 muzzle = p.man->FindChild(content::HeldItemName)->forward();
    // A y above 0.5 means the muzzle points more than 30 degrees upwards; negative x is the man's
    // left.
    EXPECT_GT(muzzle.y, 0.5f);
    EXPECT_LT(muzzle.x, -0.3f);
}

TEST(Humanoid, WalksAndRunsSwingArmsAndLegs) {
    struct Case {
        const char* clip;
        float cycle, minArmSwing, minStride;
    };
    // Poses are taken at a quarter and three quarters of the cycle, where the stride is widest in
    // opposite directions: 0.275 s and 0.825 s for "walk". "riflewalk" has a minimum arm swing of
    // 0 because both hands are on the rifle.
    for (const Case c : {Case{"walk", 1.1f, 0.2f, 0.35f}, Case{"run", 0.68f, 0.3f, 0.5f}, Case{"riflewalk", 1.1f, 0, 0.35f}}) {
        Posed p;
        p.At(c.clip, c.cycle * 0.25f);
        // Right minus left for the hands but left minus right for the feet: arm and opposite leg
        // swing together, so both differences have the same sign in a natural gait.
        const float armA = p.P(joint::HandR).z - p.P(joint::HandL).z;
        const float legA = p.P(joint::FootL).z - p.P(joint::FootR).z;
        p.At(c.clip, c.cycle * 0.75f);
        const float armB = p.P(joint::HandR).z - p.P(joint::HandL).z;
        const float legB = p.P(joint::FootL).z - p.P(joint::FootR).z;
        EXPECT_GE(std::abs(armA - armB), c.minArmSwing) << c.clip;
        // Each side has to reach half the stride: for "walk", above 0.175 here and below -0.175
        // half a cycle later, a change of more than 0.35.
        EXPECT_GT(legA, c.minStride * 0.5f) << c.clip;  // left foot ahead, then behind
        EXPECT_LT(legB, -c.minStride * 0.5f) << c.clip;
    }
}

TEST(Humanoid, ARayFindsTheHeadWhereTheClipPutIt) {
    test::TestGame game;
    game.Open(1, [](fs::Scene& s) {
        fs::Object& man = content::BuildHumanoid(s, {.name = "Pablo", .role = content::Role::GreenShirt, .startClip = "kneel"});
        man.SetPosition({0, 0, 20});
    });
    // The clip has to pose the joints, and the colliders have to follow them, before a ray can
    // meet the kneeling figure.
    game.Frames(3);
    fs::Scene& s = game.scene();
    const fs::Object& head = *s.FindByName("Pablo")->FindChild(joint::Head);
    // The offset is given in the head's own space, so it tilts with the head and still lands
    // inside it when the clip bends the neck.
    const Vec3 aim = head.TransformPoint({0, 0.17f, 0});
    EXPECT_LT(aim.y, 1.3f);  // kneeling
    fs::RaycastHit hit;
    ASSERT_TRUE(fs::Physics::Raycast(s, {0, aim.y, 0}, {0, 0, 1}, 100, hit));
    EXPECT_EQ(hit.collider->tag(), "head");
    // The ray reports a body part. Searching upwards from it for the `Animation` tells whose part
    // it is.
    EXPECT_EQ(hit.object().GetInParent<fs::Animation>(), s.FindByName("Pablo")->Get<fs::Animation>());
    // Where a standing man's head would be, there is nothing now.
    EXPECT_FALSE(fs::Physics::Raycast(s, {0, 1.67f, 0}, {0, 0, 1}, 100, hit));
}

}  // namespace
