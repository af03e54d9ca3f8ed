// The destroyed city's levels in scene 6: the undead walk the navigation mesh for the living and
// for the player's block, die only by the head, take whom they reach; the fuel barrels' blast, the
// family in the broken-down car, the boss's three head shots; what a win pays and opens.

#include <gtest/gtest.h>

#include <string>

#include "campaign/levels_handler.h"
#include "campaign/region_catalogue.h"
#include "characters/character_generic_handler.h"
#include "characters/mission4.h"
#include "characters/tough_target.h"
#include "characters/undead.h"
#include "mission/action_bullet.h"
#include "mission/do_not_kill_cafcs.h"
#include "mission/general.h"
#include "platform/core/engine.h"
#include "platform/core/time.h"
#include "platform/nav/navigation.h"
#include "platform/store/preference_store.h"
#include "state/keys.h"
#include "state/scenes.h"
#include "tests/mission/mission_run.h"

namespace {

using test::MissionRun;

constexpr LevelChoice City(int n) { return {region::DestroyedCity, n}; }

// Searches hidden objects too. A function that returns a reference cannot use ASSERT_NE, which
// needs a void function, so callers must pass a name the level really holds.
fs::Object& Named(MissionRun& run, const std::string& name) {
    fs::Object* o = run.app().engine().scenes().FindByNameIncludingHidden(name);
    EXPECT_NE(o, nullptr) << name;
    return *o;
}

// The named object must carry an Undead component; a barrel or a living person does not qualify.
Undead& UndeadNamed(MissionRun& run, const std::string& name) { return *Named(run, name).Get<Undead>(); }

/// Aims at `who`'s `part`, fires, and keeps the aim on him through the trigger's delay, as a
/// player holds it.
void Fire(MissionRun& run, const std::string& who, const std::string& part) {
    const std::string aim = "aim " + who + " " + part;
    run.Run(aim + "\npress Shoot");
    // The shot leaves only after the trigger's delay, and the target walks on meanwhile, so the
    // aim is renewed after each of up to twelve frames, 0.3 s at 25 ms a frame. Aiming once and
    // then waiting could let the head slip out of the cross-hair.
    for (int i = 0; i < 12; ++i) {
        run.Frames(1);
        // The bullet camera has taken the view: the shot is on its way.
        if (!run.app().engine().scenes().FindByName("MainCamera")) return;
        run.Run(aim);
    }
}

/// Puts one of the undead where it is wanted, on the mesh.
void Put(MissionRun& run, const std::string& name, fs::Vec3 at) {
    fs::NavMeshAgent* agent = Named(run, name).Get<fs::NavMeshAgent>();
    ASSERT_NE(agent, nullptr);
    // Moves the agent itself, so its walk goes on from the new place. A refused point ends Put
    // here but not the test that called it, because a fatal assertion returns only from its own
    // function.
    ASSERT_TRUE(agent->Warp(at));
}

TEST(CityLevel, AHeadShotKillsOneOfTheUndeadAndABodyShotOnlyThrowsItBack) {
    MissionRun run(City(1));
    run.SkipIntro();
    run.Run("slider zoomer 8\nwait 0.5");
    // The same zombie through two components: z tells of its walk and its stagger, h of its life.
    Undead& z = UndeadNamed(run, "zombie1");
    CharacterGenericHandler& h = run.target(1);
    Fire(run, "zombie1", "body");
    EXPECT_FALSE(h.dead);
    EXPECT_EQ(z.staggers(), 1);
    EXPECT_TRUE(z.staggering());
    EXPECT_FALSE(Player_ControllerState::chaosNow) << "a hit is no alarm";
    // Taken while it still staggers. The wait below outlasts the stagger by 1.5 s, so a distance
    // above 0.3 shows that it walks again.
    const fs::Vec3 held = z.object().position();
    run.GameSeconds(Undead::StaggerSeconds + 1.5);
    EXPECT_FALSE(z.staggering());
    EXPECT_GT(fs::Distance(z.object().position(), held), 0.3f) << "it comes on again";
    Fire(run, "zombie1", "head");
    EXPECT_TRUE(h.dead);
    // The dead flag comes before the bookkeeping, so the count of targets is read only once the
    // death has been processed: one kill leaves two.
    ASSERT_TRUE(run.Until([&] { return h.deathProcessed(); }, 10));
    EXPECT_EQ(RaycastingState::numberOfTargets, 2);
}

// In the ordinary missions a body shot at the last target flies the bullet camera as well; here it
// must not, since it does not kill.
TEST(CityLevel, TheLastOnesBulletCameraFliesOnlyForItsHead) {
    MissionRun run(City(2));
    run.SkipIntro();
    run.Run("slider zoomer 8\nwait 0.5");
    CharacterGenericHandler& z = run.target(1);
    auto flying = [&] { return run.app().engine().scenes().FindObjectOfType<Action_Bullet>() != nullptr; };
    Fire(run, "zombie", "body");
    EXPECT_FALSE(flying());
    EXPECT_FALSE(z.dead);
    EXPECT_EQ(UndeadNamed(run, "zombie").staggers(), 1);
    // The fire button is locked for a while after a shot, so the next press has to wait.
    run.GameSeconds(2.5);
    Fire(run, "zombie", "head");
    EXPECT_TRUE(run.Until(flying, 200));
    // The limit is wide because the slowed flight spends many frames on little game time.
    ASSERT_TRUE(run.Until([&] { return z.dead; }, 4000));
    ASSERT_TRUE(run.Until([&] { return run.Shown("completePanel"); }));
    EXPECT_TRUE(run.general().bonus) << "a head shot";
}

TEST(CityLevel, AFuelBarrelsBlastKillsEveryZombieInItsReachAndNoneBeyond) {
    MissionRun run(City(5));
    run.SkipIntro();
    CharacterGenericHandler& barrel = run.target(1);
    const fs::Vec3 at = barrel.object().position();
    // One straggler is sent back up the road, out of the blast; another stands just inside it.
    Put(run, "herd1", at + fs::Vec3(0, 0, 14));
    // At 8.5 this one must die while the one at 14 must live, which pins the edge of the blast
    // between the two distances.
    Put(run, "herd2", at + fs::Vec3(0, 0, 8.5f));
    // Setting the flag stands for a hit on the barrel; the blast follows when the death is
    // processed, hence the wait below and the few frames after it.
    barrel.dead = true;
    ASSERT_TRUE(run.Until([&] { return barrel.deathProcessed(); }, 10));
    run.Frames(3);
    // Target 1 is the barrel, so the herd is counted from 2 to 11. One comparison checks both
    // sides: herd1 must be alive and the other nine dead.
    for (int k = 2; k <= 11; ++k) {
        CharacterGenericHandler& z = run.target(k);
        EXPECT_EQ(z.dead, z.object().name() != "herd1") << z.object().name();
    }
    EXPECT_FALSE(General::complete) << "the straggler still walks";
}

TEST(CityLevel, APersonReachedByTheUndeadDiesAndTheLevelIsLost) {
    struct Case {
        int level;
        const char* zombie;
        const char* person;
        const char* message;
    };
    // Two levels lose a person caught on foot and one loses the child of the family, which has a
    // message of its own.
    const Case cases[] = {
        {2, "zombie", "man", Undead::CaughtMessage},
        {4, "zombieEast", "citizen", Undead::CaughtMessage},
        {7, "zombie1", "child", Undead::FamilyMessage},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        MissionRun run(City(c.level));
        run.SkipIntro();
        fs::Object& person = Named(run, c.person);
        // About 1.97 away (the root of 1.8² + 0.8²), so the zombie is upon its victim well inside
        // the 200 frames allowed.
        Put(run, c.zombie, person.position() + fs::Vec3(1.8f, 0, 0.8f));
        ASSERT_TRUE(run.Until([&] { return General::fail; }, 200));
        ASSERT_TRUE(run.Until([&] { return run.Shown("failedUi"); }));
        EXPECT_EQ(run.Text("failReason"), c.message);
        // A lost level opens nothing: losing level 2 leaves the entry of level 3 at 0.
        EXPECT_EQ(run.prefs().Get(keys::zombie(c.level + 1)), 0);
    }
}

TEST(CityLevel, TheUndeadAtThePlayersDoorHurtHimLikeEnemyFireUntilTheyAreDead) {
    MissionRun run(City(1));
    run.SkipIntro();
    Undead& z = UndeadNamed(run, "zombie1");
    // Starts it about 1.1 from its vantage point, so that half a second is enough to arrive.
    Put(run, "zombie1", z.vantage + fs::Vec3(0.5f, 0, 1));
    run.GameSeconds(0.5);
    EXPECT_TRUE(z.atVantage());
    // Arriving does no harm by itself; the damage comes later, within the next seven seconds.
    EXPECT_FLOAT_EQ(run.general().health, 100);
    run.GameSeconds(7);
    const float hurt = run.general().health;
    EXPECT_LT(hurt, 100);
    // The reason is written while the player is still alive: the level has not failed even at the
    // end of this test.
    EXPECT_EQ(run.Text("failReason"), Undead::OverrunMessage);
    run.target(1).dead = true;
    run.GameSeconds(5);
    EXPECT_FLOAT_EQ(run.general().health, hurt) << "nobody at the door, no more harm";
    EXPECT_FALSE(General::fail);
}

TEST(CityLevel, TheBossTakesThreeHeadShotsAndABodyShotHurtsHimNot) {
    MissionRun run(City(9));
    run.SkipIntro();
    run.Run("slider zoomer 8\nwait 0.5");
    CharacterGenericHandler& boss = run.target(1);
    const float full = boss.health;
    // Ties the boss's health to the damage of one hit, so the steps below come out even: full, two
    // thirds, one third, nothing.
    EXPECT_FLOAT_EQ(full, 3 * ToughTarget::HitDamage);
    Fire(run, "zombieBoss", "body");
    EXPECT_FLOAT_EQ(boss.health, full);
    EXPECT_EQ(UndeadNamed(run, "zombieBoss").staggers(), 1);
    auto flying = [&] { return run.app().engine().scenes().FindObjectOfType<Action_Bullet>() != nullptr; };
    for (int shot = 1; shot <= 3; ++shot) {
        SCOPED_TRACE("head shot " + std::to_string(shot));
        // A head shot may fly the bullet camera, so the flight must be over and the controls back
        // before the next one is aimed.
        ASSERT_TRUE(run.Until([&] { return !flying() && run.Shown("PlayerControles"); }, 4000));
        run.GameSeconds(2.5);
        Fire(run, "zombieBoss", "head");
        // After shot 2, for example, the health must be down to one HitDamage.
        ASSERT_TRUE(run.Until([&] { return boss.health <= full - ToughTarget::HitDamage * static_cast<float>(shot); }, 4000));
        // The wait above ends on the health, not on the dead flag, so either sign counts as death.
        // It must be absent after the first two shots and present after the third.
        EXPECT_EQ(boss.dead || boss.health <= 0, shot == 3);
    }
    ASSERT_TRUE(run.Until([&] { return run.Shown("completePanel"); }));
}

}  // namespace
