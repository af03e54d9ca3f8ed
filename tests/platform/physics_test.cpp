// Physics: rays, switched-off and moved colliders, contacts once per pair, the fixed step.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/engine.h"
#include "platform/physics/physics.h"
#include "tests/support/test_game.h"

namespace {

using fs::Vec3;

// Adds a collider without a body, which makes the object static scenery. The object is returned so
// that a caller can chain a body or a behaviour onto it.
fs::Object& Solid(fs::Scene& s, const std::string& name, Vec3 at, fs::ColliderDef def = {}) {
    fs::Object& o = s.Create(name);
    o.SetPosition(at);
    o.Add<fs::Collider>(std::move(def));
    return o;
}

// Turns a ray's result into one string, "name/tag" or "none", so that a wrong hit shows in the
// failure message. A collider given no tag reads as "Untagged".
std::string FirstHit(fs::Scene& s, Vec3 from, Vec3 dir, float length = 100, uint32_t mask = fs::Physics::AllLayers) {
    fs::RaycastHit hit;
    // The hit is read only after a true result, as its collider is not set by anything here before
    // that.
    if (!fs::Physics::Raycast(s, from, dir, length, hit, mask)) return "none";
    return hit.collider->name() + "/" + hit.collider->tag();
}

TEST(Physics, RayMeetsTheFirstOfTwoColliders) {
    test::TestGame game;
    game.Open(1, [](fs::Scene& s) {
        Solid(s, "near", {0, 0, 5}, {.shape = fs::Sphere{0.5f}, .tag = "head"});
        fs::Object& far = Solid(s, "far", {0, 0, 10}, {.shape = fs::Box{{2, 2, 2}}, .tag = "body"});
        // Sets the far box apart by layer, so that the mask 1u << 3 picks it and passes over the
        // near sphere.
        far.SetLayer(3);
    });
    fs::Scene& s = game.scene();
    struct Case {
        const char* what;
        Vec3 from, dir;
        float length;
        uint32_t mask;
        std::string expect;
    };
    // The sphere's front is at z 4.5, so a length of 4.4 falls just short. Seen from z 20 the box
    // comes first, at z 11. A direction of length 7 must give the same answer as a unit one, and a
    // zero direction hits nothing instead of failing. At y 3 the ray clears both shapes, whose
    // tops are at 0.5 and 1.
    const Case cases[] = {
        {"from the front", {0, 0, 0}, {0, 0, 1}, 100, fs::Physics::AllLayers, "near/head"},
        {"from behind", {0, 0, 20}, {0, 0, -1}, 100, fs::Physics::AllLayers, "far/body"},
        {"an unnormalised direction", {0, 0, 0}, {0, 0, 7}, 100, fs::Physics::AllLayers, "near/head"},
        {"the near one's layer masked out", {0, 0, 0}, {0, 0, 1}, 100, 1u << 3, "far/body"},
        {"too short to reach", {0, 0, 0}, {0, 0, 1}, 4.4f, fs::Physics::AllLayers, "none"},
        {"past both", {0, 3, 0}, {0, 0, 1}, 100, fs::Physics::AllLayers, "none"},
        {"no direction", {0, 0, 0}, {0, 0, 0}, 100, fs::Physics::AllLayers, "none"},
    };
    for (const Case& c : cases) EXPECT_EQ(FirstHit(s, c.from, c.dir, c.length, c.mask), c.expect) << c.what;

    fs::RaycastHit hit;
    ASSERT_TRUE(fs::Physics::Raycast(s, {0, 0, 0}, {0, 0, 1}, 100, hit));
    // The sphere's centre at 5 less its radius of 0.5. The normal points back along the ray,
    // towards where it came from.
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
    EXPECT_NEAR(hit.point.z, 4.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.z, -1, 1e-3f);
    EXPECT_EQ(&hit.object(), s.FindByName("near"));
}

// The trigger stands in front of both solids, so each ray here also shows that triggers are passed
// through.
TEST(Physics, SwitchedOffHiddenAndTriggerCollidersAreNotHit) {
    test::TestGame game;
    game.Open(1, [](fs::Scene& s) {
        Solid(s, "zone", {0, 0, 2}, {.isTrigger = true});
        Solid(s, "near", {0, 0, 5});
        Solid(s, "far", {0, 0, 10});
    });
    fs::Scene& s = game.scene();
    fs::Collider& near = *s.FindByName("near")->Get<fs::Collider>();
    EXPECT_EQ(FirstHit(s, {0, 0, 0}, {0, 0, 1}), "near/Untagged");

    near.SetEnabled(false);
    EXPECT_EQ(FirstHit(s, {0, 0, 0}, {0, 0, 1}), "far/Untagged");
    // Switching back on must restore the collider for rays at once, with no frame run in between;
    // the same goes for showing the object below.
    near.SetEnabled(true);
    EXPECT_EQ(FirstHit(s, {0, 0, 0}, {0, 0, 1}), "near/Untagged");

    near.object().Hide();
    EXPECT_EQ(FirstHit(s, {0, 0, 0}, {0, 0, 1}), "far/Untagged");
    near.object().Show();
    EXPECT_EQ(FirstHit(s, {0, 0, 0}, {0, 0, 1}), "near/Untagged");
}

TEST(Physics, RayAfterAMoveHitsWhereTheColliderNowIs) {
    test::TestGame game;
    game.Open(1, [](fs::Scene& s) {
        fs::Object& rig = s.Create("rig");
        fs::Object& arm = s.Create("arm", &rig);
        arm.SetLocalPosition({0, 0, 5});
        arm.Add<fs::Collider>(fs::ColliderDef{.shape = fs::Box{{1, 1, 1}}});
        // Kinematic, so code moves the arm and gravity does not; its world position comes from the
        // rig.
        arm.Add<fs::RigidBody>(fs::RigidBodyDef{.type = fs::BodyType::Kinematic});
        Solid(s, "post", {0, 0, 0});
    });
    game.Frames(2);
    fs::Scene& s = game.scene();
    fs::Object& rig = *s.FindByName("rig");
    EXPECT_EQ(FirstHit(s, {-10, 0, 5}, {1, 0, 0}), "arm/Untagged");

    // Moved through its parent, with no frame or step in between: the ray finds it there.
    rig.SetPosition({0, 4, 0});
    // The old place must be empty as well, or a stale copy of the collider would still answer
    // there.
    EXPECT_EQ(FirstHit(s, {-10, 0, 5}, {1, 0, 0}), "none");
    EXPECT_EQ(FirstHit(s, {-10, 4, 5}, {1, 0, 0}), "arm/Untagged");
    // A static collider moved by code follows too.
    s.FindByName("post")->SetPosition({0, 9, 0});
    EXPECT_EQ(FirstHit(s, {-10, 9, 0}, {1, 0, 0}), "post/Untagged");
    // Turned and scaled.
    rig.SetLocalEulerAngles({0, 90, 0});
    // A quarter turn about y carries the arm's local offset of 5 from z to x, so it now stands at
    // (5, 4, 0), above the start of this upward ray.
    EXPECT_EQ(FirstHit(s, {5, -10, 0}, {0, 1, 0}), "arm/Untagged");
    // Scaled: the arm stands 10 units out and is a 2-unit box.
    rig.SetLocalScale({2, 2, 2});
    fs::RaycastHit hit;
    ASSERT_TRUE(fs::Physics::Raycast(s, {10, 4, -10}, {0, 0, 1}, 100, hit));
    EXPECT_EQ(hit.collider->name(), "arm");
    // The doubled box reaches 1 unit either side of z 0, so a ray starting at z -10 meets it after
    // 9.
    EXPECT_NEAR(hit.distance, 9, 1e-3f);
}

/// Writes every contact its object receives.
class ContactLog : public fs::Behaviour {
public:
    // Keeps a reference to the caller's list, so the list must outlive the game. The tests declare
    // it before the game for that reason.
    explicit ContactLog(std::vector<std::string>& log) : log_(log) {}
    // The collision is seen from this object's side: the name and tag are the other party's, while
    // thisCollider is its own. Each side that has a log writes its own line.
    void OnCollisionEnter(const fs::Collision& c) override {
        log_.push_back(object().name() + " hit " + c.name() + " tag " + c.tag());
        EXPECT_EQ(&c.thisCollider->object(), &object());
    }
    void OnTriggerEnter(fs::Collider& other) override { log_.push_back(object().name() + " trigger " + other.name()); }

private:
    std::vector<std::string>& log_;
};

// The crate starts at y 6, passes the zone between 2.5 and 3.5 and lands on the ground, whose top
// is at 0. The long rest afterwards must add no further lines.
TEST(Physics, ContactsAndTriggersEnterOncePerPairAfterTheStep) {
    std::vector<std::string> log;
    test::TestGame game;
    game.Open(1, [&](fs::Scene& s) {
        fs::Object& ground = Solid(s, "ground", {0, -0.5f, 0}, {.shape = fs::Box{{20, 1, 20}}, .tag = "floor"});
        ground.Add<ContactLog>(log);
        fs::Object& zone = Solid(s, "zone", {0, 3, 0}, {.shape = fs::Box{{4, 1, 4}}, .isTrigger = true});
        zone.Add<ContactLog>(log);
        fs::Object& crate = Solid(s, "crate", {0, 6, 0}, {.shape = fs::Box{{1, 1, 1}}, .tag = "box"});
        crate.Add<fs::RigidBody>();
        crate.Add<ContactLog>(log);
    });
    game.Seconds(3);  // falls through the zone, lands, comes to rest
    // The whole list is compared, so repeats and order count too. In both pairs the object created
    // first is told first.
    EXPECT_EQ(log, (std::vector<std::string>{"zone trigger crate", "crate trigger zone", "ground hit crate tag box",
                                             "crate hit ground tag floor"}));
    const fs::Object& crate = *game.scene().FindByName("crate");
    // Half the crate's height above the ground's top.
    EXPECT_NEAR(crate.position().y, 0.5f, 0.05f);

    // Lifted off and dropped again: a new pair, a new enter.
    game.scene().FindByName("crate")->SetPosition({0, 1.2f, 0});
    // At y 1.2 the crate's underside is 0.7 above the ground and its top at 1.7 stays below the
    // zone, so the drop adds one line for each side of the ground contact and no trigger: 4 + 2 =
    // 6.
    game.Seconds(1);
    EXPECT_EQ(log.size(), 6u);
    EXPECT_EQ(log[4], "ground hit crate tag box");
}

// The rifle and the wall are both moved into the zone by code. They differ in that the rifle has a
// body, and that alone decides whether the zone hears of it.
TEST(Physics, TriggerReportsAKinematicMoverButNotBareScenery) {
    std::vector<std::string> log;
    test::TestGame game;
    game.Open(1, [&](fs::Scene& s) {
        Solid(s, "zone", {0, 0, 0}, {.isTrigger = true}).Add<ContactLog>(log);
        fs::Object& rifle = Solid(s, "Dsr50_Unselected", {5, 0, 0});
        rifle.Add<fs::RigidBody>(fs::RigidBodyDef{.type = fs::BodyType::Kinematic});
        Solid(s, "wall", {-5, 0, 0});  // no body: scenery never reports
    });
    // Lets the physics run with both objects outside the zone, so that moving them in is a real
    // entry.
    game.Frames(2);
    fs::Scene& s = game.scene();
    s.FindByName("wall")->SetPosition({0, 0, 0.2f});
    s.FindByName("Dsr50_Unselected")->SetPosition({0.3f, 0, 0});
    game.Frames(3);
    // One line, because the zone alone carries a log; the wall would have shown up as a second.
    EXPECT_EQ(log, (std::vector<std::string>{"zone trigger Dsr50_Unselected"}));
}

TEST(Physics, OneStepPerFixedStepAndNoneAtScaleZero) {
    test::TestGame game;
    game.Open(1, [](fs::Scene& s) { Solid(s, "ball", {0, 10, 0}, {.shape = fs::Sphere{}}).Add<fs::RigidBody>(); });
    fs::Physics& physics = game.scene().System<fs::Physics>();
    game.Frames(8);  // 8 × 25 ms = 10 steps of 20 ms
    EXPECT_EQ(physics.stepCount(), 10);
    // Both counts must agree, as gameplay on the fixed step relies on one physics step for each.
    EXPECT_EQ(physics.stepCount(), game.engine().time().fixedStepCount());

    game.engine().time().SetTimeScale(0);
    const float y = game.scene().FindByName("ball")->position().y;
    // One second of frames at scale 0, which at normal speed would have been 50 steps.
    game.Frames(40);
    EXPECT_EQ(physics.stepCount(), 10);
    EXPECT_EQ(game.scene().FindByName("ball")->position().y, y);

    game.engine().time().SetTimeScale(1);
    game.Frames(4);
    // Four frames are 100 ms, hence 5 steps more. A higher count would mean that time had piled up
    // during the pause and was being caught up.
    EXPECT_EQ(physics.stepCount(), 15);
    EXPECT_LT(game.scene().FindByName("ball")->position().y, y);
}

TEST(Physics, BodiesWithoutGravityOrWithTheirBodyRemovedStayPut) {
    test::TestGame game;
    game.Open(1, [](fs::Scene& s) {
        Solid(s, "floating", {0, 5, 0}).Add<fs::RigidBody>(fs::RigidBodyDef{.useGravity = false});
        Solid(s, "falling", {3, 5, 0}).Add<fs::RigidBody>();
    });
    game.Seconds(0.5);
    fs::Scene& s = game.scene();
    fs::Object& falling = *s.FindByName("falling");
    EXPECT_FLOAT_EQ(s.FindByName("floating")->position().y, 5);
    EXPECT_LT(falling.position().y, 4.5f);

    // The body alone is destroyed; the object and its collider stay. Removal waits for the end of
    // the frame, so the resting height is read after one more frame.
    s.Destroy(*falling.Get<fs::RigidBody>());
    game.Frames(1);  // removed at the end of this frame
    const float y = falling.position().y;
    game.Seconds(0.5);
    EXPECT_EQ(falling.position().y, y);
    EXPECT_EQ(falling.Get<fs::RigidBody>(), nullptr);
    // The collider must outlast the body and still answer rays, now at the height where the fall
    // ended.
    EXPECT_EQ(FirstHit(s, {3, 20, 0}, {0, -1, 0}), "falling/Untagged");  // still scenery
}

// The head is 0.2 across and the bullet 0.2 long, and neither the start at z 0 nor the end at z 25
// overlaps it. A contact can come only from checking the path between the two.
TEST(Physics, AContinuousBodyMeetsWhatItJumpedPast) {
    std::vector<std::string> log;
    test::TestGame game;
    game.Open(1, [&](fs::Scene& s) {
        Solid(s, "head", {0, 0, 10}, {.shape = fs::Sphere{0.1f}, .tag = "head"})
            .Add<fs::RigidBody>(fs::RigidBodyDef{.type = fs::BodyType::Kinematic});
        fs::Object& bullet = Solid(s, "bullet", {0, 0, 0}, {.shape = fs::Box{{0.05f, 0.05f, 0.2f}}});
        // Without gravity the bullet stays on the line through the head, and continuous asks for
        // the path to be checked.
        bullet.Add<fs::RigidBody>(fs::RigidBodyDef{.useGravity = false, .continuous = true});
        bullet.Add<ContactLog>(log);
    });
    // Runs the physics once with the bullet at z 0, so that the jump has a starting point.
    game.Frames(1);
    game.scene().FindByName("bullet")->SetPosition({0, 0, 25});  // far past the head in one move
    game.Frames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"bullet hit head tag head"}));
}

