// The bomb set piece: a worker walks to the crate and stops there. In missions 4 and 11 he runs off
// to the "wtf" point 5 s later; in any other mission the bomb goes off 5 s after he stopped, unless
// he is dead by then.

#include <gtest/gtest.h>

#include "characters/ai_way_points.h"
#include "characters/bezier_mover.h"
#include "characters/character_generic_handler.h"
#include "characters/mission4.h"
#include "mission/general.h"
#include "mission/player_controller.h"
#include "platform/store/preference_store.h"
#include "state/cross_scene.h"
#include "state/keys.h"
#include "tests/support/test_game.h"

namespace {

constexpr fs::Vec3 Crate{10, 0, 0};
constexpr fs::Vec3 Escape{20, 0, 0};

/// A worker who walks from the origin to the crate (10 units along +X), on to the escape point
/// and back round; the set piece at the crate; the completion script of the mission.
struct Yard {
    test::TestGame game;
    CharacterGenericHandler* worker = nullptr;
    BezierMover* mover = nullptr;
    fs::Ref<fs::Object> crate;
    int explosions = 0;

    explicit Yard(int mission) {
        ResetCrossSceneState();
        game.prefs().Set(keys::currentmission, mission);
        game.Open(3, [&, mission](fs::Scene& s) {
            auto& path = s.Create("path").Add<AIWayPoints>();
            path.waypoints = {{0, 0, 0}, Crate, Escape, {15, 0, 6}};
            fs::Object& man = s.Create("worker");
            mover = &man.Add<BezierMover>();  // first, as the scene builds him: he moves, then he measures
            mover->waypointscontainer = path;
            worker = &man.Add<CharacterGenericHandler>();
            worker->releventState = "walking";
            worker->destination = Crate;
            worker->thisRagdoll = [](fs::Scene& scene) -> fs::Object& { return scene.Create("workerRagdoll"); };
            fs::Object& c = s.Create("crate");
            c.SetPosition(Crate);
            crate = c;
            fs::Object& set = s.Create("Mission4");
            set.SetPosition(Crate);
            auto& bomb = set.Add<Mission4>();
            bomb.character = *worker;
            bomb.crate = c;
            bomb.explosion = [this](fs::Scene& scene) -> fs::Object& {
                ++explosions;
                return scene.Create("explosion");
            };
            s.Create("wtf").SetTag("wtf");
            s.FindByName("wtf")->SetPosition(Escape);
            s.Create("missionScripts").Add<MissionCompletionScript>().missionChar[static_cast<size_t>(mission)] = {*worker};
        });
    }
    double now() { return game.engine().time().time(); }
    /// Runs frames until the worker has stopped at the crate; returns the game time it happened.
    double UntilStopped() {
        for (int i = 0; i < 2000 && mover->enabled(); ++i) game.Frames(1);
        EXPECT_FALSE(mover->enabled()) << "the worker never stopped";
        return now();
    }
};

TEST(Mission4, AWorkerKilledDuringTheWaitPreventsTheExplosion) {
    Yard y(10);
    const double stopped = y.UntilStopped();
    EXPECT_LE(fs::Distance(y.worker->object().position(), Crate), 1.0f);
    y.game.Seconds(3);
    y.worker->dead = true;
    y.game.Seconds(4);
    EXPECT_GT(y.now() - stopped, Mission4::WorkSeconds);
    EXPECT_FALSE(General::fail);
    EXPECT_FALSE(Mission4::explode);
    EXPECT_TRUE(y.crate) << "the crate stays";
    EXPECT_EQ(y.explosions, 0);
    EXPECT_TRUE(General::complete) << "the mission is won instead";
}

TEST(Mission4, TheBombFailsTheMissionBeforeItKillsTheWorker) {
    Yard y(10);
    const double stopped = y.UntilStopped();
    while (!General::fail && y.now() - stopped < 10) y.game.Frames(1);
    ASSERT_TRUE(General::fail);
    EXPECT_NEAR(y.now() - stopped, Mission4::WorkSeconds, 0.03);
    EXPECT_TRUE(Mission4::explode);
    EXPECT_TRUE(y.worker->dead);
    EXPECT_FALSE(y.worker->deathProcessed()) << "he dies at his next frame, after the failure";
    EXPECT_FALSE(y.crate) << "the crate is blown up";
    EXPECT_EQ(y.explosions, 1);
    y.game.Frames(1);
    EXPECT_TRUE(y.worker->deathProcessed());
    // A target is dead now, so the completion script reports too: the failure was first.
    EXPECT_TRUE(General::complete);
}

TEST(Mission4, InMissionsFourAndElevenTheWorkerRunsOffToTheEscapePoint) {
    for (int mission : {4, 11}) {
        Yard y(mission);
        const double stopped = y.UntilStopped();
        y.game.Frames(1);
        EXPECT_EQ(y.worker->releventState, "work") << mission;
        EXPECT_FLOAT_EQ(y.mover->speed, 0) << mission;
        // Working: five seconds at the crate.
        while (!Mission4::chutiyap && y.now() - stopped < 10) {
            EXPECT_FALSE(y.mover->enabled()) << mission;
            y.game.Frames(1);
        }
        EXPECT_NEAR(y.now() - stopped, Mission4::WorkSeconds, 0.03) << mission;
        EXPECT_FALSE(Mission4::explode) << mission << ": no bomb in these missions";
        // Then he runs, and the mission fails once he is within 1 unit of "wtf".
        float before = 1e9f;
        while (!General::fail && y.now() - stopped < 30) {
            before = fs::Distance(y.worker->object().position(), Escape);
            y.game.Frames(1);
        }
        ASSERT_TRUE(General::fail) << mission;
        EXPECT_EQ(y.worker->releventState, "running") << mission;
        EXPECT_FLOAT_EQ(y.mover->speed, 2) << mission;
        EXPECT_LE(fs::Distance(y.worker->object().position(), Escape), 1.0f) << mission;
        EXPECT_GT(before, 1.0f) << mission << ": not a frame too early";
        EXPECT_EQ(y.explosions, 0) << mission;
    }
}

}  // namespace
