// The region level screen (scene 9) and the region cards of the mission list: the level records as
// written, the arrows' ends, the three lock rules and the start padlocks, the rifle each level
// needs, the start rules on both sides of every limit, and the way in and out of the screen.

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "campaign/levels_handler.h"
#include "campaign/region_catalogue.h"
#include "platform/clock/clock.h"
#include "platform/store/preference_store.h"
#include "platform/ui/rich_text.h"
#include "platform/ui/widgets.h"
#include "state/frontend_state.h"
#include "state/keys.h"
#include "state/mission_state.h"
#include "state/scenes.h"
#include "tests/frontend/front_end.h"

namespace {

using test::FrontEnd;

/// The region level screen on `region`, after its first frame; `setup` writes the store first. The
/// energy clock has started just now, so energy stays what the store says.
LevelsHandler& OpenScreen(FrontEnd& f, int region, const std::function<void(fs::PreferenceStore&)>& setup = {}) {
    f.prefs().Set(keys::selectedregion, region);
    f.prefs().Set(keys::firstenergy, 1);
    f.prefs().Set(keys::energyTime, fs::FormatDateTime(f.game().clock().Now()));
    f.prefs().Set(keys::energy, 10);
    if (setup) setup(f.prefs());
    f.Open(scenes::RegionLevels);
    f.Frames(1);
    return *f.Find("LevelsHandler")->Get<LevelsHandler>();
}

fs::OwnedKey<int> YardLock(int n) { return keys::trainyard(n); }

TEST(RegionLevels, AFreshProcessShowsNoLevelUntilOneIsChosenAndStartsNothing) {
    FrontEnd f;
    LevelsHandler& h = OpenScreen(f, region::TrainYard, [](fs::PreferenceStore& p) {
        p.Set(keys::ingamesniper, 4);
        p.Set(keys::xplevel, 5);
        p.Set(keys::energy, 10);
    });
    EXPECT_EQ(LevelsHandler::levelNumber, 0);
    EXPECT_EQ(f.Text("regionTitleText"), "TRAIN YARD");
    EXPECT_TRUE(f.Shown("area69"));
    EXPECT_FALSE(f.Shown("city"));
    for (const char* text : {"numberOfLevels", "missionText", "descriptionText", "mainObjective", "cashReward"})
        EXPECT_EQ(f.Text(text), "") << text;
    // The rifle choice of level 0 is the tier-1 rifle.
    EXPECT_EQ(f.prefs().Get(keys::ingamesniper), 1);
    // Nothing to play yet: the start charges nothing and loads nothing.
    h.NextButton();
    f.Frames(2);
    EXPECT_EQ(f.scene(), scenes::RegionLevels);
    EXPECT_EQ(f.prefs().Get(keys::energy), 10);
    EXPECT_FALSE(f.prefs().Has(keys::levelnumber));
    // An arrow shows the first level.
    f.Press("LevelNextButton");
    EXPECT_EQ(LevelsHandler::levelNumber, 1);
    EXPECT_EQ(f.Text("numberOfLevels"), "1 / 15");
}

TEST(RegionLevels, TheArrowsStopAtTheRegionsEnds) {
    struct Case {
        int region, from;
        const char* arrow;
        int to;
        const char* counter;
    };
    const Case cases[] = {
        {region::TrainYard, 15, "LevelNextButton", 15, "15 / 15"},
        {region::TrainYard, 1, "LevelPreviousButton", 1, ""},  // nothing re-applied: the start showed none
        {region::TrainYard, 14, "LevelNextButton", 15, "15 / 15"},
        {region::Ship, 10, "LevelNextButton", 10, "10 / 10"},
        {region::DestroyedCity, 9, "LevelNextButton", 9, "9 / 9"},
        {region::DestroyedCity, 2, "LevelPreviousButton", 1, "1 / 9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.region) + " " + c.arrow + " from " + std::to_string(c.from));
        FrontEnd f;
        OpenScreen(f, c.region);
        LevelsHandler::levelNumber = c.from;
        f.Press(c.arrow);
        EXPECT_EQ(LevelsHandler::levelNumber, c.to);
        EXPECT_EQ(f.Text("numberOfLevels"), c.counter);
    }
}

TEST(RegionLevels, TheRecordsAreSetExactlyAsWrittenBrokenMarkupAndAll) {
    FrontEnd f;
    OpenScreen(f, region::DestroyedCity);
    f.Press("Level3Func");
    const RegionLevel& spotted = *RegionOf(region::DestroyedCity)->Level(3);
    EXPECT_EQ(f.Text("descriptionText"), spotted.description);
    // The tag that does not close shows as text, and the rest of the line still shows.
    std::string shown;
    for (const fs::TextRun& run : fs::ParseRichText(f.Text("descriptionText"))) shown += run.text;
    EXPECT_NE(shown.find("<color=orange.PROTECT YOURSELF"), std::string::npos) << shown;
    EXPECT_NE(shown.find("!!!"), std::string::npos) << shown;
    // A label is shown as written; the numbers are what the rules use.
    EXPECT_EQ(f.Text("energyRequired"), "2");
    EXPECT_EQ(f.Find("LevelsHandler")->Get<LevelsHandler>()->energyToDeduct, 1);
    // Ship level 3 shows experience "4" but asks for level 2.
    FrontEnd ship;
    LevelsHandler& h = OpenScreen(ship, region::Ship);
    ship.Press("Level3Func");
    EXPECT_EQ(ship.Text("xpRequired"), "4");
    EXPECT_EQ(h.xpLevelRequired, 2);
    // A region's buttons stop at its last level.
    EXPECT_TRUE(ship.Shown("level10"));
    EXPECT_FALSE(ship.Shown("level11"));
}

TEST(RegionLevels, TheRifleEachLevelNeedsIsEquippedWheneverItIsOwned) {
    struct Case {
        int level, gun2, gun3, equipped, after;
    };
    const Case cases[] = {
        {5, 1, 1, 2, 1},    // levels 1 to 5 always take rifle 1
        {1, 0, 0, 9, 1},
        {6, 1, 0, 1, 2},    // 6 to 10 take rifle 2 once it is owned
        {10, 0, 1, 1, 1},   // ... and keep what is carried until then
        {11, 1, 1, 1, 3},   // 11 to 15 take rifle 3
        {12, 1, 0, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        FrontEnd f;
        OpenScreen(f, region::TrainYard, [&](fs::PreferenceStore& p) {
            p.Set(keys::gun(2), c.gun2);
            p.Set(keys::gun(3), c.gun3);
        });
        LevelsHandler::levelNumber = c.level;
        f.prefs().Set(keys::ingamesniper, c.equipped);
        f.Frames(1);
        EXPECT_EQ(f.prefs().Get(keys::ingamesniper), c.after);
    }
}

TEST(RegionLevels, WithOnlyLevelTwelveOpenEveryOtherPadlockButTheFirstShows) {
    FrontEnd f;
    OpenScreen(f, region::TrainYard, [](fs::PreferenceStore& p) { p.Set(YardLock(12), 1); });
    for (int n = 1; n <= 15; ++n) {
        const bool open = n == 1 || n == 12;
        EXPECT_EQ(f.Shown("region1Locked" + std::to_string(n)), !open) << n;
        EXPECT_EQ(f.Shown("region1Unlocked" + std::to_string(n)), open) << n;
    }
    // The current level's markers: open and chosen, or locked with the start button off.
    f.Press("Level12Func");
    f.Frames(1);
    EXPECT_TRUE(f.Shown("region1Selected12"));
    EXPECT_FALSE(f.Shown("region1Unlocked12"));
    EXPECT_FALSE(f.Shown("lockedImage"));
    EXPECT_TRUE(f.CanPress("NextButton"));
    f.Press("Level7Func");
    f.Frames(1);
    EXPECT_TRUE(f.Shown("lockedImage"));
    EXPECT_TRUE(f.Shown("region1Locked7"));
    EXPECT_FALSE(f.Shown("region1Selected12"));
    EXPECT_TRUE(f.Shown("region1Unlocked12"));
    EXPECT_FALSE(f.CanPress("NextButton"));
    // Opening a lock shows on the next frame.
    f.prefs().Set(YardLock(7), 1);
    f.Frames(1);
    EXPECT_FALSE(f.Shown("lockedImage"));
    EXPECT_TRUE(f.CanPress("NextButton"));
}

TEST(RegionLevels, TheStartRulesOnBothSidesOfEachLimit) {
    const std::string notReady(LevelsHandlerMessages::notReady);
    struct Case {
        const char* what;
        int level, xplevel, energy, rifle;  // rifle: what "ingamesniper" holds when START is pressed
        std::string message;                // "" = it starts
    };
    const Case cases[] = {
        {"experience one short", 3, 1, 10, 1, notReady},
        {"experience just enough", 3, 2, 10, 1, ""},
        {"energy one short", 1, 1, 1, 1, notReady},
        {"energy just enough", 1, 1, 2, 1, ""},
        {"both short", 3, 0, 0, 1, notReady},
        {"no tier-2 rifle", 6, 2, 10, 1, std::string(LevelsHandlerMessages::tier[1])},
        {"the tier-2 rifle", 6, 2, 10, 2, ""},
        {"no tier-3 rifle", 15, 2, 10, 2, std::string(LevelsHandlerMessages::tier[2])},
        {"the tier-3 rifle", 15, 2, 10, 3, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FrontEnd f;
        OpenScreen(f, region::TrainYard, [&](fs::PreferenceStore& p) {
            p.Set(keys::xplevel, c.xplevel);
            p.Set(keys::energy, c.energy);
            for (int n = 2; n <= 15; ++n) p.Set(YardLock(n), 1);
        });
        f.Press("Level" + std::to_string(c.level) + "Func");
        f.prefs().Set(keys::ingamesniper, c.rifle);  // the frame's own choice comes after the press
        f.Find("LevelsHandler")->Get<LevelsHandler>()->NextButton();
        if (c.message.empty()) {
            EXPECT_EQ(f.prefs().Get(keys::energy), c.energy - 2);
            EXPECT_EQ(f.prefs().Get(keys::levelnumber), c.level);
            EXPECT_EQ(MainMenuState::leveltoload, scenes::RegionLevel);
            f.Frames(1);
            EXPECT_EQ(f.scene(), scenes::RegionLoading);
        } else {
            EXPECT_TRUE(f.Shown("errorPanel"));
            EXPECT_EQ(f.Text("errorText"), c.message);
            EXPECT_EQ(f.prefs().Get(keys::energy), c.energy) << "nothing is charged";
            f.Press("CloseError");
            EXPECT_FALSE(f.Shown("errorPanel"));
        }
    }
    // A level past the last does nothing at all.
    FrontEnd f;
    LevelsHandler& h = OpenScreen(f, region::TrainYard, [](fs::PreferenceStore& p) { p.Set(keys::xplevel, 9); });
    LevelsHandler::levelNumber = 16;
    h.NextButton();
    EXPECT_FALSE(f.Shown("errorPanel"));
    EXPECT_EQ(f.prefs().Get(keys::energy), 10);
}

TEST(RegionLevels, AShipOrCityLevelChargesOneEnergyWhateverItsLabelsSay) {
    struct Case {
        const char* what;
        int region, level, xplevel;
        bool starts;
    };
    const Case cases[] = {
        {"ship level 3 at experience level 2, its experience label saying 4", region::Ship, 3, 2, true},
        {"ship level 10, the last", region::Ship, 10, 6, true},
        {"destroyed-city level 1 below experience level 6", region::DestroyedCity, 1, 5, false},
        {"destroyed-city level 1 at experience level 6", region::DestroyedCity, 1, 6, true},
        {"destroyed-city level 4, its label saying 3", region::DestroyedCity, 4, 6, true},
        {"destroyed-city level 6 one experience level short", region::DestroyedCity, 6, 6, false},
        {"destroyed-city level 6 at experience level 7", region::DestroyedCity, 6, 7, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FrontEnd f;
        const Region& r = *RegionOf(c.region);
        LevelsHandler& h = OpenScreen(f, c.region, [&](fs::PreferenceStore& p) {
            p.Set(keys::xplevel, c.xplevel);
            p.Set(keys::energy, 5);
            p.Set(fs::OwnedKey<int>{LockKeyName(r, c.level)}, 1);
            p.Set(keys::gun(2), 1);
        });
        f.Press("Level" + std::to_string(c.level) + "Func");
        f.Frames(1);  // the frame's rifle choice: rifle 2 from level 6
        EXPECT_TRUE(f.CanPress("NextButton"));
        h.NextButton();
        if (!c.starts) {
            // Refused with its message; nothing is charged.
            EXPECT_TRUE(f.Shown("errorPanel"));
            EXPECT_EQ(f.prefs().Get(keys::energy), 5);
            f.Frames(1);
            EXPECT_EQ(f.scene(), scenes::RegionLevels);
            continue;
        }
        EXPECT_FALSE(f.Shown("errorPanel"));
        EXPECT_EQ(f.prefs().Get(keys::energy), 4) << "label " << r.Level(c.level)->energyLabel;
        EXPECT_EQ(f.prefs().Get(keys::levelnumber), c.level);
        EXPECT_EQ(MainMenuState::leveltoload, scenes::RegionLevel);
        f.Frames(1);
        EXPECT_EQ(f.scene(), scenes::RegionLoading);
    }
    // A locked ship level cannot be started: its padlock and start button follow the current level.
    FrontEnd f;
    OpenScreen(f, region::Ship, [](fs::PreferenceStore& p) { p.Set(keys::xplevel, 4); });
    f.Press("Level2Func");
    f.Frames(1);
    EXPECT_TRUE(f.Shown("lockedImage"));
    EXPECT_FALSE(f.CanPress("NextButton"));
}

TEST(RegionLevels, ACityLevelStartedBeforeItsTextsShowNeedsAndChargesWhatItsOwnRecordSays) {
    // The city's screen opens without its texts; START on the level kept from the last visit (here
    // level 2, as NEXT after a won level 1 leaves it) still asks experience level 6 and charges one.
    for (auto [xplevel, starts] : {std::pair{1, false}, {5, false}, {6, true}}) {
        SCOPED_TRACE("experience level " + std::to_string(xplevel));
        FrontEnd f;
        LevelsHandler::levelNumber = 2;
        LevelsHandler& h = OpenScreen(f, region::DestroyedCity, [&](fs::PreferenceStore& p) {
            p.Set(keys::xplevel, xplevel);
            p.Set(keys::energy, 5);
            p.Set(keys::zombie(2), 1);
        });
        EXPECT_EQ(f.Text("numberOfLevels"), "");
        ASSERT_TRUE(f.CanPress("NextButton"));
        h.NextButton();
        EXPECT_EQ(f.Shown("errorPanel"), !starts);
        EXPECT_EQ(f.prefs().Get(keys::energy), starts ? 4 : 5);
        if (starts) {
            EXPECT_EQ(f.prefs().Get(keys::levelnumber), 2);
        }
    }
}

TEST(RegionLevels, TheLabelsFollowTheirPatternsAndEveryLevelNeedsTheRifleOfItsTier) {
    const Region& yard = *RegionOf(region::TrainYard);
    ASSERT_EQ(yard.levelCount(), 15);
    for (int n = 1; n <= 15; ++n) {
        const RegionLevel& l = *yard.Level(n);
        EXPECT_EQ(LabelAmount(l.cashLabel), 1000 + 200 * (n - 1)) << n;
        EXPECT_EQ(LabelAmount(l.goldLabel), 100 + 25 * (n - 1)) << n;
        EXPECT_EQ(l.energyToDeduct, 2) << n;
        EXPECT_EQ(l.counter, std::to_string(n) + " / 15");
    }
    for (auto [n, rifle] : {std::pair{0, 1}, {5, 1}, {6, 2}, {10, 2}, {11, 3}, {15, 3}, {16, 0}}) EXPECT_EQ(RifleNeeded(n), rifle) << n;
    for (int r : {region::Ship, region::DestroyedCity})
        for (int n = 1; n <= RegionOf(r)->levelCount(); ++n) EXPECT_EQ(RegionOf(r)->Level(n)->energyToDeduct, 1);
    EXPECT_EQ(RegionOf(region::Abandoned)->levelCount(), 0);
    EXPECT_EQ(RegionOf(0), nullptr);
    EXPECT_EQ(RegionOf(5), nullptr);
    EXPECT_EQ(LockKeyName(yard, 7), "trainyard7");
    EXPECT_EQ(LockKeyName(*RegionOf(region::DestroyedCity), 2), "zombie2");
}

TEST(RegionLevels, ARegionOutsideOneToFourShowsNothingAndTheArrowsDoNothing) {
    FrontEnd f;
    OpenScreen(f, 7);
    EXPECT_EQ(f.Text("regionTitleText"), "");
    for (const char* b : {"area69", "city", "desert", "zombified"}) EXPECT_FALSE(f.Shown(b)) << b;
    f.Press("LevelNextButton");
    EXPECT_EQ(LevelsHandler::levelNumber, 0);
    EXPECT_EQ(f.Text("numberOfLevels"), "");
}

TEST(RegionLevels, TheBackButtonReturnsToTheMenuOnItsMissionListOnLevelOne) {
    FrontEnd f;
    f.prefs().Set(keys::init, 1);
    OpenScreen(f, region::TrainYard);
    f.Press("Level9Func");
    f.Press("backbutton");
    EXPECT_EQ(LevelsHandler::levelNumber, 1);
    EXPECT_TRUE(f.Shown("loadingPanel"));
    ASSERT_TRUE(f.Until([&] { return f.scene() == scenes::MainMenu; }));
    f.Frames(2);
    EXPECT_TRUE(f.Shown("levelsPanel")) << "the mission list, with the region cards";
    EXPECT_TRUE(f.Shown("region1"));
    EXPECT_NE(f.scene(), scenes::Loading);
}

TEST(RegionLevels, TheRegionCardsOpenTheirRegionsAndTheFourthOpensNothing) {
    for (int n = 1; n <= 4; ++n) {
        SCOPED_TRACE("region " + std::to_string(n));
        FrontEnd f;
        f.prefs().Set(keys::init, 1);
        f.Open(scenes::MainMenu);
        f.Frames(1);
        f.Press("PlayFunction");
        f.Press("region" + std::to_string(n));
        if (n == 4) {
            f.Frames(20);
            EXPECT_EQ(f.scene(), scenes::MainMenu);
            EXPECT_FALSE(f.prefs().Has(keys::selectedregion));
            EXPECT_TRUE(f.Shown("regionSoon4"));
            continue;
        }
        EXPECT_EQ(f.prefs().Get(keys::selectedregion), n);
        ASSERT_TRUE(f.Until([&] { return f.scene() == scenes::RegionLevels; }));
        f.Frames(1);
        EXPECT_EQ(f.Text("regionTitleText"), RegionOf(n)->title);
    }
}

}  // namespace