// Left free, 5 radians a second would turn the stick about 286 degrees in the second that passes,
// so ending inside the bounds shows that the limits of 0 and 90 held.
TEST(Physics, AHingeTurnsOnlyWithinItsLimits) {
    struct Case {
        float spin;          // radians per second about the hinge axis
        // Each pair accepts the half of the range next to the limit being pushed against, with 5
        // degrees to spare beyond it, since the stick need not rest exactly on the limit.
        float least, most;   // where the stick ends up, degrees of pitch
    };
    for (const Case c : {Case{5, 45, 95}, Case{-5, -5, 45}}) {
        // A fresh game for each case, so no spin carries over. The two pointers below are filled
        // in by the scene builder and are good only as long as this game lives.
        test::TestGame game;
        fs::Object* stick = nullptr;
        fs::Joint* hinge = nullptr;
        game.Open(1, [&](fs::Scene& s) {
            // With gravity and angular damping both out of the way, the starting spin alone drives
            // the stick.
            s.System<fs::Physics>().SetGravity({0, 0, 0});
            fs::Object& post = Solid(s, "post", {0, 2, 0}, {.shape = fs::Box{{0.1f, 0.1f, 0.1f}}});
            fs::RigidBody& fixed = post.Add<fs::RigidBody>(fs::RigidBodyDef{.type = fs::BodyType::Kinematic});
            // The capsule is shifted down by 0.25 while the object's origin stays near the post,
            // so the stick swings from its top end and not about its middle.
            stick = &Solid(s, "stick", {0, 1.9f, 0}, {.shape = fs::Capsule{0.05f, 0.5f}, .center = {0, -0.25f, 0}});
            stick->Add<fs::RigidBody>(fs::RigidBodyDef{.angularDamping = 0}).SetAngularVelocity({c.spin, 0, 0});
            hinge = &stick->Add<fs::Joint>(fs::JointDef{
                .kind = fs::JointKind::Hinge, .connectedBody = &fixed, .axis = {1, 0, 0}, .lowerAngle = 0, .upperAngle = 90});
        });
        game.Seconds(1);
        float pitch = fs::EulerAngles(stick->rotation()).x;
        // The angle may come back in the range 0 to 360, where a slight swing below zero reads as
        // 355; this brings it to -5 so that it can be compared with the bounds.
        if (pitch > 180) pitch -= 360;
        EXPECT_GE(pitch, c.least) << "spun at " << c.spin;
        EXPECT_LE(pitch, c.most) << "spun at " << c.spin;
        // A small separation shows that the joint kept its two sides together while the limit
        // pushed back.
        EXPECT_LT(hinge->separation(), 0.01f);
        EXPECT_NEAR(fs::EulerAngles(stick->rotation()).y, 0, 0.5f);  // about its axis only
    }
}

