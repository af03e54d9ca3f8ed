// The path follower: a closed smooth path through the waypoints, walked at its speed.

#include <gtest/gtest.h>

#include "characters/ai_way_points.h"
#include "characters/bezier_mover.h"
#include "tests/support/test_game.h"

namespace {

struct Walker {
    test::TestGame game;
    BezierMover* mover = nullptr;
    AIWayPoints* points = nullptr;

    explicit Walker(bool reverse = false, float speed = 1) {
        game.Open(3, [&](fs::Scene& s) {
            fs::Object& path = s.Create("path");
            points = &path.Add<AIWayPoints>();
            points->waypoints = {{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}};
            points->check = reverse;
            fs::Object& man = s.Create("man");
            mover = &man.Add<BezierMover>();
            mover->waypointscontainer = points;
            mover->speed = speed;
        });
        game.Frames(1);  // Start (the list is reversed if asked), first step
        mover->object().SetPosition(mover->PointAt(0));
        mover->time = 0;
    }
};

TEST(BezierMover, ThePathPassesThroughEveryWaypointAndWraps) {
    Walker w;
    const auto& pts = w.points->waypoints;
    for (int k = 0; k < 8; ++k) {
        const fs::Vec3 p = w.mover->PointAt(static_cast<float>(k));
        EXPECT_NEAR(glm::distance(p, pts[static_cast<size_t>(k % 4)]), 0, 1e-4) << k;
    }
    // Between waypoints the curve bulges outwards smoothly rather than cutting the corner.
    const fs::Vec3 mid = w.mover->PointAt(0.5f);
    EXPECT_NEAR(mid.x, 5, 1e-3);
    EXPECT_LT(mid.z, 0);
}

TEST(BezierMover, WalksAtItsSpeedAlongTheCurve) {
    struct Case {
        float speed;
        int frames;
    };
    for (const Case c : {Case{1, 40}, Case{2, 40}, Case{1, 400}}) {
        Walker w(false, c.speed);
        float walked = 0;
        fs::Vec3 last = w.mover->object().position();
        for (int i = 0; i < c.frames; ++i) {
            w.game.Frames(1);
            walked += glm::distance(w.mover->object().position(), last);
            last = w.mover->object().position();
        }
        const float expected = c.speed * c.frames / 40.0f;
        EXPECT_NEAR(walked, expected, expected * 0.02f) << "speed " << c.speed << ", " << c.frames << " frames";
    }
    Walker lap(false, 2);
    lap.game.Seconds(30);  // 60 units: more than one lap of the 40-odd unit loop
    EXPECT_GT(lap.mover->time, 4.0f);
}

TEST(BezierMover, FacesAlongThePathAndStandsStillAtSpeedZero) {
    Walker w;
    w.game.Frames(10);
    EXPECT_GT(w.mover->object().forward().x, 0.7f);  // heading from the first waypoint to the second
    // At speed 0 the search creeps by half its last interval a frame: a hair, not a walk.
    Walker still(false, 0);
    still.game.Frames(20);
    EXPECT_NEAR(glm::distance(still.mover->object().position(), fs::Vec3(0)), 0, 0.05);
}

TEST(BezierMover, AReversedListIsWalkedTheOtherWay) {
    Walker w(true);
    w.game.Frames(10);
    // Reversed, the list runs (0,10) -> (10,10) -> (10,0) -> (0,0): the walk starts along +X at z = 10.
    EXPECT_EQ(w.points->waypoints.front(), fs::Vec3(0, 0, 10));
    EXPECT_GT(w.mover->object().forward().x, 0.7f);
}

}  // namespace
