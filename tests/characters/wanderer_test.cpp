// The wanderer picks its goals on the navigation mesh, and stays where it is when the mesh has no
// point near enough.

#include <gtest/gtest.h>

#include "characters/characters_ai.h"
#include "platform/nav/navigation.h"
#include "platform/physics/physics.h"
#include "tests/support/test_game.h"

namespace {

// Both cases build the same yard and differ only in where the man starts; each checks the goal
// picker by direct calls, then the walk that comes of it.
TEST(Wanderer, GoesOnlyWhereTheMeshReachesAndOtherwiseStaysPut) {
    struct Case {
        const char* where;
        fs::Vec3 at;
        bool onMesh;
    };
    const Case cases[] = {
        {"in the middle of the yard", {0, 0, 0}, true},
        {"far beyond its edge", {200, 0, 200}, false},
    };
    for (const Case& c : cases) {
        test::TestGame game;
        Characters_AI* ai = nullptr;
        game.Open(1, [&](fs::Scene& s) {
            fs::Object& ground = s.Create("ground");
            // The box is 1 high and centred at -0.5, so its top lies at y = 0, the height the
            // goals are checked against.
            ground.SetPosition({0, -0.5f, 0});
            ground.Add<fs::Collider>(fs::ColliderDef{.shape = fs::Box{{40, 1, 40}}});
            // Baked once the ground has its collider and before the wanderer exists, so the mesh
            // comes from the ground alone.
            ASSERT_TRUE(fs::BakeNavMesh(s).ok);
            fs::Object& man = s.Create("wanderer");
            man.SetPosition(c.at);
            man.Add<fs::NavMeshAgent>(fs::NavMeshAgentDef{.speed = 3});
            ai = &man.Add<Characters_AI>();
            ai->wanderRadius = 12;
        });
        game.Frames(1);
        SCOPED_TRACE(c.where);
        // Goals are random and a single draw could pass by luck, hence twenty.
        for (int i = 0; i < 20; ++i) {
            const fs::Vec3 goal = ai->RandomNavSphere(c.at, ai->wanderRadius, fs::Navigation::AllAreas);
            if (c.onMesh) {
                // The limit is 24 units, which still rules out the yard's corners, about 28 from
                // its middle.
                EXPECT_LE(fs::Distance(goal, c.at), 2 * ai->wanderRadius);
                EXPECT_NEAR(goal.y, 0, 0.3f) << "on the ground";
            } else {
                EXPECT_EQ(goal, c.at) << "no goal on the mesh: he stays, never off to the world's origin";
            }
        }
        game.Seconds(10);  // two goals at least
        const fs::Vec3 now = ai->object().position();
        if (c.onMesh)
            EXPECT_GT(fs::Distance(now, c.at), 0.5f) << "he wandered";
        else
            EXPECT_LT(fs::Distance(now, c.at), 0.01f) << "he stood still";
    }
}

}  // namespace
