// Energy on a screen that carries the energy strip (not the menu, which fills it on every start):
// the first run, the credit for time away counted in whole minutes of the whole interval, the
// refill and its countdown, a clock set backwards, and the developer key.

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>

#include "frontend/energy_manager.h"
#include "platform/clock/clock.h"
#include "platform/input/input.h"
#include "platform/store/preference_store.h"
#include "platform/ui/interface.h"
#include "platform/ui/widgets.h"
#include "scenes/frontend_ui.h"
#include "state/keys.h"
#include "state/scenes.h"
#include "tests/frontend/front_end.h"

namespace {

using fs::TimeSpan;
using test::FrontEnd;

/// A screen with the energy strip; the store is as `energy` units and a last change `ago`.
struct EnergyScreen {
    // Declared before strip and so destroyed after it, since strip refers to widgets of the scene
    // this fixture runs.
    FrontEnd f;
    frontend::TopStrip strip;

    // Without an ago the store stays untouched, which makes this a first run and leaves the energy
    // argument unused. Otherwise the reference is now minus ago: 7 minutes gives a time 7 minutes
    // past, and -5 minutes one that lies 5 minutes ahead. The store is filled before the scene
    // opens so that the strip starts from it.
    EnergyScreen(int energy, std::optional<TimeSpan> ago) {
        if (ago) {
            f.prefs().Set(keys::firstenergy, 1);
            f.prefs().Set(keys::energy, energy);
            f.prefs().Set(keys::energyTime, fs::FormatDateTime(f.game().clock().Now() + TimeSpan{-ago->totalMilliseconds}));
        }
        f.game().Open(71, [this](fs::Scene& s) { strip = frontend::BuildTopStrip(s, ui::MakeCanvas(s, "canvas")); });
    }
    int energy() { return f.prefs().Get(keys::energy); }
    std::string timer() { return strip.energyTimer->text(); }
    std::string title() { return strip.energyTitle->text(); }
    // Needs a stored reference that parses, as the result is dereferenced directly.
    fs::DateTime stored() { return *fs::ParseDateTime(f.prefs().Get(keys::energyTime)); }
};

TEST(Energy, FirstRunFillsUpAndStartsTheReference) {
    EnergyScreen e(0, std::nullopt);
    e.f.Frames(1);
    EXPECT_EQ(e.energy(), 10);
    EXPECT_EQ(e.f.prefs().Get(keys::firstenergy), 1);
    EXPECT_EQ(e.stored(), e.f.game().clock().Now());
    EXPECT_EQ(e.title(), "ENERGY FULL");
    EXPECT_EQ(e.timer(), "");
    EXPECT_EQ(e.strip.energyCount->text(), "10 / 10");
    EXPECT_FLOAT_EQ(e.strip.energyBar->fillAmount(), 1.0f);
}

// Whole minutes of the whole interval, three to a unit, up to full; then the first frame's rule
// may add one more, as the game always did. A clock set backwards credits nothing, takes nothing
// and starts the countdown again.
TEST(Energy, TimeAwayIsCreditedInWholeMinutesOfTheWholeInterval) {
    struct Case {
        const char* what;
        int energy;
        TimeSpan ago;
        // The first value holds the credit for time away alone; the second also includes the unit
        // that the first frame may add.
        int afterStart, afterFrame;
        const char* timer;
    };
    // At 7 minutes, 7 / 3 gives 2 units, so 4 becomes 6; the reference is still 7 minutes old, so
    // the first frame adds another and reaches 7. At 179 seconds only 2 whole minutes count, which
    // is no unit, and the last second is shown as 00 : 00.
    const Case cases[] = {
        {"7 minutes", 4, TimeSpan::FromMinutes(7), 6, 7, ""},
        {"2 minutes 59", 9, TimeSpan::FromSeconds(179), 9, 9, "00 : 00"},
        {"1 hour 2 minutes", 0, TimeSpan::FromMinutes(62), 10, 10, ""},
        {"2 hours exactly", 5, TimeSpan::FromMinutes(120), 10, 10, ""},
        {"24 minutes", 1, TimeSpan::FromMinutes(24), 9, 10, ""},
        {"clock set 5 minutes back", 4, TimeSpan::FromMinutes(-5), 4, 4, "02 : 59"},
        {"clock set a day back", 0, TimeSpan::FromMinutes(-1440), 0, 0, "02 : 59"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        {
            // The inner block destroys this screen before the next one is built, because both
            // fixtures reset the same static fields.
            EnergyScreen e(c.energy, c.ago);
            e.strip.energy->CheckForenergy();  // the start's credit alone
            EXPECT_EQ(e.energy(), c.afterStart);
        }
        EnergyScreen e(c.energy, c.ago);
        // Taken before the first frame so that an untouched reference can be recognised
        // afterwards.
        const std::string reference = e.f.prefs().Get(keys::energyTime);
        e.f.Frames(1);
        EXPECT_EQ(e.energy(), c.afterFrame);
        EXPECT_EQ(e.timer(), c.timer);
        if (c.afterFrame > c.afterStart || c.ago.totalMilliseconds < 0)
            EXPECT_EQ(e.stored(), e.f.game().clock().Now()) << "the countdown starts again from now";
        else
            EXPECT_EQ(e.f.prefs().Get(keys::energyTime), reference) << "the credit leaves the reference alone";
    }
}

TEST(Energy, OneUnitEveryThreeMinutesWithItsCountdown) {
    EnergyScreen e(5, TimeSpan{0});
    e.f.Frames(1);
    EXPECT_EQ(e.timer(), "02 : 59");
    EXPECT_EQ(e.title(), "ENERGY REFILL IN");
    EXPECT_FLOAT_EQ(e.strip.energyBar->fillAmount(), 0.5f);
    // After 61 of the 180 seconds the display reads 118, one below 180 - 61; after 179 it reads 0,
    // and the unit arrives at 180.
    e.f.game().clock().Advance(TimeSpan::FromSeconds(61));
    e.f.Frames(1);
    EXPECT_EQ(e.timer(), "01 : 58");
    e.f.game().clock().Advance(TimeSpan::FromSeconds(118));
    e.f.Frames(1);
    EXPECT_EQ(e.timer(), "00 : 00");
    EXPECT_EQ(e.energy(), 5);
    e.f.game().clock().Advance(TimeSpan::FromSeconds(1));
    e.f.Frames(1);
    EXPECT_EQ(e.energy(), 6);
    EXPECT_EQ(e.stored(), e.f.game().clock().Now());
    e.f.Frames(1);
    EXPECT_EQ(e.timer(), "02 : 59") << "the next unit needs three more minutes";
    EXPECT_EQ(e.strip.energyCount->text(), "6 / 10");
}

TEST(Energy, AUnitSpentAfterALongFullSpellComesBackAtOnce) {
    // Time away adds nothing to a full store and leaves the reference 40 minutes old. Once a unit
    // is missing, more than three minutes have already passed, so the next frame gives it back.
    EnergyScreen e(10, TimeSpan::FromMinutes(40));
    e.f.Frames(1);
    EXPECT_EQ(e.energy(), 10);
    e.f.prefs().Set(keys::energy, 9);  // a mission start: the reference is not touched
    e.f.Frames(1);
    EXPECT_EQ(e.energy(), 10);
}

TEST(Energy, MoreThanFullIsLeftAloneAndTheBarKeepsItsFill) {
    EnergyScreen e(7, TimeSpan{0});
    e.f.Frames(1);
    // The count follows this value, but the bar keeps the 7 / 10 from the frame before and goes
    // neither to 1.2 nor to 1.
    e.f.prefs().Set(keys::energy, 12);
    e.f.Frames(1);
    EXPECT_EQ(e.energy(), 12);
    EXPECT_EQ(e.strip.energyCount->text(), "12 / 10");
    EXPECT_EQ(e.title(), "ENERGY FULL");
    EXPECT_FLOAT_EQ(e.strip.energyBar->fillAmount(), 0.7f);
}

TEST(Energy, TheSpaceKeySpendsAUnitAndRestartsTheCountdown) {
    // 100 seconds are too short for a unit, so the store still holds 2 when the key is tapped.
    EnergyScreen e(2, TimeSpan::FromSeconds(100));
    e.f.Frames(1);
    e.f.game().FrameWith([](fs::Input& in) { in.TapKey(fs::Key::Space); });
    EXPECT_EQ(e.energy(), 1);
    EXPECT_EQ(e.stored(), e.f.game().clock().Now());
    e.f.prefs().Set(keys::energy, 0);
    e.f.game().FrameWith([](fs::Input& in) { in.TapKey(fs::Key::Space); });
    EXPECT_EQ(e.energy(), 0) << "never below 0";
}

TEST(Energy, ASpaceTypedIntoTheNameFieldSpendsNothing) {
    FrontEnd f;
    f.prefs().Set(keys::init, 1);
    // Today's daily bonus is claimed: its panel would open over the settings.
    f.prefs().Set(keys::firstbonus, 1);
    f.prefs().Set(keys::DailyBonus, fs::FormatDateTime(f.game().clock().Now()));
    f.Open(scenes::MainMenu);
    f.Frames(1);
    f.Press("Settings");
    f.Frames(1);
    const fs::Rect box = f.ui().FindPlaced(*f.Find("nameInput"))->ScreenBounds();
    const fs::Vec2 at = box.center();
    f.game().FrameWith([at](fs::Input& in) {
        in.FingerDown(fs::Input::MouseFinger, at);
        in.FingerUp(fs::Input::MouseFinger, at);
    });
    ASSERT_TRUE(f.ui().wantsTextInput()) << "the tap put the name field into editing";
    f.game().FrameWith([](fs::Input& in) { in.TapKey(fs::Key::Space); });
    EXPECT_EQ(f.prefs().Get(keys::energy), 10);
}

TEST(Energy, AnUnreadableReferenceCountsAsLongAgoAndSaysSo) {
    EnergyScreen e(3, TimeSpan{0});
    // Replaces the readable time the constructor wrote, before the first frame has used it. The 3
    // units then fill up to 10.
    e.f.prefs().Set(keys::energyTime, "yesterday-ish");
    e.f.Frames(1);
    EXPECT_EQ(e.energy(), 10);
    EXPECT_TRUE(e.f.game().console().Contains("energyTime"));
    EXPECT_TRUE(e.f.game().console().Contains("yesterday-ish"));
}

TEST(Energy, AStoredEnergyAtTheLargestWholeNumberIsLeftAsItIs) {
    EnergyScreen e(INT_MAX, TimeSpan::FromMinutes(600));
    e.f.Frames(2);
    EXPECT_EQ(e.energy(), INT_MAX) << "no refill wraps it round";
    EXPECT_EQ(e.title(), "ENERGY FULL");
}

}  // namespace
