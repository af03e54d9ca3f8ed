// The daily bonus on the main menu, driven headless on a fake clock: the first start (after the
// welcome gift), the day count across a night, a week away, the wrap after step 5, a claim made
// with the panel hidden, and stored values that cannot be read.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend/daily_bonus.h"
#include "platform/clock/clock.h"
#include "platform/console/console.h"
#include "platform/input/input.h"
#include "platform/store/preference_store.h"
#include "state/keys.h"
#include "state/scenes.h"
#include "tests/frontend/front_end.h"

namespace {

using fs::DateTime;
using fs::TimeSpan;
using test::FrontEnd;

constexpr TimeSpan Hours(int64_t h) { return {h * 3'600'000}; }

/// The menu (the gift claimed long ago) on a store whose last claim was `ago` before now.
void OpenMenu(FrontEnd& f) {
    f.prefs().Set(keys::init, 1);
    f.Open(scenes::MainMenu);
    f.Frames(1);
}
void StoreLastClaim(FrontEnd& f, TimeSpan ago, int bonusDay, int taken) {
    f.prefs().Set(keys::firstbonus, 1);
    f.prefs().Set(keys::DailyBonus, fs::FormatDateTime(f.game().clock().Now() + TimeSpan{-ago.totalMilliseconds}));
    f.prefs().Set(keys::BonusDay, bonusDay);
    f.prefs().Set(keys::bonustaken, taken);
}

/// Which of the five highlights and ticks are shown: "10000", "11000"...
std::string Row(FrontEnd& f, const char* what) {
    std::string out;
    for (int k = 1; k <= 5; ++k) out += f.Shown(what + std::to_string(k)) ? '1' : '0';
    return out;
}

TEST(DailyBonus, AFirstStartShowsTheGiftThenStepOneWhichPaysAThousand) {
    FrontEnd f;
    f.Open(scenes::MainMenu);
    f.Frames(2);
    EXPECT_TRUE(f.Shown("welcomePanel"));
    EXPECT_FALSE(f.Shown("dailyBonusPanel")) << "never over the welcome gift";
    EXPECT_EQ(f.prefs().Get(keys::firstbonus), 1);
    EXPECT_EQ(f.prefs().Get(keys::DailyBonus), "8/16/2017 2:23:00 PM");
    f.Press("claimRewardFunction");
    f.Seconds(0.5);
    EXPECT_FALSE(f.Shown("dailyBonusPanel")) << "nor over the gift's reward";
    f.Press("rewardOkButton");
    f.Seconds(0.5);
    ASSERT_TRUE(f.Shown("dailyBonusPanel"));
    EXPECT_TRUE(f.CanPress("bonusClaimButton"));
    EXPECT_EQ(Row(f, "glow"), "10000");
    EXPECT_EQ(Row(f, "checkmark"), "00000");

    f.Press("ClaimButton");
    f.Frames(1);
    EXPECT_EQ(f.prefs().Get(keys::cash), 1500) << "the gift's 500 and step 1's 1000";
    EXPECT_EQ(f.Text("bonusRewardText"), "1000 CASH");
    EXPECT_EQ(f.Text("bonusRewardTitle"), "STARTER PACK");
    EXPECT_EQ(f.prefs().Get(keys::BonusDay), 1);
    EXPECT_EQ(f.prefs().Get(keys::bonustaken), 1);
    EXPECT_EQ(*fs::ParseDateTime(f.prefs().Get(keys::DailyBonus)), f.game().clock().Now());
    EXPECT_FALSE(f.Shown("bonusClaimButton"));
    EXPECT_TRUE(f.Shown("comeBackNote"));
    EXPECT_EQ(Row(f, "glow"), "10000") << "the highlight moves at the next start";
    EXPECT_EQ(Row(f, "checkmark"), "10000");

    // The menu's button opens it at any time; nothing more is due today.
    f.Press("bonusRewardOkButton");
    f.Press("ClosePanel");
    OpenMenu(f);
    f.Seconds(0.5);
    EXPECT_FALSE(f.Shown("dailyBonusPanel")) << "nothing due: it stays closed";
    f.Press("DailyBonusButton");
    EXPECT_TRUE(f.Shown("dailyBonusPanel"));
    EXPECT_FALSE(f.Shown("bonusClaimButton"));
    EXPECT_EQ(Row(f, "glow"), "01000");
    EXPECT_EQ(Row(f, "checkmark"), "10000");
}

// Whole days, 24-hour periods: a claim at 23:00 is not due again at 08:00 the next morning, only
// from 23:00; a clock set back before the claim keeps it hidden until a day past the claim.
TEST(DailyBonus, ADayIsTwentyFourHoursFromTheClaimWhateverTheCalendarSays) {
    struct Case {
        const char* what;
        TimeSpan after;
        bool due;
    };
    const Case cases[] = {
        {"08:00 the next morning", Hours(9), false},
        {"22:59:59 the next day", {Hours(24).totalMilliseconds - 1000}, false},
        {"23:00 the next day", Hours(24), true},
        {"23:00 two days on", Hours(48), true},
        {"the clock set back a day", Hours(-24), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FrontEnd f;
        f.game().clock().Set(DateTime{2026, 12, 21, 23, 0, 0, 0});
        StoreLastClaim(f, {}, 2, 2);
        f.game().clock().Advance(c.after);
        OpenMenu(f);
        f.Seconds(0.3);
        EXPECT_EQ(f.Shown("dailyBonusPanel"), c.due) << "it opens by itself only when due";
        f.Press("DailyBonusButton");
        EXPECT_EQ(f.Shown("bonusClaimButton"), c.due);
        EXPECT_EQ(f.Shown("comeBackNote"), !c.due);
        EXPECT_EQ(Row(f, "glow"), "00100");
    }
}

TEST(DailyBonus, AWeekAwayPaysTheNextStepOnce) {
    FrontEnd f;
    StoreLastClaim(f, Hours(7 * 24), 1, 1);
    f.prefs().Set(keys::cash, 100);
    OpenMenu(f);
    f.Seconds(0.3);
    ASSERT_TRUE(f.Shown("dailyBonusPanel"));
    EXPECT_EQ(Row(f, "glow"), "01000") << "step 2, not step 1";
    f.Press("ClaimButton");
    EXPECT_EQ(f.prefs().Get(keys::cash), 2100);
    EXPECT_EQ(f.Text("bonusRewardTitle"), "EXTRA POPPING");
    EXPECT_FALSE(f.CanPress("bonusClaimButton")) << "one step paid, not one a day away";
    EXPECT_EQ(f.prefs().Get(keys::BonusDay), 2);
    EXPECT_EQ(f.prefs().Get(keys::bonustaken), 2);
}

TEST(DailyBonus, EachStepPaysItsRewardAndTheFifthStartsTheCycleAgain) {
    struct Case {
        int bonusDay;
        int cash, gold;
        const char* line;
        const char* title;
        const char* ticksAfter;
    };
    const Case cases[] = {
        {0, 1000, 0, "1000 CASH", "STARTER PACK", "10000"},
        {1, 2000, 0, "2000 CASH", "EXTRA POPPING", "11000"},
        {2, 3000, 0, "3000 CASH", "HANDSOME DEPOSITE", "11100"},
        {3, 0, 100, "100 GOLD", "SMALL PILE", "11110"},
        {4, 0, 200, "200 GOLD", "RAINING GOLD", "00000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        FrontEnd f;
        StoreLastClaim(f, Hours(30), c.bonusDay, c.bonusDay);
        OpenMenu(f);
        f.Seconds(0.3);
        f.Press("ClaimButton");
        f.Frames(1);
        EXPECT_EQ(f.prefs().Get(keys::cash), c.cash);
        EXPECT_EQ(f.prefs().Get(keys::gold), c.gold);
        EXPECT_EQ(f.Text("bonusRewardText"), c.line);
        EXPECT_EQ(Row(f, "checkmark"), c.ticksAfter);
        EXPECT_EQ(Row(f, "glow"), std::string(5, '0').replace(static_cast<size_t>(c.bonusDay), 1, "1"))
            << "the step just paid stays highlighted";
        EXPECT_EQ(f.prefs().Get(keys::BonusDay), (c.bonusDay + 1) % 5);
        EXPECT_EQ(f.prefs().Get(keys::bonustaken), (c.bonusDay + 1) % 5);
        if (c.bonusDay == 4) {
            f.game().clock().Advance(Hours(24));
            OpenMenu(f);
            f.Seconds(0.3);
            EXPECT_EQ(Row(f, "glow"), "10000") << "after step 5, step 1";
            EXPECT_EQ(Row(f, "checkmark"), "00000");
        }
    }
}

// The highlight is what the panel shows, not what decides the pay: a claim made while the panel
// is hidden (the highlights with it) still pays the step it moves past.
TEST(DailyBonus, AClaimWithThePanelHiddenPaysTheStepItMovesPast) {
    FrontEnd f;
    StoreLastClaim(f, Hours(25), 3, 3);
    OpenMenu(f);
    f.Seconds(0.3);
    f.Press("ClosePanel");
    f.Seconds(0.3);
    ASSERT_FALSE(f.Shown("glow4"));
    DailyBonus* bonus = nullptr;
    std::vector<DailyBonus*> all;
    f.engine().scenes().active().FindAllOfType(all);
    ASSERT_EQ(all.size(), 1u);
    bonus = all[0];
    bonus->ClaimButton();
    EXPECT_EQ(f.prefs().Get(keys::gold), 100);
    EXPECT_EQ(f.prefs().Get(keys::BonusDay), 4);
    // And a second claim the same day pays nothing and moves nothing.
    bonus->ClaimButton();
    EXPECT_EQ(f.prefs().Get(keys::gold), 100);
    EXPECT_EQ(f.prefs().Get(keys::BonusDay), 4);
}

// A claim time that cannot be read counts as long ago: a claim is due, and one console line names
// the key. A step or a count outside its range starts the cycle again at step 1.
TEST(DailyBonus, StoredValuesThatCannotBeReadStartAClaimOrTheCycleAgain) {
    struct Case {
        const char* what;
        const char* date;
        int bonusDay, taken;
        const char* says;
        int cashAfter;
        int bonusDayAfter;
    };
    const Case cases[] = {
        {"a date in another form", "2026-12-21 23:00", 2, 2, "key \"DailyBonus\" holds \"2026-12-21 23:00\"", 3000, 3},
        {"an empty date", "", 1, 1, "key \"DailyBonus\" holds \"\"", 2000, 2},
        {"a step past the fifth", nullptr, 7, 2, "key \"BonusDay\" holds 7", 1000, 1},
        {"a step below the first", nullptr, -1, 0, "key \"BonusDay\" holds -1", 1000, 1},
        {"more ticks than steps", nullptr, 2, 9, "key \"bonustaken\" holds 9", 1000, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FrontEnd f;
        StoreLastClaim(f, Hours(48), c.bonusDay, c.taken);
        if (c.date) f.prefs().Set(keys::DailyBonus, c.date);
        OpenMenu(f);
        f.Seconds(0.3);
        EXPECT_TRUE(f.game().console().Contains(c.says));
        ASSERT_TRUE(f.CanPress("bonusClaimButton"));
        if (!c.date) {
            EXPECT_EQ(Row(f, "glow"), "10000");
        }
        f.Press("ClaimButton");
        EXPECT_EQ(f.prefs().Get(keys::cash), c.cashAfter);
        EXPECT_EQ(f.prefs().Get(keys::BonusDay), c.bonusDayAfter);
        EXPECT_EQ(f.prefs().Get(keys::bonustaken), c.date ? c.taken + 1 : 1);
    }
}

TEST(DailyBonus, TheBackKeyClosesTheRewardThenThePanelBeforeAskingToQuit) {
    FrontEnd f;
    StoreLastClaim(f, Hours(30), 0, 0);
    OpenMenu(f);
    f.Seconds(0.3);
    f.Press("ClaimButton");
    f.Seconds(0.3);
    auto back = [&f] {
        f.game().FrameWith([](fs::Input& in) { in.TapKey(fs::Key::Escape); });
        f.Seconds(0.4);
    };
    back();
    EXPECT_FALSE(f.Shown("bonusRewardPanel"));
    EXPECT_TRUE(f.Shown("dailyBonusPanel"));
    back();
    EXPECT_FALSE(f.Shown("dailyBonusPanel"));
    EXPECT_FALSE(f.Shown("exitUi"));
    back();
    EXPECT_TRUE(f.Shown("exitUi"));
}

}  // namespace
