// The way back from a mission: the result panels' next, replay, restart and main-menu buttons lead
// where they should, through the loaders, and the menu opens on the mission list after next.

#include <gtest/gtest.h>

#include "campaign/region_selection.h"
#include "frontend/main_menu.h"
#include "mission/general.h"
#include "platform/core/engine.h"
#include "platform/store/preference_store.h"
#include "state/keys.h"
#include "state/scenes.h"
#include "tests/frontend/front_end.h"

namespace {

using test::FrontEnd;

/// Mission 1 played past its intro on a store with the gift claimed and some energy.
void PlayMissionOne(FrontEnd& f, int energy = 5) {
    f.prefs().Set(keys::init, 1);
    f.prefs().Set(keys::currentmission, 1);
    f.prefs().Set(keys::nextmission, 1);
    f.prefs().Set(keys::energy, energy);
    f.Open(scenes::Mission);
    ASSERT_TRUE(f.Until([&] { return f.Shown("PlayerControles"); }));
}

TEST(Flow, NextOpensTheMenuOnTheMissionListWithTheNextMissionOpen) {
    FrontEnd f;
    PlayMissionOne(f);
    General::complete = true;
    ASSERT_TRUE(f.Until([&] { return f.Shown("completePanel"); }));
    f.Press("nextButton");
    ASSERT_TRUE(f.Until([&] { return f.scene() == scenes::MainMenu; }, 5));
    f.Frames(2);
    EXPECT_TRUE(f.Shown("levelsPanel"));
    EXPECT_FALSE(f.Shown("mainObject"));
    EXPECT_FALSE(General::nextBool);
    EXPECT_EQ(RegionSelection::selectedMission, 2);
    EXPECT_FALSE(f.Shown("lock2"));
    EXPECT_TRUE(f.CanPress("StartMissionButton"));
    EXPECT_EQ(f.prefs().Get(keys::energy), 10);
}

TEST(Flow, TheMainMenuButtonGoesThroughTheBetweenScenesLoaderFromAFrozenPanel) {
    FrontEnd f;
    PlayMissionOne(f);
    f.Press("PauseFunction");
    f.Seconds(0.3);
    ASSERT_EQ(f.engine().time().timeScale(), 0) << "the pause panel froze the game";
    f.Press("pauseMainMenuButton");
    ASSERT_TRUE(f.Until([&] { return f.scene() == scenes::LoadingBetweenScenes; }, 5));
    ASSERT_TRUE(f.Until([&] { return f.scene() == scenes::MainMenu; }, 400));
    f.Frames(1);
    EXPECT_TRUE(f.Shown("mainObject")) << "the menu itself, not the list";
    EXPECT_FALSE(f.Shown("levelsPanel"));
}

TEST(Flow, ReplayCostsAnEnergyPointAndRestartDoesNot) {
    struct Case {
        bool won;
        const char* button;
        int energy, energyAfter;
        bool reloads;
    };
    const Case cases[] = {
        {true, "replayButton", 5, 4, true},
        {true, "replayButton", 0, 0, false},
        {false, "restartButton", 5, 5, true},
    };
    for (const Case& c : cases) {
        FrontEnd f;
        SCOPED_TRACE(std::string(c.button) + " with " + std::to_string(c.energy));
        PlayMissionOne(f, c.energy);
        (c.won ? General::complete : General::fail) = true;
        ASSERT_TRUE(f.Until([&] { return f.Shown(c.won ? "completePanel" : "failedUi"); }));
        const General* before = General::Instence.get();
        f.Press(c.button);
        f.Frames(2);
        EXPECT_EQ(f.prefs().Get(keys::energy), c.energyAfter);
        EXPECT_EQ(f.scene(), scenes::Mission);
        EXPECT_EQ(General::Instence.get() != before, c.reloads);
        if (c.reloads) {
            EXPECT_FALSE(f.Shown("PlayerControles")) << "the mission starts again with its intro";
        }
    }
}

// The developer's level shortcut reloads the menu at once with the mission to play written; the
// menu's own start then puts back the next mission, as it does on every start.
TEST(Flow, TheTemporaryLevelShortcutReopensTheMenu) {
    FrontEnd f;
    f.prefs().Set(keys::init, 1);
    f.prefs().Set(keys::nextmission, 4);
    TemporaryLevelScript* shortcut = nullptr;
    f.game().Open(73, [&shortcut](fs::Scene& s) { shortcut = &s.Create("levels").Add<TemporaryLevelScript>(); });
    f.Frames(1);
    f.prefs().Set(keys::energy, 0);
    shortcut->Level(12);
    EXPECT_EQ(f.prefs().Get(keys::currentmission), 12);
    EXPECT_EQ(MainMenu::leveltoload, scenes::Loading);
    f.Frames(1);
    EXPECT_EQ(f.scene(), scenes::MainMenu) << "at once, not in the background";
    EXPECT_EQ(f.prefs().Get(keys::currentmission), 4);
    EXPECT_EQ(f.prefs().Get(keys::energy), 10);
}

}  // namespace
