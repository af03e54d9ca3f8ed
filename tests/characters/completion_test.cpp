// Completion scripts: `Chapter1CompletionHandler` completes on the first of its six targets to die,
// whichever it is; `MissionCompletionScript` waits for every target of the mission being played.

#include <gtest/gtest.h>

#include <array>

#include "characters/character_generic_handler.h"
#include "characters/mission4.h"
#include "mission/general.h"
#include "platform/store/preference_store.h"
#include "state/cross_scene.h"
#include "state/keys.h"
#include "tests/support/test_game.h"

namespace {

/// Six standing targets and both completion scripts, the mission script holding the first three as
/// mission 3's targets.
struct Targets {
    test::TestGame game;
    std::array<CharacterGenericHandler*, 6> men{};

    Targets() {
        ResetCrossSceneState();
        game.prefs().Set(keys::currentmission, 3);
        game.Open(3, [&](fs::Scene& s) {
            for (size_t i = 0; i < men.size(); ++i) men[i] = &s.Create("level" + std::to_string(i + 1)).Add<CharacterGenericHandler>();
            auto& chapter = s.Create("chapter").Add<Chapter1CompletionHandler>();
            for (size_t i = 0; i < men.size(); ++i) chapter.levelTarget[i] = men[i];
        });
        game.Frames(2);
    }
};

TEST(Chapter1CompletionHandler, CompletesOnTheFirstOfItsSixTargetsToDie) {
    for (size_t k = 0; k < 6; ++k) {
        Targets t;
        EXPECT_FALSE(General::complete) << "nobody is dead yet";
        t.men[k]->dead = true;
        t.game.Frames(1);
        EXPECT_TRUE(General::complete) << "level" << k + 1 << "Target";
        EXPECT_FALSE(General::damageOff) << "it leaves enemy fire alone";
    }
}

TEST(MissionCompletionScript, CompletesOnlyOnceEveryTargetOfTheMissionIsDead) {
    test::TestGame game;
    ResetCrossSceneState();
    std::array<CharacterGenericHandler*, 3> men{};
    game.prefs().Set(keys::currentmission, 3);
    game.Open(3, [&](fs::Scene& s) {
        auto& script = s.Create("missionScripts").Add<MissionCompletionScript>();
        for (size_t i = 0; i < men.size(); ++i) {
            men[i] = &s.Create("gunman" + std::to_string(i + 1)).Add<CharacterGenericHandler>();
            script.missionChar[3].push_back(men[i]);
        }
    });
    game.Frames(2);
    men[0]->dead = men[2]->dead = true;
    game.Seconds(1);
    EXPECT_FALSE(General::complete) << "two of three";
    men[1]->dead = true;
    game.Frames(1);
    EXPECT_TRUE(General::complete);
    EXPECT_TRUE(General::damageOff);
}

}  // namespace
