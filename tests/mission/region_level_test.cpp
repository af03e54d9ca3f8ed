// A region level played in scene 6 by the mission systems: what a win pays and opens, where next,
// skip and replay lead, the level's own rules in place of the chapter's, and the train yard's set
// pieces (the one shot, the boss's three bullets, a barrel's blast, the helicopter, a damaged file).

#include <gtest/gtest.h>


#include "campaign/levels_handler.h"
#include "campaign/region_catalogue.h"
#include "characters/bezier_mover.h"
#include "characters/character_generic_handler.h"
#include "characters/mission4.h"
#include "characters/helicopter_take_off.h"
#include "characters/tough_target.h"
#include "mission/do_not_kill_cafcs.h"
#include "mission/general.h"
#include "mission/player_controller.h"
#include "platform/ui/widgets.h"
#include "platform/core/engine.h"
#include "platform/core/time.h"
#include "platform/store/preference_store.h"
#include "scenes/scene_registry.h"
#include "state/keys.h"
#include "state/scenes.h"
#include "tests/mission/mission_run.h"
#include "tests/support/test_game.h"

namespace {

using test::MissionRun;

constexpr LevelChoice Yard(int n) { return {region::TrainYard, n}; }

/// Every target of the level dies at once, as if shot.
void KillEveryTarget(MissionRun& run) {
    auto* done = run.app().engine().scenes().FindObjectOfType<MissionCompletionScript>();
    ASSERT_NE(done, nullptr);
    const size_t count = done->missionChar.at(static_cast<size_t>(*done->regionLevel)).size();
    for (size_t k = 1; k <= count; ++k) run.target(static_cast<int>(k)).dead = true;
}

/// A region's lock entry for its level `n`.
fs::OwnedKey<int> Lock(int region, int n) {
    return region == region::Ship ? keys::ship(n) : region == region::DestroyedCity ? keys::zombie(n) : keys::trainyard(n);
}

TEST(RegionLevel, AWinPaysItsLabelsOpensTheNextLevelOfItsRegionAndNextReturnsToIt) {
    struct Case {
        LevelChoice level;
        int cash, gold;
        int opens;         // the lock entry written, 0 for none
        int nextOnScreen;  // the level the region's screen shows after NEXT
        int levels;        // how many levels the region has
    };
    const Case cases[] = {
        {Yard(1), 1000, 100, 2, 2, 15},
        {Yard(9), 2600, 300, 10, 10, 15},
        {Yard(15), 3800, 450, 0, 15, 15},
        {{region::Ship, 1}, 1350, 4, 2, 2, 10},
        {{region::Ship, 6}, 1850, 4, 7, 7, 10},
        {{region::Ship, 10}, 3000, 7, 0, 10, 10},
        {{region::DestroyedCity, 1}, 3500, 3, 2, 2, 9},
        {{region::DestroyedCity, 8}, 5200, 5, 9, 9, 9},
        {{region::DestroyedCity, 9}, 4800, 5, 0, 9, 9},
    };
    const int regions[] = {region::TrainYard, region::Ship, region::DestroyedCity};
    for (const Case& c : cases) {
        const int r = c.level.region, level = c.level.number;
        SCOPED_TRACE("region " + std::to_string(r) + " level " + std::to_string(level));
        MissionRun run(c.level, [](fs::PreferenceStore& p) {
            p.Set(keys::currentmission, 5);
            p.Set(keys::nextmission, 5);
        });
        run.SkipIntro();
        EXPECT_EQ(run.general().LevelTag(), Lock(r, level).name);
        KillEveryTarget(run);
        ASSERT_TRUE(run.Until([&] { return run.Shown("completePanel"); }));
        EXPECT_EQ(run.prefs().Get(keys::cash), c.cash);
        EXPECT_EQ(run.prefs().Get(keys::gold), c.gold);
        EXPECT_EQ(run.prefs().Get(keys::xp), 15);
        EXPECT_EQ(run.Text("basicCash"), std::to_string(c.cash));
        for (int n = 2; n <= c.levels + 1; ++n)
            EXPECT_EQ(run.prefs().Get(Lock(r, n)), n == c.opens ? 1 : 0) << Lock(r, n).name;
        // The other regions' locks are their own, and chapter 1's progress is left alone.
        for (int other : regions) {
            if (other == r) continue;
            EXPECT_EQ(run.prefs().Get(Lock(other, level + 1)), 0) << Lock(other, level + 1).name;
        }
        EXPECT_EQ(run.prefs().Get(keys::nextmission), 5);
        EXPECT_EQ(run.prefs().Get(keys::mission(6)), 0);
        run.Press("NextFunction");
        run.Frames(2);
        EXPECT_EQ(run.app().engine().scenes().activeNumber(), scenes::RegionLevels);
        EXPECT_EQ(LevelsHandler::levelNumber, c.nextOnScreen);
    }
}

TEST(RegionLevel, AReplayCostsTheLevelsEnergyAndASkipOpensTheNextLevel) {
    for (int energy : {2, 1}) {
        MissionRun run(Yard(3), [&](fs::PreferenceStore& p) { p.Set(keys::energy, energy); });
        run.SkipIntro();
        KillEveryTarget(run);
        ASSERT_TRUE(run.Until([&] { return run.Shown("completePanel"); }));
        run.general().StartNextMission();
        run.Frames(2);
        EXPECT_EQ(run.prefs().Get(keys::energy), energy == 2 ? 0 : 1);
        EXPECT_EQ(run.app().engine().scenes().activeNumber(), scenes::RegionLevel);
    }
    MissionRun run(Yard(6));
    run.SkipIntro();
    run.general().NextFunctionSkip();
    run.Frames(2);
    EXPECT_EQ(run.prefs().Get(keys::trainyard(7)), 1);
    EXPECT_EQ(run.prefs().Get(keys::cash), 0) << "a skip pays nothing";
    EXPECT_EQ(LevelsHandler::levelNumber, 7);
    EXPECT_EQ(run.app().engine().scenes().activeNumber(), scenes::RegionLevels);
}

// A region's ground is the same for each of its levels: its navigation mesh is baked once a run
// and taken again by every later level, replay or not.
TEST(RegionLevel, EveryLevelOfARegionTakesTheNavigationMeshBakedForTheFirst) {
    test::TestGame game;
    RegisterGameScenes(game.engine().scenes());
    std::vector<std::string> bakes;
    for (int level : {3, 8, 3}) {
        game.prefs().Set(keys::selectedregion, region::TrainYard);
        game.prefs().Set(keys::levelnumber, level);
        game.engine().scenes().LoadFirst(scenes::RegionLevel);
        ASSERT_TRUE(game.scene().FindByName("RegionWorld")) << "level " << level;
    }
    for (const std::string& line : game.console().AllLines())
        if (line.find("navigation: ") == 0 && line.find(" polygons in ") != std::string::npos) bakes.push_back(line);
    ASSERT_EQ(bakes.size(), 3u);
    for (size_t k = 1; k < bakes.size(); ++k) {
        EXPECT_NE(bakes[k].find(", as baked before"), std::string::npos) << bakes[k];
        EXPECT_EQ(bakes[k].substr(0, bakes[k].find(" tiles")), bakes[0].substr(0, bakes[0].find(" tiles")));
    }
}

TEST(RegionLevel, TheLevelsOwnRulesApplyWhateverChapterOneMissionIsCurrent) {
    // Mission 21 raises the alarm every frame and mission 4 sends its worker running; the train
    // yard's level 10 has neither, whatever "currentmission" says.
    for (int mission : {21, 4, 30}) {
        SCOPED_TRACE("mission " + std::to_string(mission));
        MissionRun run(Yard(10), [&](fs::PreferenceStore& p) { p.Set(keys::currentmission, mission); });
        run.SkipIntro();
        run.GameSeconds(4);
        EXPECT_FALSE(Player_Controller::chaosNow);
        EXPECT_FALSE(General::fail);
        EXPECT_EQ(run.target(1).releventState, "walking");
    }
}

TEST(RegionLevel, LevelFourIsLostByAMissAndItsOneShotIsTheFirst) {
    MissionRun run(Yard(4));
    run.SkipIntro();
    run.Run("slider zoomer 12\nwait 0.5\naim sky\npress Shoot\nwait 1");
    EXPECT_TRUE(General::fail);
    EXPECT_FALSE(run.target(1).dead);
    ASSERT_TRUE(run.Until([&] { return run.Shown("failedUi"); }));
    // A level without the rule lets a miss go.
    MissionRun other(Yard(1));
    other.SkipIntro();
    other.Run("slider zoomer 12\nwait 0.5\naim sky\npress Shoot\nwait 1");
    EXPECT_FALSE(General::fail);
}

/// What the bullet camera does to the player's view when it flies and hits.
void BulletHit(MissionRun& run, CharacterGenericHandler& boss) {
    fs::Object* view = run.app().engine().scenes().FindByName("MainCamera");
    ASSERT_NE(view, nullptr);
    view->Hide();
    run.general().PlayerControles->Hide();
    run.app().engine().time().SetTimeScale(0.5f);
    boss.health -= ToughTarget::HitDamage;
    run.Frames(2);
    view->Show();
    run.Frames(2);
}

TEST(RegionLevel, TheBossTakesThreeBulletsAndRunsOnAfterTheFirstTwo) {
    MissionRun run(Yard(15));
    run.SkipIntro();
    CharacterGenericHandler& boss = run.target(1);
    for (int hit = 1; hit <= 2; ++hit) {
        SCOPED_TRACE("hit " + std::to_string(hit));
        BulletHit(run, boss);
        EXPECT_FALSE(boss.dead);
        EXPECT_EQ(boss.releventState, "running");
        EXPECT_FLOAT_EQ(run.app().engine().time().timeScale(), 1) << "the chase goes on at full speed";
        EXPECT_TRUE(run.Shown("PlayerControles"));
        EXPECT_FALSE(General::complete);
    }
    BulletHit(run, boss);
    EXPECT_TRUE(boss.dead);
    ASSERT_TRUE(run.Until([&] { return run.Shown("completePanel"); }));
}

TEST(RegionLevel, ABarrelsBlastKillsWhatStandsNearItAnInnocentToo) {
    // Level 13: the barrel on the wagon takes its guard with it, and the level is won.
    {
        MissionRun run(Yard(13));
        run.SkipIntro();
        CharacterGenericHandler& guard = run.target(2);
        run.target(1).dead = true;
        ASSERT_TRUE(run.Until([&] { return guard.deathProcessed(); }, 20));
        ASSERT_TRUE(run.Until([&] { return General::complete; }, 20));
        EXPECT_FALSE(General::fail);
    }
    // Level 7: a passer-by beside the truck when it goes up is an innocent killed.
    MissionRun run(Yard(7));
    run.SkipIntro();
    fs::Object& truck = run.target(1).object();
    fs::Object* waiting = run.app().engine().scenes().FindByName("passengerWaiting1");  // one who stands still
    ASSERT_NE(waiting, nullptr);
    waiting->SetPosition(truck.position() + fs::Vec3(3, 0, 0));
    run.target(1).dead = true;
    ASSERT_TRUE(run.Until([&] { return General::fail; }, 20));
    ASSERT_TRUE(run.Until([&] { return run.Shown("failedUi"); }));
    EXPECT_EQ(run.Text("failReason"), DoNotKillCafcs::InnocentMessage);
}

TEST(RegionLevel, TheHelicopterLiftsOffWithItsPassengerAboardAndTheLevelIsLost) {
    MissionRun run(Yard(12));
    run.SkipIntro();
    HelicopterTakeOff* heli = run.app().engine().scenes().FindObjectOfType<HelicopterTakeOff>();
    ASSERT_NE(heli, nullptr);
    CharacterGenericHandler& soldier = run.target(1);
    // He stops where he is put, at the door.
    soldier.releventState = "idle";
    if (BezierMover* m = soldier.thisMover.get()) m->SetEnabled(false);
    soldier.object().SetPosition(heli->door);
    run.Frames(2);
    EXPECT_TRUE(heli->aboard());
    EXPECT_FALSE(soldier.object().activeInHierarchy()) << "inside, out of reach";
    run.GameSeconds(HelicopterTakeOff::SpinUpSeconds + 0.1);
    EXPECT_TRUE(heli->flying());
    EXPECT_FALSE(General::fail);
    ASSERT_TRUE(run.Until([&] { return General::fail; }, 600));
    EXPECT_GT(heli->object().position().y, 10);
}

TEST(RegionLevel, ADamagedSetUpOrWorldRefusesTheLevelWithAWayBackToTheRegion) {
    const std::pair<const char*, const char*> cases[] = {
        {"regions/trainyard/level05.json", "not readable as JSON (cut short or damaged); the level cannot be played"},
        {"regions/trainyard/world.json", "not readable as JSON (cut short or damaged); the region is not built"}};
    for (const auto& [damaged, fault] : cases) {
        SCOPED_TRACE(damaged);
        test::AssetCopy assets;
        assets.Write(damaged, "{\"region\": \"trainyard\", \"level\": 5, \"charac");
        Options o;
        o.headless = true;
        test::TempDir data;
        o.dataDir = data.path();
        o.assetDir = assets.path();
        o.scene = scenes::RegionLevel;
        o.level = Yard(5);
        App app(o);
        ASSERT_TRUE(app.ok());
        app.Step(2);
        fs::Object* title = app.engine().scenes().FindByName("missionRefusedTitle");
        ASSERT_NE(title, nullptr);
        EXPECT_NE(title->Get<fs::Text>()->text().find("TRAIN YARD LEVEL 5"), std::string::npos);
        bool named = false;
        for (const std::string& line : app.console().History())
            named |= line.find(damaged) != std::string::npos && line.find(fault) != std::string::npos;
        EXPECT_TRUE(named) << "a console line names the file and says what is lost";
        app.engine().scenes().FindByName("missionRefusedBackButton")->Get<fs::Button>()->Click();
        app.Step(2);
        EXPECT_EQ(app.engine().scenes().activeNumber(), scenes::RegionLevels);
    }
}

}  // namespace
