// The mission's rule tables and one character's arrival rule, on a small scene of its own.

#include <gtest/gtest.h>

#include "characters/ai_way_points.h"
#include "characters/bezier_mover.h"
#include "characters/character_generic_handler.h"
#include "mission/general.h"
#include "mission/player_controller.h"
#include "mission/raycasting.h"
#include "platform/store/preference_store.h"
#include "state/cross_scene.h"
#include "state/keys.h"
#include "tests/support/test_game.h"

namespace {

TEST(MissionRules, ZoomReadoutCountsTheMagnificationFromTheSlider) {
    const std::pair<float, const char*> cases[] = {
        {5, "10 X"},  {30, "0 X"},  {17.5f, "5 X"}, {20, "4 X"},
        {6.25f, "10 X"},  // 9.5 rounds away from zero
        {28.75f, "1 X"},  // 0.5 likewise
        {29.9f, "0 X"},   // -0.0 never shows a sign
    };
    for (const auto& [slider, shown] : cases) EXPECT_EQ(General::ZoomReadout(slider), shown) << slider;
}

TEST(MissionRules, ZoomGaugeFillsByTheSlidersRanges) {
    const std::pair<float, float> cases[] = {
        {30, 0.0f}, {29, 0.1f},  {27, 0.1f}, {26, 0.2f}, {25, 0.2f}, {24, 0.3f}, {22, 0.3f}, {21, 0.4f},
        {20, 0.4f}, {19, 0.5f},  {17, 0.5f}, {16, 0.6f}, {15, 0.6f}, {14, 0.7f}, {12, 0.7f}, {11, 0.8f},
        {10, 0.8f}, {9, 0.8f},   {6, 0.8f},  {5, 1.0f},  {4, 0.8f},
        // Between the rows and outside them the gauge keeps what it shows.
        {29.5f, -1}, {26.5f, -1}, {3, -1},   {31, -1},
    };
    for (const auto& [slider, fill] : cases) EXPECT_FLOAT_EQ(Player_Controller::GaugeFill(slider), fill) << slider;
}

TEST(MissionRules, LivingTargetsAtTheStartOfEachMission) {
    const std::pair<int, int> cases[] = {
        {1, 1},  {2, 1},  {3, 3},  {4, 1},  {6, 3},  {7, 2},  {12, 2}, {13, 3}, {14, 2},
        {22, 2}, {25, 2}, {27, 2}, {28, 3}, {29, 3}, {30, 5}, {0, 1},  {31, 1}, {-4, 1},
    };
    for (const auto& [mission, targets] : cases) EXPECT_EQ(Raycasting::TargetsFor(mission), targets) << mission;
}

// --- one character and its mission's arrival rule ------------------------------------------------

struct Character {
    test::TestGame game;
    CharacterGenericHandler* man = nullptr;
    BezierMover* mover = nullptr;

