// Navigation: the bake, nearest points, agents walking round obstacles.

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/nav/navigation.h"
#include "platform/physics/physics.h"
#include "tests/support/test_game.h"

namespace {

using fs::Distance;
using fs::Vec3;

// Adds a box collider and no body, so the block is fixed scenery. The centre is the middle of the
// box, so a block stands on the ground when its y is half its height, as the wall's 1.5 is of 3.
void Block(fs::Scene& s, const char* name, Vec3 center, Vec3 size) {
    fs::Object& o = s.Create(name);
    o.SetPosition(center);
    o.Add<fs::Collider>(fs::ColliderDef{.shape = fs::Box{size}});
}

/// A 40 × 40 yard, a wall across its middle with a way round at the north end, a tall building
/// in the south-east corner and a kerb.
void Yard(fs::Scene& s) {
    // Centred half its height below zero, so its top, the surface to walk on, lies at y 0 and runs
    // from -20 to 20 in x and z.
    Block(s, "ground", {0, -0.5f, 0}, {40, 1, 40});
    // Sixteen units either side of z -4 gives z -20 to 12, which leaves a gap of 8 units up to the
    // yard's edge at 20. In x the wall covers -0.5 to 0.5.
    Block(s, "wall", {0, 1.5f, -4}, {1, 3, 32});
    // Covers x 10 to 18 and z -18 to -10. The sampling cases below depend on its middle being 4
    // units from the nearest side.
    Block(s, "building", {14, 5, -14}, {8, 10, 8});
    Block(s, "kerb", {-14, 0.1f, 14}, {6, 0.2f, 6});
}

// The straight line from (-10, -10) to (8, -6) crosses x 0 near z -7.8, well within the wall's
// length, so the agent can arrive only by following a path through the gap.
TEST(Navigation, AnAgentWalksRoundAWallToItsDestination) {
    test::TestGame game;
    game.Open(1, [](fs::Scene& s) {
        Yard(s);
        // The bake works on the scenery present at this call, so Yard has to run first.
        ASSERT_TRUE(fs::BakeNavMesh(s).ok);
        fs::Object& walker = s.Create("walker");
        walker.SetPosition({-10, 0, -10});
        walker.Add<fs::NavMeshAgent>(fs::NavMeshAgentDef{.speed = 4});
    });
    fs::Object& walker = *game.scene().FindByName("walker");
    fs::NavMeshAgent& agent = *walker.Get<fs::NavMeshAgent>();
    ASSERT_TRUE(agent.SetDestination({8, 0, -6}));
    float northmost = -100;
    // A frame is 25 ms, so this allows 30 seconds. The detour is about 44 units, some 11 seconds
    // at speed 4, and the loop ends early on arrival.
    for (int i = 0; i < 40 * 30 && Distance(walker.position(), Vec3(8, 0, -6)) > 0.3f; ++i) {
        game.Frames(1);
        const Vec3 p = walker.position();
        northmost = std::max(northmost, p.z);
        // Half the wall's thickness is 0.5, and the extra 0.3 keeps the walker's centre clear of
        // its face. Past z 12 the wall has ended, so crossing x 0 is allowed there.
        ASSERT_FALSE(std::abs(p.x) < 0.5f + 0.3f && p.z < 12) << "walked through the wall at z " << p.z;
    }
    EXPECT_NEAR(Distance(walker.position(), Vec3(8, 0, -6)), 0, 0.3f);
    EXPECT_GT(northmost, 12);  // went round the end of the wall
    EXPECT_NEAR(walker.position().y, 0, 0.25f);
    // Facing the way it walked last: south-east, down the far side of the wall.
    EXPECT_GT(walker.forward().x, 0);
}

TEST(Navigation, SamplePositionFindsTheNearestPointOrNone) {
    test::TestGame game;
    // Baked as the scene builder does it: a stage after the one that builds the scenery.
    game.engine().scenes().Register({1, "Yard", {Yard, fs::NavMeshBakeStage()}});
    game.engine().scenes().LoadFirst(1);
    fs::Scene& s = game.scene();
    // One query and whether it should find a point; range is the greatest distance allowed between
    // the point asked about and the mesh, and mask has one bit for each area.
    struct Case {
        const char* what;
        Vec3 at;
        float range;
        int mask;
        bool found;
    };
    // The building cases turn on its half width of 4: from its middle a range of 1 reaches no
    // mesh, while 6 reaches the street outside. The roof is 10 up and yields nothing at range 1,
    // but the kerb's top, 0.2 up, is walkable. A mask of 0 admits no area, even with ground in
    // range.
    const Case cases[] = {
        {"just above the ground", {-5, 1, 5}, 2, fs::Navigation::AllAreas, true},
        {"high above the ground", {-5, 30, 5}, 5, fs::Navigation::AllAreas, false},
        {"far outside the yard", {100, 0, 100}, 10, fs::Navigation::AllAreas, false},
        {"on the building's roof", {14, 10, -14}, 1, fs::Navigation::AllAreas, false},
        {"inside the building", {14, 0, -14}, 1, fs::Navigation::AllAreas, false},
        {"inside the building, with range to reach the street", {14, 0, -14}, 6, fs::Navigation::AllAreas, true},
        {"on the kerb", {-14, 0.2f, 14}, 0.5f, fs::Navigation::AllAreas, true},
        {"with no area asked for", {-5, 1, 5}, 2, 0, false},
        {"with the walkable area asked for", {-5, 1, 5}, 2, 1 << fs::Navigation::WalkableArea, true},
    };
    for (const Case& c : cases) {
        // Made anew for each case, so that a hit flag left by an earlier case cannot pass for this
        // one's answer.
        fs::NavMeshHit hit;
        const bool found = fs::Navigation::SamplePosition(s, c.at, hit, c.range, c.mask);
        EXPECT_EQ(found, c.found) << c.what;
        EXPECT_EQ(hit.hit, c.found) << c.what;
        if (found) {
            EXPECT_LE(hit.distance, c.range) << c.what;
        }
    }
    fs::NavMeshHit hit;
    ASSERT_TRUE(fs::Navigation::SamplePosition(s, {-5, 1, 5}, hit, 2, fs::Navigation::AllAreas));
    EXPECT_NEAR(hit.position.y, 0, 0.25f);
    // The nearest ground to a point 1 above it is straight below, so x is kept and the distance is
    // about 1.
    EXPECT_NEAR(hit.position.x, -5, 1e-3f);
    EXPECT_NEAR(hit.distance, 1, 0.25f);
    ASSERT_TRUE(fs::Navigation::SamplePosition(s, {14, 0, -14}, hit, 6, fs::Navigation::AllAreas));
    EXPECT_GT(Distance(hit.position, Vec3(14, 0, -14)), 4.0f);  // out at the building's wall, off its floor
}

// An empty scene gives the bake nothing to work with. It must report that through its result, and
// later queries and agents must cope with the lack of a mesh.
TEST(Navigation, WithoutAMeshNothingIsFoundAndAgentsStandStill) {
    test::TestGame game;
    game.Open(1, [](fs::Scene& s) {
        s.Create("walker").Add<fs::NavMeshAgent>();
        const fs::NavMeshBuildResult r = fs::BakeNavMesh(s);  // nothing to walk on
        EXPECT_FALSE(r.ok);
        EXPECT_FALSE(r.error.empty());
    });
    EXPECT_TRUE(game.console().Contains("no navigation mesh"));
    fs::NavMeshHit hit;
    // The mask of -1 has every bit set and the range is wide, so neither of them can be the reason
    // for the miss.
    EXPECT_FALSE(fs::Navigation::SamplePosition(game.scene(), {0, 0, 0}, hit, 100, -1));
    fs::NavMeshAgent& agent = *game.scene().FindByName("walker")->Get<fs::NavMeshAgent>();
    EXPECT_FALSE(agent.SetDestination({5, 0, 5}));
    game.Frames(10);
    // Compared exactly: an agent that has no mesh may not drift from the origin where it was
    // created.
    EXPECT_EQ(game.scene().FindByName("walker")->position(), Vec3(0));
    EXPECT_FALSE(agent.isOnNavMesh());
}

TEST(Navigation, StoppedSlowedAndFrozenAgents) {
    test::TestGame game;
    game.Open(1, [](fs::Scene& s) {
        Yard(s);
        fs::BakeNavMesh(s);
        // All three share a start and a destination, so any difference between them comes from
        // what is done to them later.
        for (const char* name : {"stopped", "still", "frozen"}) {
            fs::Object& o = s.Create(name);
            o.SetPosition({-15, 0, -15});
            o.Add<fs::NavMeshAgent>();
        }
    });
    fs::Scene& s = game.scene();
    // Looks the agent up by name at each call and dereferences the result, so the name must exist
    // in the scene.
    auto agent = [&](const char* name) -> fs::NavMeshAgent& { return *s.FindByName(name)->Get<fs::NavMeshAgent>(); };
    for (const char* name : {"stopped", "still", "frozen"}) ASSERT_TRUE(agent(name).SetDestination({-15, 0, 10}));
    game.Seconds(1);
    agent("stopped").SetStopped(true);
    agent("still").SetSpeed(0);
    const Vec3 at = s.FindByName("stopped")->position();
    EXPECT_GT(at.z, -14.5f);  // it was on its way
    game.Seconds(2);
    // The agent brakes instead of stopping dead, so it may still cover some ground after the call.
    EXPECT_LT(Distance(s.FindByName("stopped")->position(), at), 1.5f);  // slowed to a halt, no further
    EXPECT_LT(glm::length(agent("still").velocity()), 0.05f);

    game.engine().time().SetTimeScale(0);
    // Taken after the scale went to 0. The frames still run but no game time passes, so the
    // position must match exactly.
    const Vec3 frozen = s.FindByName("frozen")->position();
    game.Seconds(1);
    EXPECT_EQ(s.FindByName("frozen")->position(), frozen);
    // Without this the last stretch would pass no game time and no agent would arrive.
    game.engine().time().SetTimeScale(1);

    // No destination is set again: stopping and a speed of 0 must both have kept the old one. The
    // whole way is 25 units, and 12 seconds at 3.5 cover up to 42.
    agent("stopped").SetStopped(false);
    agent("still").SetSpeed(3.5f);
    game.Seconds(12);
    for (const char* name : {"stopped", "still", "frozen"})
        EXPECT_LT(agent(name).remainingDistance(), 1.0f) << name;
}

// The bake a loading scene leaves on its own thread: the scene takes over on the frame it would
// with the bake done in its stage, with the mesh in place and its agents on it; a load dropped
// while its bake runs, or a scene built at once, is no different.
TEST(Navigation, ABakeInTheBackgroundIsInPlaceWhenTheSceneTakesOver) {
    for (const bool background : {false, true}) {
        SCOPED_TRACE(background ? "in the background" : "in its stage");
        test::TestGame game;
        auto bake = [background](fs::Scene& s) {
            fs::NavMeshBuildSettings settings;
            settings.reuseEarlierBake = false;  // every bake is made, none found from an earlier one
            if (background)
                fs::BakeNavMeshInBackground(s, settings);
            else
                fs::BakeNavMesh(s, settings);
        };
        auto walker = [](fs::Scene& s) { s.Create("walker").Add<fs::NavMeshAgent>().object().SetPosition({-10, 0, -10}); };
        game.engine().scenes().Register({2, "Yard", {Yard, bake, walker}});
        game.Open(1, [](fs::Scene&) {});

        auto dropped = game.engine().scenes().LoadAsync(2);
        game.Frames(2);  // its bake is under way
        game.engine().scenes().Load(1);  // at once: the load is dropped
        game.Frames(1);
        EXPECT_EQ(game.engine().scenes().activeNumber(), 1);

        auto load = game.engine().scenes().LoadAsync(2);
        int frames = 0;
        while (!load->isDone() && frames < 10) {
            game.Frames(1);
            ++frames;
        }
        EXPECT_EQ(frames, 4) << "a stage a frame, taking over on the next";
        ASSERT_EQ(game.engine().scenes().activeNumber(), 2);
        fs::NavMeshAgent& agent = *game.scene().FindByName("walker")->Get<fs::NavMeshAgent>();
        EXPECT_TRUE(agent.SetDestination({-10, 0, 10}));
        game.Frames(5);
        EXPECT_TRUE(agent.isOnNavMesh());

        game.engine().scenes().LoadFirst(2);
        fs::NavMeshHit hit;
        EXPECT_TRUE(fs::Navigation::SamplePosition(game.scene(), {-5, 1, 5}, hit, 2, fs::Navigation::AllAreas));
    }
}

// The same ground with the same settings is baked once a run; other ground, other settings or a
// bake asked to start afresh are baked anew.
TEST(Navigation, TheSameGroundIsBakedOnceAndOtherGroundAnew) {
    struct Case {
        const char* what;
        float wallX;  // where the yard's wall stands
        float cellSize;
        bool reuse;
        bool reused;
    };
    const Case cases[] = {
        {"the first bake", 0, 0.3f, true, false},
        {"the same yard again", 0, 0.3f, true, true},
        {"the same yard, asked afresh", 0, 0.3f, false, false},
        {"finer cells", 0, 0.25f, true, false},
        {"the wall moved", 3, 0.3f, true, false},
        {"the moved wall again", 3, 0.3f, true, true},
    };
    test::TestGame game;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::NavMeshBuildResult r;
        game.Open(1, [&](fs::Scene& s) {
            Block(s, "ground", {0, -0.5f, 0}, {40, 1, 40});
            Block(s, "wall", {c.wallX, 1.5f, -4}, {1, 3, 32});
            fs::NavMeshBuildSettings settings;
            settings.cellSize = c.cellSize;
            settings.reuseEarlierBake = c.reuse;
            r = fs::BakeNavMesh(s, settings);
        });
        ASSERT_TRUE(r.ok) << r.error;
        EXPECT_EQ(r.reused, c.reused);
        fs::NavMeshHit hit;
        EXPECT_TRUE(fs::Navigation::SamplePosition(game.scene(), {-5, 1, 5}, hit, 2, fs::Navigation::AllAreas));
    }
}

}  // namespace
