// The ragdoll: spawned in the pose of the dead, it falls and comes to rest with its joints whole.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "content/humanoid.h"
#include "platform/anim/animation.h"
#include "platform/core/engine.h"
#include "platform/physics/physics.h"
#include "tests/support/test_game.h"

namespace {

using fs::Vec3;

// Drops a ragdoll in place of an animated man: the constructor lays the ground, lets the man play
// `clip` for a few frames, puts a ragdoll where he stands, copies his pose onto it and hides him.
// No frame runs after the swap, so a test sees the untouched starting pose first and then steps
// `game` itself to let the body fall. The helpers gather the ragdoll's bodies and its worst joint
// gap.
struct Fall {
    test::TestGame game;
    fs::Object* ragdoll = nullptr;
    explicit Fall(const char* clip, Vec3 at = {0, 1, 0}, float bloodLift = 0.2f) {
        game.Open(1, [&](fs::Scene& s) {
            fs::Object& ground = s.Create("ground");
            // The box is 1 high and centred at -0.5, so its top is at y = 0 and every y below
            // reads as a height above ground.
            ground.SetPosition({0, -0.5f, 0});
            ground.Add<fs::Collider>(fs::ColliderDef{.shape = fs::Box{{30, 1, 30}}});
            fs::Object& man = content::BuildHumanoid(s, {.name = "victim", .role = content::Role::Soldier, .startClip = clip});
            man.SetPosition(at);
            // Turned away from the axes, so that a ragdoll ignoring the man's rotation would not
            // match him.
            man.SetLocalEulerAngles({0, 30, 0});
        });
        game.Frames(10);  // mid-clip
        fs::Scene& s = game.scene();
        fs::Object& man = *s.FindByName("victim");
        const content::RagdollDef def{.look = {.role = content::Role::Soldier}, .bloodLift = bloodLift};
        ragdoll = &s.Instantiate(content::RagdollTemplate(def), man.position(), man.rotation());
        fs::CopyPose(man, *ragdoll);
        // Hidden only after his pose has been copied, and before the next physics step, so his own
        // colliders do not get in the ragdoll's way. He is not destroyed, because the pose test
        // still compares against him.
        man.Hide();
    }
    std::vector<fs::RigidBody*> Bodies() const {
        std::vector<fs::RigidBody*> out;
        ragdoll->GetAllInChildren(out);
        return out;
    }
    // The largest gap at any joint at this moment, or 0 if there are no joints.
    float MaxSeparation() const {
        std::vector<fs::Joint*> joints;
        ragdoll->GetAllInChildren(joints);
        float worst = 0;
        for (const fs::Joint* j : joints) worst = std::max(worst, j->separation());
        return worst;
    }
};

TEST(Ragdoll, StartsInThePoseOfTheDead) {
    Fall f("kneel");
    fs::Scene& s = f.game.scene();
    // The constructor hid him, hence the lookup that includes hidden objects.
    const fs::Object& man = *s.FindByNameIncludingHidden("victim");
    for (const char* part : {content::joint::Head, content::joint::HandR, content::joint::FootL})
        EXPECT_LT(fs::Distance(f.ragdoll->FindChild(part)->position(), man.FindChild(part)->position()), 1e-4f) << part;
    EXPECT_LT(f.MaxSeparation(), 0.01f);  // the clip's pose fits the ragdoll's joints
    EXPECT_FALSE(f.ragdoll->FindChild("blood")->activeSelf());
}

TEST(Ragdoll, FallsOneMetreAndComesToRestWithItsJointsWhole) {
    struct Case {
        const char* clip;
        Vec3 at;
    };
    for (const Case c : {Case{"walk", {0, 1, 0}}, Case{"shoot", {2, 1, -3}}, Case{"kneel", {0, 1, 0}}, Case{"run", {0, 1, 0}}}) {
        Fall f(c.clip, c.at);
        float worstSeparation = 0;
        // Six seconds at 25 ms a frame. The gap is sampled every frame because a joint can open on
        // impact and close again before the body rests; that peak gets a looser limit (0.08) than
        // the final state (0.035).
        for (int i = 0; i < 40 * 6; ++i) {
            f.game.Frames(1);
            worstSeparation = std::max(worstSeparation, f.MaxSeparation());
        }
        float lowest = 1e9f, highest = -1e9f, fastest = 0;
        for (fs::RigidBody* b : f.Bodies()) {
            // This is the collider's centre, not its underside, so a part resting on the ground is
            // still a little above 0.
            const float y = b->object().Get<fs::Collider>()->worldCenter().y;
            lowest = std::min(lowest, y);
            highest = std::max(highest, y);
            fastest = std::max(fastest, glm::length(b->velocity()));
        }
        EXPECT_GT(lowest, 0.0f) << c.clip << ": sank into the ground";
        EXPECT_LT(lowest, 0.12f) << c.clip << ": not resting on the ground";
        EXPECT_LT(highest, 0.5f) << c.clip << ": still standing";
        EXPECT_LT(fastest, 0.05f) << c.clip << ": still moving";
        EXPECT_LT(worstSeparation, 0.08f) << c.clip << ": a joint came apart";
        EXPECT_LT(f.MaxSeparation(), 0.035f) << c.clip;  // a few centimetres of give under its own weight
        const fs::Object& hips = *f.ragdoll->FindChild(content::joint::Hips);
        // Multiplying by (1, 0, 1) drops the height and leaves the sideways drift: a start at (2,
        // 1, -3) is compared as (2, 0, -3).
        EXPECT_LT(fs::Distance(hips.position() * Vec3(1, 0, 1), c.at * Vec3(1, 0, 1)), 1.5f) << c.clip << ": fell far away";
        // The blood marker lies under the hips, lifted above the ground.
        const Vec3 mark = f.ragdoll->FindChild("bloodPoint")->position();
        EXPECT_NEAR(mark.x, hips.position().x, 1e-3f) << c.clip;
        // Ground at 0 plus the default `bloodLift` of 0.2.
        EXPECT_NEAR(mark.y, 0.2f, 0.06f) << c.clip;
    }
}

TEST(Ragdoll, PartsOfOneRagdollDoNotTouchEachOtherButTwoRagdollsDo) {
    test::TestGame game;
    game.Open(1, [](fs::Scene& s) {
        fs::Object& ground = s.Create("ground");
        ground.SetPosition({0, -0.5f, 0});
        ground.Add<fs::Collider>(fs::ColliderDef{.shape = fs::Box{{30, 1, 30}}});
        s.Instantiate(content::RagdollTemplate({}), {0, 0.2f, 0}, fs::Euler(-90, 0, 0));  // lying face up
        s.Instantiate(content::RagdollTemplate({}), {0, 0.8f, 0}, fs::Euler(-90, 0, 0));  // dropped onto it
    });
    game.Seconds(5);
    std::vector<fs::Object*> hips;
    // Relies on `objects()` listing the ragdolls in the order they were created: `hips[0]` belongs
    // to the lower one, `hips[1]` to the one dropped onto it. Had it sunk through, both hips would
    // end at about the same height.
    for (const auto& o : game.scene().objects())
        if (o->name() == content::joint::Hips) hips.push_back(o.get());
    ASSERT_EQ(hips.size(), 2u);
    // The upper one lies on the lower one, not sunk through it.
    EXPECT_GT(hips[1]->position().y, hips[0]->position().y + 0.1f);
}

}  // namespace
