// The main menu, built as the game builds it and driven headless: the first start and the gift,
// energy full on every start, levels, the next-mission card, energy sales, the settings, the
// store links behind the connectivity probe, and the quit dialog.

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "frontend/main_menu.h"
#include "platform/audio/audio.h"
#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "platform/store/preference_store.h"
#include "platform/ui/popup.h"
#include "platform/ui/widgets.h"
#include "scenes/frontend_ui.h"
#include "state/build_settings.h"
#include "state/keys.h"
#include "state/scenes.h"
#include "tests/frontend/front_end.h"

namespace {

using test::FrontEnd;

/// The menu of the open scene.
MainMenu* TheMenu(FrontEnd& f) { return f.engine().scenes().FindObjectOfType<MainMenu>(); }

/// Opens the menu on a store that has claimed the gift already (unless told otherwise), and
/// today's daily bonus, which would open over the menu.
void OpenMenu(FrontEnd& f, bool claimed = true) {
    // The store is filled before the scene opens because the menu reads it as it starts. The frame
    // at the end lets that start run, along with one pass of the level-up rule.
    if (claimed) f.prefs().Set(keys::init, 1);
    f.prefs().Set(keys::firstbonus, 1);
    // The bonus date comes from the game's fake clock, so it matches the day the menu sees.
    f.prefs().Set(keys::DailyBonus, fs::FormatDateTime(f.game().clock().Now()));
    f.Open(scenes::MainMenu);
    f.Frames(1);
}

TEST(MainMenu, FirstStartWritesTheDefaultsAndTheGiftReplacesCashAndGold) {
    FrontEnd f;
    // Values unlike the defaults and the gift, so that keeping, adding and replacing give
    // different results: 800 cash would become 1300 if the gift were added.
    f.prefs().Set(keys::cash, 800);
    f.prefs().Set(keys::gold, 30);
    f.prefs().Set(keys::quality, 3);
    OpenMenu(f, false);
    EXPECT_TRUE(f.Shown("welcomePanel"));
    EXPECT_EQ(f.prefs().Get(keys::practice), 1);
    EXPECT_EQ(f.prefs().Get(keys::ingamesniper), 1);
    EXPECT_EQ(f.prefs().Get(keys::quality), 1);
    EXPECT_EQ(MainMenu::qualityLevel, 1);
    EXPECT_FLOAT_EQ(f.prefs().Get(keys::sensitivity), 5.0f);
    EXPECT_FLOAT_EQ(f.prefs().Get(keys::volume), 0.5f);
    EXPECT_EQ(f.prefs().Get(keys::nextmission), 1);
    EXPECT_EQ(f.prefs().Get(keys::currentmission), 1);

    f.Press("claimRewardFunction");
    EXPECT_EQ(f.prefs().Get(keys::cash), 500) << "set, not added";
    EXPECT_EQ(f.prefs().Get(keys::gold), 5);
    EXPECT_EQ(f.prefs().Get(keys::init), 1);
    EXPECT_EQ(f.Text("rewardtext"), "500 CASH, 5 GOLD");
    EXPECT_EQ(f.Text("rewardTitle"), "WELCOME GIFT");
    // Gives the welcome panel time to go and the reward panel time to come before either is
    // checked.
    f.Seconds(0.5);
    EXPECT_FALSE(f.Shown("welcomePanel"));
    EXPECT_TRUE(f.Shown("rewardPanel"));
    EXPECT_EQ(f.Text("cash"), "500");
    f.Press("rewardOkButton");
    f.Seconds(0.5);
    EXPECT_FALSE(f.Shown("rewardPanel"));

    // The next start keeps the player's settings and offers no gift.
    f.prefs().Set(keys::quality, 3);
    f.prefs().Set(keys::cash, 900);
    // The claim has already set the init entry, so this is an ordinary later start on the same
    // store.
    OpenMenu(f);
    EXPECT_FALSE(f.Shown("welcomePanel"));
    EXPECT_EQ(f.prefs().Get(keys::quality), 3);
    EXPECT_EQ(f.prefs().Get(keys::cash), 900);
}

TEST(MainMenu, EnergyIsFullWheneverTheMenuStarts) {
    // 9 and 10 lie on either side of the full mark, and 14 shows that a surplus is cut down to 10
    // as well.
    for (int before : {0, 3, 9, 10, 14}) {
        FrontEnd f;
        f.prefs().Set(keys::energy, before);
        OpenMenu(f);
        EXPECT_EQ(f.prefs().Get(keys::energy), 10) << "from " << before;
        EXPECT_EQ(f.Text("currentEnergyTextBox"), "10 / 10");
        EXPECT_EQ(f.Text("energyTitle"), "ENERGY FULL");
        EXPECT_FALSE(f.CanPress("getEnergyButton")) << "nothing to buy at 10";
    }
}

TEST(MainMenu, LevelsUpOneLevelAFrameWithTheSurplusCarriedOver) {
    struct Case {
        int level, xp;
        // Each pair is the level and the points left, after one and after two runs of the rule.
        int afterOne[2], afterTwo[2];
    };
    const Case cases[] = {
        {1, 45, {2, 25}, {2, 25}},        // 20 at level 1; then 40 is not reached
        {1, 100, {2, 80}, {3, 40}},       // one level a frame, the rest on the next
        {19, 380, {20, 0}, {20, 0}},      // 380 at level 19
        {20, 419, {20, 419}, {20, 419}},  // 420 at level 20, not 400
        {20, 420, {21, 0}, {21, 0}},
        {29, 600, {30, 0}, {30, 0}},
        {30, 999, {30, 999}, {30, 999}},  // 1000 from level 30 on
        {57, 2000, {58, 1000}, {59, 0}},
        {0, 0, {1, 0}, {1, 0}},           // a fresh player: the first threshold is 0
    };
    // From level 1 with 100 points, the first frame spends 20 and leaves level 2 with 80; the
    // second spends 40 and leaves level 3 with 40. A rule that looped within one frame would fail
    // the first pair.
    for (const Case& c : cases) {
        FrontEnd f;
        f.prefs().Set(keys::xplevel, c.level);
        f.prefs().Set(keys::xp, c.xp);
        OpenMenu(f);  // the first frame runs the rule once
        SCOPED_TRACE("level " + std::to_string(c.level) + ", xp " + std::to_string(c.xp));
        EXPECT_EQ(f.prefs().Get(keys::xplevel), c.afterOne[0]);
        EXPECT_EQ(f.prefs().Get(keys::xp), c.afterOne[1]);
        f.Frames(1);
        EXPECT_EQ(f.prefs().Get(keys::xplevel), c.afterTwo[0]);
        EXPECT_EQ(f.prefs().Get(keys::xp), c.afterTwo[1]);
        EXPECT_EQ(f.Text("experienceText"), "Level " + std::to_string(c.afterTwo[0]));
    }
}

TEST(MainMenu, TheThresholdTable) {
    // The listed thresholds are 20 times the level up to 19, 20 times the level plus one from 20
    // to 29 (20 gives 420), and a flat 1000 from 30 on.
    const std::pair<int, int> table[] = {{1, 20},   {2, 40},   {10, 200}, {19, 380},  {20, 420},
                                         {21, 440}, {29, 600}, {30, 1000}, {99, 1000}};
    for (auto [level, threshold] : table) EXPECT_EQ(XpThreshold(level), threshold) << level;
    // The threshold is passed in by the caller, and 77 is no threshold in the table, so any write
    // to it shows. No scene is needed, as the rule works on the store alone.
    int kept = 77;
    FrontEnd f;
    f.prefs().Set(keys::xplevel, -3);
    f.prefs().Set(keys::xp, 10);
    RunLevelUp(f.prefs(), kept);
    EXPECT_EQ(kept, 77) << "a level below 1 leaves the threshold as it was";
    EXPECT_EQ(f.prefs().Get(keys::xplevel), -3);
}

TEST(MainMenu, CountsStayPlainUpToSevenDigitsAndShortenToMillionsPast) {
    // The shortened form cuts the decimals and does not round: 12399999 gives 12.3M, where
    // rounding would give 12.4M. 9999999 is the last count written in full.
    const std::pair<int, const char*> table[] = {{0, "0"},           {500, "500"},         {99999, "99999"},
                                                 {9999999, "9999999"}, {10000000, "10.0M"}, {12399999, "12.3M"},
                                                 {2147483647, "2147.4M"}, {-40, "-40"}};
    for (auto [value, text] : table) EXPECT_EQ(CountText(value), text) << value;
    FrontEnd f;
    f.prefs().Set(keys::init, 1);
    f.prefs().Set(keys::cash, 12345678);
    f.prefs().Set(keys::gold, 1500);
    f.Open(scenes::MainMenu);
    f.Frames(2);
    EXPECT_EQ(f.Text("cash"), "12.3M");
    EXPECT_EQ(f.Text("gold"), "1500");
}

TEST(MainMenu, TheNextMissionCardAndTheWrapAfterTheLastMission) {
    // The two entries before the menu starts and after it. The next mission is normally copied
    // into the current one, as 7 replaces 2; only the wrap from 31 to 1 leaves the current one at
    // 7.
    struct Case {
        int next, current;
        int nextAfter, currentAfter;
        const char* title;
        const char* counter;
        float bar;
    };
    const Case cases[] = {
        {1, 0, 1, 1, "LAST CALL", "1/30", 0},
        {7, 2, 7, 7, "ROOFTOPS", "7/30", 0.204f},
        {30, 29, 30, 30, "THE BOSS", "30/30", 1},
        {31, 7, 1, 7, "LAST CALL", "1/30", 0},  // wraps to 1 and leaves "currentmission" alone
    };
    for (const Case& c : cases) {
        FrontEnd f;
        f.prefs().Set(keys::nextmission, c.next);
        f.prefs().Set(keys::currentmission, c.current);
        OpenMenu(f);
        SCOPED_TRACE("nextmission " + std::to_string(c.next));
        EXPECT_EQ(f.prefs().Get(keys::nextmission), c.nextAfter);
        EXPECT_EQ(f.prefs().Get(keys::currentmission), c.currentAfter);
        EXPECT_EQ(f.Text("primaryTitle"), c.title);
        EXPECT_EQ(f.Text("missionNumber"), c.counter);
        EXPECT_EQ(f.Text("cashReward"), "500");
        EXPECT_EQ(f.Text("goldReward"), "50");
        // The bar is empty on mission 1 and full on mission 30.
        EXPECT_FLOAT_EQ(TheMenu(f)->missionBar->fillAmount(), c.bar);
    }
}

TEST(MainMenu, EnergySalesOfTheMenuAndOfTheTopBar) {
    struct Case {
        bool topBar;
        bool gold;
        int energy;
        int energyAfter;
    };
    // The menu sells one point at a time: at 9 it refuses cash but accepts gold. The top bar sells
    // two for either currency and refuses at 9, where two would pass 10.
    const Case cases[] = {
        {false, false, 9, 9},  {false, true, 9, 10}, {false, false, 8, 9},  {false, true, 8, 9},
        {true, false, 9, 9},   {true, true, 9, 9},   {true, false, 8, 10},  {true, true, 8, 10},
        {false, false, 0, 1},  {true, true, 0, 2},
    };
    for (const Case& c : cases) {
        FrontEnd f;
        SCOPED_TRACE(std::string(c.topBar ? "top bar" : "menu") + (c.gold ? " for gold" : " for cash") + " at " +
                     std::to_string(c.energy));
        const int price = c.gold ? MainMenu::EnergyGoldPrice : MainMenu::EnergyCashPrice;
        const fs::IntKey currency = c.gold ? keys::gold : keys::cash;
        // Five more than the price, so a single exact charge leaves 5 and a refusal leaves price +
        // 5.
        f.prefs().Set(currency, price + 5);
        if (c.topBar) {
            // A later screen's strip, with the top bar's own sales.
            TopBar* bar = nullptr;
            // Only the strip and its bar are built, without a menu, so the top bar's own rules
            // decide the sale.
            f.game().Open(70, [&bar](fs::Scene& s) {
                fs::Object& canvas = ui::MakeCanvas(s, "canvas");
                frontend::TopStrip strip = frontend::BuildTopStrip(s, canvas);
                bar = &frontend::AddTopBar(strip);
            });
            f.Frames(1);
            f.prefs().Set(keys::energy, c.energy);
            c.gold ? bar->EnergyOnGold() : bar->EnergyOnCash();
            f.Frames(1);
            EXPECT_EQ(f.Text(c.gold ? "gold" : "cash"), std::to_string(f.prefs().Get(currency)));
        } else {
            OpenMenu(f);
            // Must follow OpenMenu, because the menu fills the energy to 10 as it starts and would
            // overwrite the case's value.
            f.prefs().Set(keys::energy, c.energy);
            // The energy button cannot be pressed at 10; this frame lets it follow the lowered
            // value, or the press below would fail the test.
            f.Frames(1);
            f.Press("getEnergyButton");
            f.Press(c.gold ? "energyForGoldButton" : "energyForCashButton");
        }
        EXPECT_EQ(f.prefs().Get(keys::energy), c.energyAfter);
        EXPECT_EQ(f.prefs().Get(currency), c.energyAfter == c.energy ? price + 5 : 5) << "paid only for a sale";
    }
    // Not enough to pay: nothing happens.
    FrontEnd f;
    OpenMenu(f);
    f.prefs().Set(keys::energy, 5);
    f.prefs().Set(keys::cash, MainMenu::EnergyCashPrice - 1);
    // Called directly, so the sale's own price check is tested whatever state the button is in.
    TheMenu(f)->EnergyOnCash();
    EXPECT_EQ(f.prefs().Get(keys::energy), 5);
    EXPECT_EQ(f.prefs().Get(keys::cash), MainMenu::EnergyCashPrice - 1);
}

TEST(MainMenu, SettingsFollowTheSlidersAndTheStepsMoveThem) {
    FrontEnd f;
    f.prefs().Set(keys::volume, 0.5f);
    f.prefs().Set(keys::sensitivity, 5.0f);
    f.prefs().Set(keys::quality, 2);
    OpenMenu(f);
    f.Press("Settings");
    // The stored settings reach the display and the quality markers on a frame, not at the press
    // itself.
    f.Frames(1);
    ASSERT_TRUE(f.Shown("SettingsPanel"));
    EXPECT_EQ(f.engine().display().qualityLevel, 2);
    EXPECT_TRUE(f.Shown("qualityLevel2"));
    EXPECT_FALSE(f.Shown("qualityLevel1"));

    // One step moves the volume by 0.1, from 0.5 to 0.6, and the sensitivity by 0.5, from 5.0 to
    // 4.5.
    f.Press("IncreaseVolume");
    f.Press("SensitivityDown");
    f.Frames(2);
    EXPECT_NEAR(f.game().audio().volume(), 0.6f, 1e-5f);
    EXPECT_NEAR(f.prefs().Get(keys::volume), 0.6f, 1e-5f);
    EXPECT_FLOAT_EQ(f.prefs().Get(keys::sensitivity), 4.5f);
    f.Press("SensitivityUp");  // below 4.0 only: 4.5 stays
    f.Frames(1);
    EXPECT_FLOAT_EQ(MainMenu::sensitivity, 4.5f);

    // The stored choice and the engine's level are different scales: choice 2 sets level 2, but
    // choice 3 sets level 4.
    f.Press("HighQuality");
    f.Frames(1);
    EXPECT_EQ(f.prefs().Get(keys::quality), 3);
    EXPECT_EQ(f.engine().display().qualityLevel, 4);
    EXPECT_TRUE(f.Shown("qualityLevel3"));
    MainMenu::qualityLevel = 0;  // not a choice: nothing changes
    f.Frames(1);
    EXPECT_EQ(f.engine().display().qualityLevel, 4);
    EXPECT_TRUE(f.Shown("qualityLevel3"));

    // Music and sound are switched apart: the first hides the Music object, the second pauses the
    // audio as a whole.
    f.Press("MusicOf");
    f.Press("SoundOf");
    f.Frames(1);
    EXPECT_FALSE(f.Shown("Music"));
    EXPECT_TRUE(f.Shown("musicOf"));
    EXPECT_FALSE(f.Shown("musicOn"));
    EXPECT_TRUE(f.game().audio().paused());
    f.Press("MusicOn");
    f.Press("SoundOn");
    f.Frames(1);
    EXPECT_TRUE(f.Shown("Music"));
    EXPECT_FALSE(f.game().audio().paused());

    auto* field = f.Find("nameInput")->Get<fs::InputField>();
    field->Focus();
    field->Type("Hawkeye");
    // Ending the edit is what saves the name; it is in the store at once, without another frame.
    field->EndEdit();
    EXPECT_EQ(f.prefs().Get(keys::name), "Hawkeye");
    f.Press("CloseSettings");
    EXPECT_FALSE(f.Shown("SettingsPanel"));
}

TEST(MainMenu, StoreLinksNeedTheConnectivityProbe) {
    for (bool online : {false, true}) {
        // The host gives a fixed answer to the probe, so both outcomes are tested without a
        // network.
        FrontEnd f([online](fs::HostSettings& h) { h.webAnswer = online; });
        OpenMenu(f);
        f.Frames(2);  // the probe's answer reaches the main thread
        EXPECT_EQ(MainMenu::connectionStatus, online);
        f.Press("RateUsFunction");
        f.Press("MoreFunction");
        f.Press("PrivacyButton");
        // The headless bridge records the addresses instead of opening them, in the order of the
        // presses, which the indexes below rely on.
        const auto opened = f.game().host().headlessBridge().openedUrls();
        if (online) {
            EXPECT_FALSE(f.Shown("noInternetPanel"));
            ASSERT_EQ(opened.size(), 3u);
            EXPECT_EQ(opened[0], BuildSettings::rateUrl);
            EXPECT_EQ(opened[1], BuildSettings::moreGamesUrl);
            EXPECT_EQ(opened[2], BuildSettings::privacyUrl);
        } else {
            EXPECT_TRUE(f.Shown("noInternetPanel"));
            EXPECT_TRUE(opened.empty());
            // One press closes the panel, although three refused links asked for it.
            f.Press("OkButton");
            EXPECT_FALSE(f.Shown("noInternetPanel"));
        }
    }
}

// A real request on the background thread: an address where nothing answers fails, and the menu
// learns it on the main thread.
TEST(MainMenu, TheProbeIsARealRequestThatFailsWithNoAnswer) {
    FrontEnd f([](fs::HostSettings& h) { h.webAnswer.reset(); });
    // Starting from true means that only the failed probe can turn it to false, so the wait below
    // cannot succeed on a leftover value.
    MainMenu::connectionStatus = true;  // from an earlier probe
    BuildSettings::probeUrl = "http://127.0.0.1:9/farshot-probe";
    OpenMenu(f);
    // The answer comes from another thread, so the number of frames it takes is not fixed; the
    // wait is on the field, with a limit.
    ASSERT_TRUE(f.Until([] { return !MainMenu::connectionStatus; }, 2000));
    f.Press("RateUsFunction");
    EXPECT_TRUE(f.Shown("noInternetPanel"));
}

TEST(MainMenu, TheQuitDialogAndTheBackKey) {
    FrontEnd f;
    OpenMenu(f);
    f.Press("Backbutton");
    EXPECT_TRUE(f.Shown("exitUi"));
    f.Press("QuitNobutton");
    EXPECT_FALSE(f.Shown("exitUi"));
    // The key is tapped inside a frame so that the menu sees it in that frame's input.
    f.game().FrameWith([](fs::Input& in) { in.TapKey(fs::Key::Escape); });
    EXPECT_TRUE(f.Shown("exitUi"));
    f.Press("QuitYesbutton");
    // Quitting only raises a flag on the engine here, so the test goes on and can read it.
    EXPECT_TRUE(f.engine().quitRequested());
}

TEST(MainMenu, EveryButtonClicks) {
    FrontEnd f;
    OpenMenu(f);
    f.Frames(1);
    // Taken just before the press, so the search covers only a click sound that starts within 0.05
    // s of it.
    const double at = f.engine().time().time();
    f.Press("Settings");
    EXPECT_TRUE(f.game().audio().FindPlay("button_click", at, 0.05).has_value());
}

TEST(MainMenu, AtTheLargestWholeNumberTheGiftStillReplacesAndTheTopLevelIsTheLast) {
    FrontEnd f;
    // Adding the gift to the largest int would overflow, so this start also separates setting from
    // adding.
    f.prefs().Set(keys::cash, INT_MAX);
    f.prefs().Set(keys::gold, INT_MAX);
    f.prefs().Set(keys::xplevel, INT_MAX);
    // Far more than the 1000 points a high level costs, so only the top level itself can hold the
    // rule back.
    f.prefs().Set(keys::xp, 5000);
    OpenMenu(f, false);
    f.Press("claimRewardFunction");
    EXPECT_EQ(f.prefs().Get(keys::cash), 500) << "set, not added";
    EXPECT_EQ(f.prefs().Get(keys::gold), 5);
    // The rule runs once a frame, so several frames give it repeated chances to go past the top.
    f.Frames(3);
    EXPECT_EQ(f.prefs().Get(keys::xplevel), INT_MAX) << "no level above the top, and no wrap to a negative one";
    EXPECT_EQ(f.prefs().Get(keys::xp), 5000) << "no points spent on a level that is not there";
    EXPECT_EQ(f.Text("experienceText"), "Level 2147483647");
}

}  // namespace
