// The boss's car: it drives over the navigation mesh to its stop, halts within 3 units of it, and
// shows the client it drops off 2 s later.

#include <gtest/gtest.h>

#include "characters/mission4.h"
#include "platform/nav/navigation.h"
#include "platform/physics/physics.h"
#include "tests/support/test_game.h"

namespace {

constexpr fs::Vec3 Stop{30, 0, 0};

TEST(BossCar, StopsWithinThreeUnitsOfItsStopAndShowsItsClientTwoSecondsLater) {
    test::TestGame game;
    BossCarScript* car = nullptr;
    fs::Ref<fs::Object> client;
    game.Open(3, [&](fs::Scene& s) {
        fs::Object& road = s.Create("road");
        road.SetPosition({0, -0.5f, 0});
        road.Add<fs::Collider>(fs::ColliderDef{.shape = fs::Box{{100, 1, 12}}});
        ASSERT_TRUE(fs::BakeNavMesh(s).ok);
        fs::Object& boss = s.Create("boss");
        boss.Hide();
        client = boss;
        fs::Object& o = s.Create("bossCar");
        o.SetPosition({-40, 0, 0});
        o.Add<fs::NavMeshAgent>(fs::NavMeshAgentDef{.speed = 1, .acceleration = 20, .radius = 1.2f});  // the scene's car
        car = &o.Add<BossCarScript>();
        car->stop1 = Stop;
        car->target = boss;
    });
    game.Frames(1);
    fs::NavMeshAgent* agent = car->thisAgent.get();
    ASSERT_TRUE(agent) << "the car finds its own agent";
    EXPECT_FLOAT_EQ(agent->speed(), BossCarScript::Speed);

    const fs::Object& body = car->object();
    // Its frame sees where the last frame's drive left it: it stops in the first frame that finds
    // it within 3 units.
    float last = fs::Distance(body.position(), Stop), beforeLast = last;
    double stoppedAt = -1;
    for (int i = 0; i < 40 * 20 && stoppedAt < 0; ++i) {
        game.Frames(1);
        if (agent->speed() == 0) {
            stoppedAt = game.engine().time().time();
            EXPECT_LE(last, BossCarScript::StopRadius);
            EXPECT_GT(beforeLast, BossCarScript::StopRadius) << "not a frame later";
        }
        beforeLast = last;
        last = fs::Distance(body.position(), Stop);
    }
    ASSERT_GT(stoppedAt, 0) << "the car never stopped";
    game.Seconds(1);
    EXPECT_LT(body.position().x, Stop.x - 0.2f) << "it halts short of the point itself";
    EXPECT_LE(fs::Distance(body.position(), Stop), BossCarScript::StopRadius);
    // The client gets out 2 s after the stop, not before.
    while (!client->activeSelf() && game.engine().time().time() - stoppedAt < 5) game.Frames(1);
    EXPECT_TRUE(client->activeSelf());
    EXPECT_NEAR(game.engine().time().time() - stoppedAt, 2.0, 0.03);
}

}  // namespace
