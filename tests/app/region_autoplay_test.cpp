// The bot on region levels: the lists it reads, the --level option, its lines and what each
// strategy expects of the train yard's, the ship's and the destroyed city's levels.

#include <gtest/gtest.h>

#include "app/autoplay.h"
#include "app/options.h"
#include "campaign/region_catalogue.h"
#include "characters/undead.h"

namespace {

using Outcome = MissionResult::Outcome;

TEST(RegionAutoplay, ReadsRegionLevelsInItsListsAndRefusesWhatIsNotOne) {
    // The rows below write regions as plain numbers, while this value uses the named constant, so
    // the table also ties trainyard to 1. A level without a prefix belongs to region 0.
    const LevelChoice yard3{region::TrainYard, 3};
    struct Case {
        const char* text;
        std::vector<LevelChoice> play;  // empty: refused
    };
    // The rows sit on both sides of each region's last level: 15 and 16 for the yard, 10 and 11
    // for the ship, 9 and 10 for zombie. A range that runs past the end, such as 1-16, is refused
    // whole and not cut to 1-15. In "2,trainyard:3,1" the order is kept and the prefix reaches
    // only its own item, so the last 1 is region 0 again. One bad item refuses the whole list, as
    // 31 does after a good trainyard:3.
    const Case cases[] = {
        {"trainyard:3", {yard3}},
        {"trainyard:14-15", {{1, 14}, {1, 15}}},
        {"2,trainyard:3,1", {{0, 2}, yard3, {0, 1}}},
        {"trainyard:0", {}},
        {"trainyard:16", {}},
        {"trainyard:1-16", {}},
        {"trainyard:", {}},
        {"ship:1-10", {{2, 1}, {2, 2}, {2, 3}, {2, 4}, {2, 5}, {2, 6}, {2, 7}, {2, 8}, {2, 9}, {2, 10}}},
        {"trainyard:15,ship:1", {{1, 15}, {2, 1}}},
        {"ship:11", {}},
        {"zombie:8-9", {{3, 8}, {3, 9}}},
        {"ship:10,zombie:1", {{2, 10}, {3, 1}}},
        {"zombie:10", {}},
        {"moon:1", {}},
        {"trainyard:3,31", {}},
    };
    for (const Case& c : cases) {
        // A fresh string for each case, so that a message left by an earlier refusal cannot pass
        // for this one's.
        std::string error;
        auto list = ParsePlayList(c.text, error);
        if (c.play.empty()) {
            EXPECT_FALSE(list) << c.text;
            EXPECT_FALSE(error.empty()) << c.text;
        } else {
            // ASSERT, because the next line dereferences the list.
            ASSERT_TRUE(list) << c.text << ": " << error;
            EXPECT_EQ(*list, c.play) << c.text;
        }
    }
    std::string error;
    auto o = ParseOptions({"--headless", "--autoplay", "trainyard:1-15", "--strategy", "wait"}, error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->autoplay.size(), 15u);
    // --level takes a single level with its region named, so a range and a bare 8 are both refused
    // below.
    auto level = ParseOptions({"--headless", "--level", "trainyard:8"}, error);
    ASSERT_TRUE(level) << error;
    EXPECT_EQ(level->level, (LevelChoice{region::TrainYard, 8}));
    for (const char* bad : {"trainyard:1-3", "8", "trainyard:99"}) EXPECT_FALSE(ParseOptions({"--level", bad}, error)) << bad;
}

TEST(RegionAutoplay, SaysHowARegionLevelEndedAndWhatEachStrategyExpects) {
    // A completed level has its rewards in the brackets where a failed one has its reason. The
    // seconds print with one decimal, 24 as 24.0.
    EXPECT_EQ(ResultLine({.mission = 7, .region = region::TrainYard, .outcome = Outcome::Complete, .seconds = 24,
                          .cash = 2200, .gold = 250, .xp = 15}),
              "trainyard 7: complete in 24.0 s game time (cash +2200, gold +250, xp +15)");
    EXPECT_EQ(ResultLine({.mission = 12, .region = region::TrainYard, .outcome = Outcome::Failed, .seconds = 64.1,
                          .reason = "took off"}),
              "trainyard 12: failed in 64.1 s game time (took off)");
    struct Case {
        int region;
        int level;
        Outcome outcome;
        const char* reason;
        bool expected;
    };
    // The reason decides as much as the level: yard level 12 may fail with "took off" but not with
    // "reached its place". An outcome of None is accepted for yard level 3 and ship level 7, yet
    // not for city level 9, so a level that does not end is no pass by itself.
    const Case cases[] = {
        {region::TrainYard, 3, Outcome::None, "", true},  // the thugs shoot on, nothing ends it
        {region::TrainYard, 3, Outcome::Failed, "reached its place", false},
        {region::TrainYard, 11, Outcome::Failed, "the bomb went off", true},
        {region::TrainYard, 12, Outcome::Failed, "took off", true},
        {region::TrainYard, 12, Outcome::Failed, "reached its place", false},
        {region::TrainYard, 15, Outcome::Failed, "reached its place", true},
        // The ship's own sheet: the gunners' helicopter takes off, the crane's soldiers talk on.
        {region::Ship, 8, Outcome::Failed, "took off", true},
        {region::Ship, 8, Outcome::Failed, "reached its place", false},
        {region::Ship, 7, Outcome::None, "", true},
        {region::Ship, 9, Outcome::Failed, "reached its place", true},
        // The destroyed city's: the undead take whom they hunt, the family in their car, or the player.
        {region::DestroyedCity, 1, Outcome::Failed, Undead::OverrunMessage, true},
        {region::DestroyedCity, 2, Outcome::Failed, Undead::CaughtMessage, true},
        {region::DestroyedCity, 2, Outcome::Failed, Undead::OverrunMessage, false},
        {region::DestroyedCity, 7, Outcome::Failed, Undead::FamilyMessage, true},
        {region::DestroyedCity, 7, Outcome::Failed, Undead::CaughtMessage, false},
        {region::DestroyedCity, 9, Outcome::None, "", false},
    };
    for (const Case& c : cases) {
        const MissionResult r{.mission = c.level, .region = c.region, .outcome = c.outcome, .reason = c.reason};
        // Handed to AsExpected and printed only on a mismatch; its wording is not checked.
        std::string expected;
        EXPECT_EQ(AsExpected(AutoplayStrategy::Wait, r, expected), c.expected) << ResultLine(r) << " / " << expected;
    }
    // Chapter 1 keeps its own sheet.
    EXPECT_STREQ(UnattendedFailure(LevelChoice{0, 5}), "reached its place");
}

}  // namespace