TEST(Physics, DestroyingColliderObjectsMidContactIsSafe) {
    // A handler that destroys both objects; the other side's handler must not run on freed things.
    class Destroyer : public fs::Behaviour {
    public:
        // Destroys the object that was touched and then switches off its own collider, in the
        // middle of contact delivery. Whatever is still queued for this step must take account of
        // both changes.
        void OnCollisionEnter(const fs::Collision& c) override {
            ++calls;
            scene().Destroy(c.object());
            c.thisCollider->SetEnabled(false);
        }
        int calls = 0;
    };
    test::TestGame game;
    game.Open(1, [&](fs::Scene& s) {
        Solid(s, "ground", {0, -0.5f, 0}, {.shape = fs::Box{{20, 1, 20}}}).Add<Destroyer>();
        // The crates stand apart at x 0, 2 and 4 and drop from the same height, so their contacts
        // with the ground fall in one step and several are waiting when the first handler runs.
        for (int i = 0; i < 3; ++i) {
            fs::Object& o = Solid(s, "crate" + std::to_string(i), {i * 2.0f, 0.6f, 0});
            o.Add<fs::RigidBody>();
            o.Add<Destroyer>();
        }
    });
    game.Seconds(0.5);
    // The ground's first handler switched the ground's collider off: the rest of that step's
    // contacts went nowhere.
    const Destroyer* d = game.scene().FindByName("ground")->Get<Destroyer>();
    // Three crates landed, yet one call is counted. The ground is still found by name, so no
    // crate's handler destroyed it in turn.
    EXPECT_EQ(d->calls, 1);
}

}  // namespace
