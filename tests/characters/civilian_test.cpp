// Passers-by and hostages: they leave at their destination, flee on the alarm, and a shot one
// fails the mission once, with the game's message.

#include <gtest/gtest.h>

#include <optional>

#include "characters/ai_way_points.h"
#include "characters/bezier_mover.h"
#include "content/humanoid.h"
#include "mission/do_not_kill_cafcs.h"
#include "mission/general.h"
#include "mission/player_controller.h"
#include "mission/raycasting.h"
#include "platform/anim/animation.h"
#include "platform/ui/widgets.h"
#include "state/cross_scene.h"
#include "tests/support/test_game.h"

namespace {

/// A street with one civilian walking from the origin along +X (and back), a mission controller
/// with its fail-reason line, and nothing else.
struct Street {
    test::TestGame game;
    DoNotKillCafcs* civ = nullptr;
    BezierMover* mover = nullptr;
    fs::Text* reason = nullptr;
    fs::Ref<fs::Object> man;
    int bodies = 0;  // ragdolls spawned

    Street(const std::string& state, std::optional<fs::Vec3> destination, bool moving = true) {
        ResetCrossSceneState();
        game.Open(3, [&, state, destination, moving](fs::Scene& s) {
            General& g = s.Create("gameController").Add<General>();
            reason = &s.Create("failReason").Add<fs::Text>();
            reason->SetText("The Mission Was Lost");
            g.failReason = *reason;
            auto& path = s.Create("path").Add<AIWayPoints>();
            path.waypoints = {{0, 0, 0}, {40, 0, 0}};
            fs::Object& o = content::BuildHumanoid(s, {.name = "passerby", .pedestrian = true});
            mover = &o.Add<BezierMover>();
            mover->waypointscontainer = path;
            mover->SetEnabled(moving);
            civ = &o.Add<DoNotKillCafcs>();
            civ->currentState = state;
            civ->destination = destination;
            civ->ralaventRagdoll = [this](fs::Scene& scene) -> fs::Object& {
                ++bodies;
                return scene.Create("passerbyRagdoll");
            };
            man = o;
        });
    }
    float DistanceTo(fs::Vec3 p) const { return fs::Distance(man->position(), p); }
};

TEST(Civilian, LeavesTheFrameItComesWithinThreeUnitsOfItsDestination) {
    const fs::Vec3 dest{20, 0, 0};
    for (bool alarm : {false, true}) {
        Street st("walking", dest);
        Player_Controller::chaosNow = alarm;  // running at 2 units a second does not carry him past it
        Raycasting::numberOfTargets = 1;
        int frames = 0;
        while (st.man->activeInHierarchy() && frames < 2000) {
            EXPECT_GT(st.DistanceTo(dest), 3) << "still there within 3 units, alarm " << alarm;
            st.game.Frames(1);
            ++frames;
        }
        ASSERT_FALSE(st.man->activeInHierarchy()) << "never left, alarm " << alarm;
        EXPECT_LE(st.DistanceTo(dest), 3);
        EXPECT_GT(st.DistanceTo(dest), 3 - 2 * 0.025f - 1e-3f) << "he left at once, not a step later";
        // Gone is not dead: no failure, no kill counted, no body.
        EXPECT_FALSE(General::fail);
        EXPECT_EQ(Raycasting::numberOfTargets, 1);
        EXPECT_EQ(st.bodies, 0);
        EXPECT_EQ(st.civ->currentState, alarm ? "running" : "walking");
    }
}

TEST(Civilian, WithoutADestinationNeverLeaves) {
    Street st("walking", std::nullopt);
    st.game.Seconds(30);
    Player_Controller::chaosNow = true;
    st.game.Seconds(30);  // running his loop back and forth through the origin
    EXPECT_TRUE(st.man->activeInHierarchy());
    EXPECT_GT(st.mover->time, 1.0f);
}

TEST(Civilian, AHostageKneelsUntilTheAlarmAndRunsFromTheFrameItIsSeen) {
    Street st("hostage", fs::Vec3{30, 0, 0}, /*moving=*/false);
    st.game.Seconds(3);
    fs::Animation* anim = st.man->Get<fs::Animation>();
    EXPECT_FALSE(st.mover->enabled());
    EXPECT_NEAR(st.DistanceTo({0, 0, 0}), 0, 1e-4) << "a kneeling hostage stays where he is";
    EXPECT_GT(anim->Weight("kneel"), 0.99f);

    Player_Controller::chaosNow = true;
    st.game.Frames(1);
    // In the alarm's frame: up and off, with the speed he had.
    EXPECT_EQ(st.civ->currentState, "running");
    EXPECT_TRUE(st.mover->enabled());
    EXPECT_FLOAT_EQ(st.mover->speed, 1);
    st.game.Frames(1);
    EXPECT_FLOAT_EQ(st.mover->speed, 2);
    EXPECT_TRUE(anim->IsPlaying("run"));
    st.game.Seconds(1);
    EXPECT_NEAR(st.DistanceTo({0, 0, 0}), 2, 0.15) << "two units a second";
}

TEST(Civilian, AShotCivilianFailsTheMissionOnceAtHisNextFrame) {
    Street st("walking", fs::Vec3{30, 0, 0});
    st.game.Seconds(1);
    st.civ->dead = true;  // what hit detection does on a "pedestrian" hit
    EXPECT_FALSE(General::fail) << "nothing happens before his own frame";
    st.game.Frames(1);
    EXPECT_TRUE(General::fail);
    EXPECT_EQ(st.reason->text(), "OH! You Killed an INNOCENT");
    EXPECT_EQ(st.bodies, 1);
    EXPECT_FALSE(st.man) << "his object is destroyed";
    General::fail = false;
    st.game.Seconds(2);
    EXPECT_FALSE(General::fail) << "the failure is set once";
    EXPECT_EQ(st.bodies, 1);
}

}  // namespace
