// The bot: its mission lists and lines, what each strategy expects, a few missions played in the
// real mission scene, and the same seed giving the same event log.

#include <gtest/gtest.h>

#include <memory>

#include "app/app.h"
#include "app/autoplay.h"
#include "app/options.h"
#include "platform/store/preference_store.h"
#include "state/keys.h"
#include "tests/support/test_game.h"

namespace {

using Outcome = MissionResult::Outcome;

// Accepted lists keep the order they are written in and ranges include both ends, so "30,1-2"
// becomes 30, 1, 2. One bad piece refuses the whole text: "1-31" fails on its upper end although 1
// to 30 are valid.
TEST(Autoplay, ReadsMissionListsAndRefusesWhatIsNotOne) {
    struct Case {
        const char* text;
        std::vector<int> missions;  // empty: refused
    };
    const Case cases[] = {
        {"7", {7}},
        {"4,11", {4, 11}},
        {"1-3,7", {1, 2, 3, 7}},
        {"30,1-2", {30, 1, 2}},
        {"0", {}},
        {"31", {}},
        {"1-31", {}},
        {"5-3", {}},
        {"", {}},
        {"4,,11", {}},
        {"3-", {}},
        {"four", {}},
        {"1-30x", {}},
    };
    for (const Case& c : cases) {
        // A fresh string for each row, so a message left by an earlier refusal cannot satisfy the
        // check below.
        std::string error;
        auto list = ParseMissionList(c.text, error);
        if (c.missions.empty()) {
            EXPECT_FALSE(list) << c.text;
            // Malformed text such as "four" or "3-" gets the same range hint as a number outside
            // the limits.
            EXPECT_NE(error.find("from 1 to 30"), std::string::npos) << c.text << ": " << error;
        } else {
            ASSERT_TRUE(list) << c.text << ": " << error;
            EXPECT_EQ(*list, c.missions) << c.text;
        }
    }
    std::string error;
    auto all = ParseMissionList("1-30", error);
    ASSERT_TRUE(all);
    EXPECT_EQ(all->size(), 30u);
    EXPECT_FALSE(ParseOptions({"--autoplay", "1-3"}, error)) << "the bot runs at the fixed frame time";
    // Here --headless is present, so what is refused is the strategy word "run"; the next call has
    // the same shape with "wait" and passes.
    EXPECT_FALSE(ParseOptions({"--headless", "--autoplay", "1-3", "--strategy", "run"}, error));
    auto o = ParseOptions({"--headless", "--autoplay", "4,11", "--strategy", "wait"}, error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->strategy, AutoplayStrategy::Wait);
}

TEST(Autoplay, SaysHowEachMissionEnded) {
    struct Case {
        MissionResult r;
        const char* line;
    };
    // Times are rounded to one decimal, so 14.24 prints as 14.2 and 9.96 as 10.0, while the run
    // with no outcome prints a bare 120. The rewards appear for completed missions, with the head
    // shot note when its flag is set. The mission 13 row has 12 seconds set, yet its line gives
    // the reason alone.
    const Case cases[] = {
        {{.mission = 7, .outcome = Outcome::Complete, .seconds = 14.24, .cash = 350, .gold = 110, .xp = 15, .headShot = true},
         "mission 7: complete in 14.2 s game time (cash +350, gold +110, xp +15, head shot)"},
        {{.mission = 2, .outcome = Outcome::Complete, .seconds = 9.96, .cash = 250, .gold = 100, .xp = 15},
         "mission 2: complete in 10.0 s game time (cash +250, gold +100, xp +15)"},
        {{.mission = 5, .outcome = Outcome::Failed, .seconds = 9.8, .reason = "reached its place"},
         "mission 5: failed in 9.8 s game time (reached its place)"},
        {{.mission = 13, .outcome = Outcome::Failed, .seconds = 12, .reason = "OH! You Killed an INNOCENT"},
         "mission 13: failed (OH! You Killed an INNOCENT)"},
        {{.mission = 12, .outcome = Outcome::None, .seconds = 120}, "mission 12: no outcome in 120 s game time"},
    };
    for (const Case& c : cases) EXPECT_EQ(ResultLine(c.r), c.line);
}

TEST(Autoplay, EachStrategyExpectsItsOwnOutcomes) {
    struct Case {
        AutoplayStrategy strategy;
        MissionResult r;
        bool expected;
    };
    const std::string innocent = "OH! You Killed an INNOCENT";
    // Under Wait the reason matters as well as the outcome: mission 21 failing with "reached its
    // place" is unexpected, with "shot down" expected. Under Civilian the `civilians` flag
    // decides: when true the run should fail on an innocent, when false there is nobody to hit and
    // completing the mission is right.
    const Case cases[] = {
        {AutoplayStrategy::Kill, {.mission = 12, .outcome = Outcome::Complete}, true},
        {AutoplayStrategy::Kill, {.mission = 12, .outcome = Outcome::None}, false},
        // Waiting: mission 5's pickpocket gets away; nothing ends mission 12; 21 shoots the player down.
        {AutoplayStrategy::Wait, {.mission = 5, .outcome = Outcome::Failed, .reason = "reached its place"}, true},
        {AutoplayStrategy::Wait, {.mission = 5, .outcome = Outcome::None}, false},
        {AutoplayStrategy::Wait, {.mission = 12, .outcome = Outcome::None}, true},
        {AutoplayStrategy::Wait, {.mission = 21, .outcome = Outcome::Failed, .reason = "reached its place"}, false},
        {AutoplayStrategy::Wait, {.mission = 21, .outcome = Outcome::Failed, .reason = "shot down"}, true},
        {AutoplayStrategy::Civilian, {.mission = 13, .outcome = Outcome::Failed, .reason = innocent, .civilians = true}, true},
        {AutoplayStrategy::Civilian, {.mission = 13, .outcome = Outcome::Complete, .civilians = true}, false},
        {AutoplayStrategy::Civilian, {.mission = 12, .outcome = Outcome::Complete, .civilians = false}, true},
    };
    for (const Case& c : cases) {
        std::string expected;
        EXPECT_EQ(AsExpected(c.strategy, c.r, expected), c.expected) << ResultLine(c.r) << " / " << expected;
    }
}

/// A headless game on the mission scene, as --autoplay makes it.
struct BotGame {
    // Declared before `app` so that it is destroyed after it: members go in reverse order, and the
    // app should not outlive its data directory.
    test::TempDir dir;
    std::unique_ptr<App> app;
    explicit BotGame(uint64_t seed = 1) {
        Options o;
        o.headless = true;
        // Scene 3 is scenes::Mission. Mission 1 is a starting value; the tests name the one to
        // play in their call to Play.
        o.scene = 3;
        o.mission = 1;
        o.dataDir = dir.path();
        o.seed = seed;
        app = std::make_unique<App>(o);
    }
};

TEST(Autoplay, PlaysMissionsToTheOutcomesTheirRulesGive) {
    struct Case {
        AutoplayStrategy strategy;
        int mission;
        Outcome outcome;
        const char* reason;
    };
    const Case cases[] = {
        {AutoplayStrategy::Kill, 4, Outcome::Complete, ""},    // the bomber, before he runs off
        {AutoplayStrategy::Kill, 30, Outcome::Complete, ""},   // four guards, then the boss out of his car
        {AutoplayStrategy::Wait, 4, Outcome::Failed, "ran off"},
        {AutoplayStrategy::Wait, 10, Outcome::Failed, "the bomb went off"},
        {AutoplayStrategy::Wait, 21, Outcome::Failed, "shot down"},
        {AutoplayStrategy::Wait, 12, Outcome::None, ""},
        {AutoplayStrategy::Civilian, 13, Outcome::Failed, "OH! You Killed an INNOCENT"},  // the hostage
        {AutoplayStrategy::Civilian, 17, Outcome::Complete, ""},  // nobody but the sniper out there
    };
    for (const Case& c : cases) {
        // A new game and data directory for each row: the cash check below compares the stored
        // balance with this mission's reward, which holds when nothing was earned before.
        BotGame run;
        Autoplay bot(*run.app, c.strategy);
        const MissionResult r = bot.Play(c.mission);
        const std::string line = ResultLine(r);
        EXPECT_EQ(r.outcome, c.outcome) << line;
        EXPECT_EQ(r.reason, c.reason) << line;
        std::string expected;
        EXPECT_TRUE(AsExpected(c.strategy, r, expected)) << line << " / " << expected;
        if (r.outcome == Outcome::Complete) {
            // A head shot adds 100 cash and 10 gold to the base 250 and 100. The table does not
            // prescribe where the bot hits, so the payment only has to agree with the flag.
            EXPECT_EQ(r.cash, r.headShot ? 350 : 250) << line;
            EXPECT_EQ(r.gold, r.headShot ? 110 : 100) << line;
            EXPECT_EQ(r.xp, 15) << line;
            EXPECT_EQ(run.app->prefs().Get(keys::cash), r.cash) << "the completion panel paid it";
        }
        if (c.strategy == AutoplayStrategy::Wait) {
            EXPECT_EQ(r.shots, 0) << line;
        }
        // The log writes mission numbers with two digits: 4 is sought as "m04 ", 13 as "m13 ".
        EXPECT_NE(bot.log().find("m" + std::string(c.mission < 10 ? "0" : "") + std::to_string(c.mission) + " "),
                  std::string::npos);
    }
}

TEST(Autoplay, TheSameSeedGivesTheSameEventLog) {
    // Mission 16: Pablo among passers-by, and people wandering where the generator sends them.
    auto play = [](uint64_t seed) {
        // Each call builds its own game, so the runs share no saved state and differ in the seed
        // alone.
        BotGame run(seed);
        Autoplay bot(*run.app, AutoplayStrategy::Kill);
        bot.Play(16);
        return bot.log();
    };
    const std::string a = play(7), b = play(7), c = play(8);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c) << "the wanderers go elsewhere with another seed";
    // Equal logs would prove little if the mission had stalled, so this checks that the target
    // died.
    EXPECT_NE(a.find("pablo dies"), std::string::npos) << a;
}

}  // namespace