    /// A man on a long straight path, `away` units short of his destination.
    Character(int mission, int cls, std::string type, float away, bool withDestination = true) {
        ResetCrossSceneState();
        game.prefs().Set(keys::currentmission, mission);
        game.Open(3, [&](fs::Scene& s) {
            fs::Object& path = s.Create("path");
            auto& points = path.Add<AIWayPoints>();
            points.waypoints = {{0, 0, 0}, {100, 0, 0}, {100, 0, 1}, {0, 0, 1}};
            fs::Object& o = s.Create("man");
            mover = &o.Add<BezierMover>();
            mover->waypointscontainer = &points;
            mover->speed = 1;
            man = &o.Add<CharacterGenericHandler>();
            man->characterClass = cls;
            man->soldierType = std::move(type);
            man->releventState = "idle";  // the idle state leaves the mover as it is
            if (withDestination) man->destination = fs::Vec3(away, 0, 0);
        });
    }
};

TEST(MissionRules, ArrivalRulesByMission) {
    struct Case {
        int mission, cls;
        const char* type;
        float away;
        bool fails, walksOn;
        const char* state;
        bool alarm;
    };
    const Case cases[] = {
        {1, 1, "", 0.8f, true, false, "idle", false},
        {1, 1, "", 1.3f, false, true, "idle", false},
        {3, 2, "", 0.8f, false, false, "shoot", false},
        {6, 1, "", 2.8f, true, false, "idle", false},  // the wider radius
        {6, 1, "", 3.3f, false, true, "idle", false},
        {12, 1, "", 0.1f, false, true, "idle", false},  // no rule
        {14, 2, "", 1.8f, true, false, "idle", false},
        {15, 1, "", 1.8f, true, false, "idle", false},
        {19, 1, "", 0.8f, true, false, "idle", false},
        {19, 2, "", 0.8f, false, false, "shoot", false},
        {21, 1, "", 50, false, true, "running", true},  // the alarm every frame, so he runs
        {23, 2, "runner", 0.8f, false, false, "shoot", false},
        {23, 2, "stopper", 0.8f, false, true, "idle", false},
        {24, 1, "", 1.8f, true, true, "idle", false},  // fails and keeps walking
        {25, 1, "", 0.8f, true, false, "running", true},
        {28, 1, "", 2.8f, true, true, "idle", false},
        {28, 1, "", 3.3f, false, true, "idle", false},
        {30, 1, "", 0.8f, true, false, "running", true},
        {30, 2, "stopper", 0.8f, false, false, "shoot", true},
        {31, 1, "", 0.1f, false, true, "idle", false},
    };
    for (const Case& c : cases) {
        Character w(c.mission, c.cls, c.type, c.away);
        w.game.Frames(1);
        SCOPED_TRACE("mission " + std::to_string(c.mission) + ", class " + std::to_string(c.cls) + " " + c.type +
                     ", " + std::to_string(c.away) + " units away");
        EXPECT_EQ(General::fail, c.fails);
        EXPECT_EQ(w.mover->enabled(), c.walksOn);
        EXPECT_EQ(w.man->releventState, c.state);
        EXPECT_EQ(Player_Controller::chaosNow, c.alarm);
    }
    // The table the behaviour follows agrees on the radii.
    EXPECT_EQ(CharacterGenericHandler::RuleFor(6, 1, "").radius, 3);
    EXPECT_EQ(CharacterGenericHandler::RuleFor(26, 1, "").radius, 2);
    EXPECT_EQ(CharacterGenericHandler::RuleFor(17, 2, "").radius, 0);
}

TEST(MissionRules, AManWithoutADestinationNeverFailsAndShootsAtTheAlarm) {
    Character w(1, 2, "runner", 0, false);
    w.game.Frames(5);
    EXPECT_FALSE(General::fail);
    EXPECT_EQ(w.man->distance(), 0);
    Player_Controller::chaosNow = true;
    w.game.Frames(2);
    EXPECT_EQ(w.man->releventState, "shoot");  // a runner with nowhere to run shoots
    EXPECT_FALSE(w.mover->enabled());
}

TEST(MissionRules, ADeathLowersTheLivingTargetsOnce) {
    Character w(7, 2, "", 50);
    w.game.Frames(1);
    Raycasting::numberOfTargets = 2;
    w.man->health = 0;  // exactly zero kills, a frame before the death is processed
    w.game.Frames(1);
    EXPECT_TRUE(w.man->dead);
    EXPECT_FALSE(w.man->deathProcessed());
    EXPECT_EQ(Raycasting::numberOfTargets, 2);
    w.game.Frames(1);
    EXPECT_TRUE(w.man->deathProcessed());
    EXPECT_FALSE(w.man->object().activeSelf());
    EXPECT_EQ(Raycasting::numberOfTargets, 1);
    w.man->dead = true;  // a second shot at the body
    w.game.Frames(3);
    EXPECT_EQ(Raycasting::numberOfTargets, 1);
}

TEST(MissionRules, AShooterFacesHisMarkOnlyByTurningAndStaysUpright) {
    // A soldier faces his `lookingDirection`, a civilian class the player's eye; both far above
    // them on the rooftop. Facing it by pitching too would tip them over.
    const fs::Vec3 rooftop{30, 40, 30};
    for (int cls : {2, 1}) {
        Character w(12, cls, "", 50);
        fs::Object& eye = w.game.scene().Create("eye");
        eye.SetTag("MainCamera");
        eye.SetPosition(rooftop);
        w.man->lookingDirection = rooftop;
        w.man->releventState = "shoot";
        w.game.Frames(2);
        const fs::Object& body = w.man->object();
        SCOPED_TRACE("class " + std::to_string(cls));
        EXPECT_NEAR(body.up().y, 1, 1e-4f);
        EXPECT_NEAR(body.forward().y, 0, 1e-4f);
        const fs::Vec3 flat = glm::normalize(fs::Vec3(rooftop.x - body.position().x, 0, rooftop.z - body.position().z));
        EXPECT_GT(glm::dot(body.forward(), flat), 0.999f) << "turned to face it";
    }
}

}  // namespace
