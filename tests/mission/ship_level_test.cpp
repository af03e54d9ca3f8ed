// The ship's levels in scene 6: what a win pays and opens, the container that falls when its sling
// is shot where the wires meet (on whoever stands beneath it, and only them), the red barrels'
// blast on the deck, and the helicopter that waits for both its gunners.

#include <gtest/gtest.h>


#include "campaign/levels_handler.h"
#include "campaign/region_catalogue.h"
#include "characters/bezier_mover.h"
#include "characters/character_generic_handler.h"
#include "characters/helicopter_take_off.h"
#include "characters/mission4.h"
#include "mission/container_drop.h"
#include "mission/general.h"
#include "platform/console/console.h"
#include "platform/core/engine.h"
#include "platform/store/preference_store.h"
#include "state/keys.h"
#include "state/scenes.h"
#include "tests/mission/mission_run.h"

namespace {

using test::MissionRun;

constexpr LevelChoice Ship(int n) { return {region::Ship, n}; }
constexpr float Deck = 9;  // the deck's height, from the level designer's sheet

fs::Object* Named(MissionRun& run, const std::string& name) {
    return run.app().engine().scenes().active().FindByNameIncludingHidden(name);
}

TEST(ShipLevel, TheSlingShotWhereItsWiresMeetDropsTheContainerOnTheMenBeneathIt) {
    struct Case {
        const char* what;
        float step;      // how far the second soldier has stepped out from under it, along the deck
        bool bothDie;
    };
    for (const Case& c : {Case{"both under it", 0, true}, Case{"one stepped out", 5, false}}) {
        SCOPED_TRACE(c.what);
        MissionRun run(Ship(7));
        run.SkipIntro();
        CharacterGenericHandler& hook = run.target(1);
        CharacterGenericHandler &under = run.target(2), &other = run.target(3);
        other.object().SetPosition(other.object().position() + fs::Vec3(0, 0, c.step));
        // The world's own hanging container gives way to the level's.
        ASSERT_NE(Named(run, "craneLoad"), nullptr);
        EXPECT_FALSE(Named(run, "craneLoad")->activeInHierarchy());
        // The player's own shot, at the hook.
        run.Run("slider zoomer 20\nwait 0.6\naim craneHook body\npress Shoot\nwait 0.4");
        ASSERT_TRUE(hook.dead) << "the hook takes the shot";
        ASSERT_TRUE(run.Until([&] { return under.deathProcessed(); }, 200));
        auto* drop = run.app().engine().scenes().FindObjectOfType<ContainerDrop>();
        ASSERT_NE(drop, nullptr);
        ASSERT_TRUE(run.Until([&] { return drop->landed(); }, 400));
        EXPECT_NEAR(drop->object().position().y, Deck + 1.3f, 0.3f) << "down on the deck";
        EXPECT_EQ(other.dead, c.bothDie);
        EXPECT_EQ(drop->killed(), c.bothDie ? 2 : 1);
        // The wire and the hook stay on the jib.
        fs::Object* wire = Named(run, "cutWire");
        ASSERT_NE(wire, nullptr);
        EXPECT_GT(wire->position().y, 20);
        if (c.bothDie) {
            EXPECT_TRUE(run.Until([&] { return General::complete; }, 200));
        }
        EXPECT_FALSE(General::fail);
    }
}

TEST(ShipLevel, AShotIntoTheHangingContainerItselfDropsNothing) {
    MissionRun run(Ship(7));
    run.SkipIntro();
    run.Run("slider zoomer 20\nwait 0.6\naim slungContainer\npress Shoot\nwait 1.5");
    EXPECT_FALSE(run.target(1).dead);
    EXPECT_FALSE(run.target(2).dead);
    EXPECT_EQ(run.app().engine().scenes().FindObjectOfType<ContainerDrop>(), nullptr);
}

TEST(ShipLevel, ABarrelOnTheDeckKillsTheGuardsNearItAndOnlyThem) {
    MissionRun run(Ship(3));
    run.SkipIntro();
    // The first barrel, in front of the cabin, with its two guards; the others walk by the crane.
    run.target(1).dead = true;
    ASSERT_TRUE(run.Until([&] { return run.target(2).deathProcessed() && run.target(3).deathProcessed(); }, 40));
    run.Frames(10);
    EXPECT_FALSE(run.target(4).dead) << "the second barrel is out of reach";
    EXPECT_FALSE(run.target(5).dead);
    EXPECT_FALSE(run.target(6).dead);
    EXPECT_FALSE(General::complete);
    // Once the other two stand by the second barrel, it takes them too.
    ASSERT_TRUE(run.Until([&] { return run.target(5).releventState == "idle" && run.target(6).releventState == "idle"; }, 2000));
    run.target(4).dead = true;
    ASSERT_TRUE(run.Until([&] { return General::complete; }, 200));
    EXPECT_FALSE(General::fail);
}

/// Puts `man` at the helicopter's door, standing.
void AtTheDoor(MissionRun& run, CharacterGenericHandler& man, const HelicopterTakeOff& heli) {
    man.releventState = "idle";
    if (BezierMover* m = man.thisMover.get()) m->SetEnabled(false);
    man.object().SetPosition(heli.door);
    run.Frames(2);
}

TEST(ShipLevel, TheHelicopterWaitsForBothGunnersOrLeavesWithTheOneLeftAlive) {
    for (bool secondShot : {false, true}) {
        SCOPED_TRACE(secondShot ? "the second gunner shot" : "both board");
        MissionRun run(Ship(8));
        run.SkipIntro();
        HelicopterTakeOff* heli = run.app().engine().scenes().FindObjectOfType<HelicopterTakeOff>();
        ASSERT_NE(heli, nullptr);
        EXPECT_FALSE(Named(run, "parkedHelicopter")->activeInHierarchy()) << "the level's own helicopter stands in its place";
        AtTheDoor(run, run.target(1), *heli);
        EXPECT_TRUE(heli->aboard());
        run.GameSeconds(HelicopterTakeOff::SpinUpSeconds + 0.5);
        EXPECT_FALSE(heli->flying()) << "it waits for the second gunner";
        if (secondShot)
            run.target(2).dead = true;
        else
            AtTheDoor(run, run.target(2), *heli);
        run.GameSeconds(HelicopterTakeOff::SpinUpSeconds + 0.2);
        EXPECT_TRUE(heli->flying());
        ASSERT_TRUE(run.Until([&] { return General::fail; }, 600));
    }
}

TEST(ShipLevel, ALevelReplacingAPieceTheWorldLacksSaysSoAndPlaysOn) {
    test::AssetCopy assets;
    ASSERT_TRUE(assets.Replace("regions/ship/level07.json", "\"craneLoad\"\n ]", "\"craneLoad\", \"noSuchPiece\"\n ]"));
    Options o;
    o.headless = true;
    test::TempDir data;
    o.dataDir = data.path();
    o.assetDir = assets.path();
    o.scene = scenes::RegionLevel;
    o.level = Ship(7);
    App app(o);
    ASSERT_TRUE(app.ok());
    app.Step(2);
    bool named = false;
    for (const std::string& line : app.console().History())
        named |= line.find("level07.json") != std::string::npos && line.find("\"noSuchPiece\"") != std::string::npos;
    EXPECT_TRUE(named) << "a console line names the file and the piece";
    EXPECT_NE(app.engine().scenes().active().FindByName("craneHook"), nullptr) << "the level is played";
}

}  // namespace
