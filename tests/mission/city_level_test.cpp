// The destroyed city's levels in scene 6: the undead walk the navigation mesh for the living and
// for the player's block, die only by the head, take what they reach; the fuel barrels' blast, the
// family in the broken-down car, the boss's three head shots; what a win pays and opens.

#include <gtest/gtest.h>

#include "campaign/levels_handler.h"
#include "campaign/region_catalogue.h"
#include "characters/character_generic_handler.h"
#include "characters/mission4.h"
#include "characters/tough_target.h"
#include "characters/undead.h"
#include "mission/do_not_kill_cafcs.h"
#include "mission/general.h"
#include "mission/player_controller.h"
#include "mission/raycasting.h"
#include "platform/anim/animation.h"
#include "platform/core/engine.h"
#include "platform/core/time.h"
#include "platform/store/preference_store.h"
#include "state/keys.h"
#include "state/scenes.h"
#include "tests/mission/mission_run.h"

namespace {

using test::MissionRun;

constexpr LevelChoice City(int n) { return {region::DestroyedCity, n}; }

Undead& UndeadOf(CharacterGenericHandler& c) {
    Undead* u = c.object().Get<Undead>();
    EXPECT_NE(u, nullptr) << c.object().name() << " is not one of the undead";
    return *u;
}

TEST(CityLevel, Debug) {
    MissionRun run(City(1));
    run.SkipIntro();
    CharacterGenericHandler& z = run.target(1);
    const fs::Vec3 a = z.object().position();
    run.GameSeconds(3);
    const fs::Vec3 b = z.object().position();
    auto* anim = z.object().Get<fs::Animation>();
    std::printf("moved %f %f %f -> %f %f %f shamble %d w %f idle %f\n", a.x, a.y, a.z, b.x, b.y, b.z, anim->IsPlaying("shamble"),
                anim->Weight("shamble"), anim->Weight("idle"));
}

}  // namespace
