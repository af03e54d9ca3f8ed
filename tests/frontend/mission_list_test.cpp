// The chapter-1 mission list in the menu's levels panel: what it selects at start, padlocks and
// open markers, tints, the one scroll, the start rules and the way into the mission through the
// loading screen.

#include <gtest/gtest.h>

#include <string>

#include "campaign/chapter1_catalogue.h"
#include "campaign/region_selection.h"
#include "frontend/main_menu.h"
#include "platform/store/preference_store.h"
#include "platform/ui/widgets.h"
#include "state/keys.h"
#include "state/scenes.h"
#include "tests/frontend/front_end.h"

namespace {

using test::FrontEnd;

/// The menu on a store that has claimed its gift, with the mission list opened.
RegionSelection& OpenList(FrontEnd& f) {
    f.prefs().Set(keys::init, 1);
    f.Open(scenes::MainMenu);
    f.Frames(1);
    f.Press("PlayFunction");
    f.Frames(1);
    EXPECT_TRUE(f.Shown("levelsPanel"));
    EXPECT_FALSE(f.Shown("mainObject"));
    return *RegionSelection::instance;
}

TEST(MissionList, StartsOnTheNextMissionAndWritesTheMissionToPlayOnlyForMissionOne) {
    for (int next : {1, 7}) {
        FrontEnd f;
        f.prefs().Set(keys::init, 1);
        f.prefs().Set(keys::nextmission, next);
        f.Open(scenes::MainMenu);
        f.Frames(1);
        f.prefs().Set(keys::currentmission, 3);  // as an earlier screen might have left it
        f.Press("PlayFunction");
        f.Frames(1);
        EXPECT_EQ(RegionSelection::selectedMission, next);
        EXPECT_EQ(f.prefs().Get(keys::currentmission), next == 1 ? 1 : 3);
        EXPECT_TRUE(f.Shown("currentLevel" + std::to_string(next)));
        EXPECT_FALSE(f.Shown("currentLevel0"));
        EXPECT_EQ(f.Text("missionName"), Chapter1Catalogue(next)->title);
    }
}

TEST(MissionList, PadlocksOpenMarkersTintsAndTheStartButtonFollowTheStoreEveryFrame) {
    FrontEnd f;
    f.prefs().Set(keys::mission(2), 1);
    RegionSelection& list = OpenList(f);
    EXPECT_FALSE(f.Shown("lock2"));
    EXPECT_TRUE(f.Shown("open2"));
    EXPECT_TRUE(f.Shown("lock8"));
    EXPECT_FALSE(f.Shown("open8"));

    // A mission won elsewhere opens its padlock on the next frame.
    f.prefs().Set(keys::mission(8), 1);
    f.Frames(1);
    EXPECT_FALSE(f.Shown("lock8"));
    EXPECT_TRUE(f.Shown("open8"));

    // A locked mission can be looked at, not started.
    f.Press("Mission09");
    EXPECT_EQ(RegionSelection::selectedMission, 9);
    EXPECT_EQ(f.prefs().Get(keys::currentmission), 9);
    f.Frames(1);
    EXPECT_EQ(f.Text("missionName"), "SUSPICION");
    EXPECT_EQ(f.Text("missionDetails"), "A Rouge Agent Is Doing Something Weird Near The RoadBlocks, Eliminate Him...");
    EXPECT_EQ(f.Text("weaponRequired"), "Tier 2 Weapon Required");
    EXPECT_EQ(f.Text("energyRequired"), "1");
    EXPECT_TRUE(f.Shown("lock9"));
    EXPECT_FALSE(f.CanPress("StartMissionButton"));
    EXPECT_FALSE(f.CanPress("mission9")) << "its own button is off too";
    for (int n = 1; n <= 30; ++n) {
        const fs::Color32 want = n == 9 ? RegionSelection::SelectedTint : RegionSelection::UnselectedTint;
        EXPECT_EQ(list.mission[static_cast<size_t>(n)]->color, want) << n;
    }
    f.Press("mission8");
    f.Frames(1);
    EXPECT_TRUE(f.CanPress("StartMissionButton"));
    f.Press("mission1");
    f.Frames(1);
    EXPECT_TRUE(f.CanPress("StartMissionButton"));
    EXPECT_EQ(RegionSelection::shownDetails, Chapter1Catalogue(1)->description) << "what the intro will type";
    EXPECT_EQ(RegionSelection::shownObjective, Chapter1Catalogue(1)->objective);

    f.Press("listBackButton");
    EXPECT_TRUE(f.Shown("mainObject"));
    EXPECT_FALSE(f.Shown("levelsPanel"));
}

TEST(MissionList, EveryPadlockFollowsItsLockEntryUpToTheListsEnds) {
    // Missions 2 and 30 are the ends of the refresh; mission 1 stays selected, so only the
    // refresh, not the selection's own padlock, can open or close them.
    struct Case {
        int mission;
        int atStart;  // the lock entry when the list opens
        int later;    // the lock entry written while it shows
    };
    const Case cases[] = {{2, 0, 1}, {2, 1, 0}, {30, 0, 1}, {30, 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE("mission " + std::to_string(c.mission) + " from " + std::to_string(c.atStart));
        FrontEnd f;
        f.prefs().Set(keys::nextmission, 1);
        f.prefs().Set(keys::mission(c.mission), c.atStart);
        OpenList(f);
        ASSERT_EQ(RegionSelection::selectedMission, 1);
        const std::string n = std::to_string(c.mission);
        for (const int open : {c.atStart, c.later}) {
            f.prefs().Set(keys::mission(c.mission), open);
            f.Frames(1);
            EXPECT_EQ(f.Shown("lock" + n), open != 1) << "entry " << open;
            EXPECT_EQ(f.Shown("open" + n), open == 1) << "entry " << open;
        }
    }
}

TEST(MissionList, ScrollsToTheSelectedMissionOnTheFirstRefreshOnly) {
    FrontEnd f;
    f.prefs().Set(keys::nextmission, 25);
    RegionSelection& list = OpenList(f);
    EXPECT_FLOAT_EQ(list.chutiyapa->value(), 0.861f);
    f.Press("mission3");
    f.Frames(2);
    EXPECT_FLOAT_EQ(list.chutiyapa->value(), 0.861f) << "a later selection leaves the list where it is";
    // Leaving the list and coming back is not a new start of the screen.
    f.Press("listBackButton");
    f.Press("PlayFunction");
    f.Frames(2);
    EXPECT_FLOAT_EQ(list.chutiyapa->value(), 0.861f);
}

TEST(MissionList, StartRules) {
    struct Case {
        const char* what;
        int energy;
        int mission;  // selected
        bool open;    // its lock entry holds 1
        bool panel;
        int energyAfter;
        bool loads;
    };
    const Case cases[] = {
        {"no energy", 0, 1, true, true, 0, false},
        {"one point", 1, 1, true, false, 0, true},
        {"open mission", 6, 4, true, false, 5, true},
        {"locked mission", 6, 4, false, false, 6, false},
        {"no mission", 6, 0, true, false, 6, false},
        {"no energy and locked", 0, 4, false, true, 0, false},
    };
    for (const Case& c : cases) {
        FrontEnd f;
        SCOPED_TRACE(c.what);
        if (c.open) f.prefs().Set(keys::mission(4), 1);
        RegionSelection& list = OpenList(f);
        f.prefs().Set(keys::energy, c.energy);
        if (c.mission >= 1) {
            f.Press(c.mission == 1 ? "Mission01" : "Mission04");
        } else {
            RegionSelection::selectedMission = c.mission;  // no button selects it
        }
        f.Frames(1);
        list.StartMissionButton();  // as the button would, whether it shows as enabled or not
        f.Frames(1);
        EXPECT_EQ(f.Shown("noEnergyPanel"), c.panel);
        EXPECT_EQ(f.prefs().Get(keys::energy), c.energyAfter);
        EXPECT_EQ(f.Shown("loadingPanel"), c.loads);
        EXPECT_EQ(f.engine().scenes().loading(), c.loads);
        if (c.panel) {
            f.Press("EnergyBack");
            EXPECT_FALSE(f.Shown("noEnergyPanel"));
        }
        if (c.loads) {
            EXPECT_EQ(MainMenu::leveltoload, scenes::Mission);
            ASSERT_TRUE(f.Until([&] { return f.scene() == scenes::Loading; }, 20));
            ASSERT_TRUE(f.Until([&] { return f.scene() == scenes::Mission; }, 400)) << "the loading screen opens the mission";
            EXPECT_EQ(f.prefs().Get(keys::currentmission), c.mission);
        }
    }
}

}  // namespace
