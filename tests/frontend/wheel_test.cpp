// The wheel of fortune on the main menu, driven headless on a fake clock: where each sector lies
// (a sweep over the angles, and the face drawn to match), what each pays, the free spin's timer
// and its countdown, paid spins, presses during a spin, and a spin's length from the seed.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "frontend/spinning_reward_system.h"
#include "frontend/wheel_of_fortune.h"
#include "platform/clock/clock.h"
#include "platform/console/console.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/store/preference_store.h"
#include "scenes/daily_panels.h"
#include "state/keys.h"
#include "state/scenes.h"
#include "tests/frontend/front_end.h"

namespace {

using fs::TimeSpan;
using test::FrontEnd;

constexpr TimeSpan Hours(double h) { return {static_cast<int64_t>(h * 3'600'000)}; }

// --- where the sectors lie --------------------------------------------------------------------

/// The sectors as the rules give them: result 1 to 6, 0 for no reward, both bounds outside.
struct Rule {
    double from, to;
    int result;
};
constexpr Rule Rules[] = {
    {24.032, 68.227, 1},  {69.957, 113.516, 0}, {115.0, 157.73, 2},   {159.35, 201.92, 3},
    {203.62, 245.72, 4},  {247.85, 290.327, 0}, {292.87, 336.11, 5},  {338.66, 381.99, 6},
};

/// -1 between sectors, else the sector's result.
int Expected(double angle) {
    for (const Rule& r : Rules)
        if (angle > r.from && angle < r.to) return r.result;
    return -1;
}
int Actual(float angle) {
    const WheelSector* s = SectorAt(angle);
    return s ? s->rewardIndex : -1;
}

TEST(Wheel, EverySectorsBoundsOnBothSidesAndTheGapsBetween) {
    constexpr double Eps = 0.001;
    for (const Rule& r : Rules) {
        SCOPED_TRACE("sector from " + std::to_string(r.from));
        EXPECT_EQ(Actual(static_cast<float>(r.from)), -1) << "the lower bound is outside";
        EXPECT_EQ(Actual(static_cast<float>(r.from + Eps)), r.result);
        if (r.to < 360) {
            EXPECT_EQ(Actual(static_cast<float>(r.to - Eps)), r.result);
            EXPECT_EQ(Actual(static_cast<float>(r.to)), -1) << "the upper bound is outside";
        }
    }
    // The wheel's angles stop below 360: the last sector runs to the end, and 0 to 24.032 is none.
    for (float a : {0.0f, 10.0f, 21.99f, 24.0f, 24.032f, 68.5f, 114.0f, 158.5f, 202.5f, 246.5f, 291.5f, 337.5f})
        EXPECT_EQ(Actual(a), -1) << a;
    EXPECT_EQ(Actual(359.999f), 6);
    // A sweep over the whole turn, a hundredth of a degree apart, against the rules.
    for (int i = 0; i < 36000; ++i) {
        const double a = i / 100.0 + 0.005;
        ASSERT_EQ(Actual(static_cast<float>(a)), Expected(a)) << "at " << a;
    }
}

TEST(Wheel, TheFaceIsDrawnWithEachSectorWhereTheRulesPutIt) {
    // The face is dark between the sectors: at each sector's middle it is bright, in each narrow
    // gap it is dark, and the wedge before the first sector has a colour of its own.
    const fs::Sprite& face = *SharedDailyPanelSprites().wheel;
    auto at = [&face](double clockwiseDeg) {
        const double a = clockwiseDeg * 3.14159265358979 / 180, r = face.width * 0.35;
        const int x = static_cast<int>(face.width / 2 + r * std::sin(a));
        const int y = static_cast<int>(face.height / 2 - r * std::cos(a));
        const uint8_t* p = &face.rgba[(static_cast<size_t>(y) * face.width + x) * 4];
        return p[0] + p[1] + p[2];
    };
    constexpr int Dark = 0x1a + 0x1f + 0x2a + 12;
    for (const Rule& r : Rules) {
        const double mid = (r.from + std::min(r.to, 360.0)) / 2;
        EXPECT_GT(at(mid), Dark * 2) << "sector from " << r.from;
    }
    const double gaps[] = {68.227 + 0.86, 113.516 + 0.74, 157.73 + 0.81, 201.92 + 0.85, 245.72 + 1.06, 290.327 + 1.27,
                           336.11 + 1.27};
    for (double g : gaps) EXPECT_LE(at(g), Dark) << "gap at " << g;
    EXPECT_GT(at(12), Dark * 2) << "the wedge that spins again";
}

// --- the wheel on the menu ------------------------------------------------------------------------

/// The menu with the wheel's panel open; no daily bonus is due.
struct WheelMenu {
    FrontEnd f;
    explicit WheelMenu(uint64_t seed = 1, bool spunBefore = false)
        : f([seed](fs::HostSettings& h) { h.seed = seed; }) {
        f.prefs().Set(keys::init, 1);
        f.prefs().Set(keys::firstbonus, 1);
        f.prefs().Set(keys::DailyBonus, fs::FormatDateTime(f.game().clock().Now()));
        if (spunBefore) f.prefs().Set(keys::first, 1);
    }
    void Open() {
        f.Open(scenes::MainMenu);
        f.Frames(1);
        f.Press("OpenWheel");
        f.Frames(1);
    }
    SpinningRewardSystem& wheel() {
        auto* w = f.engine().scenes().FindObjectOfType<SpinningRewardSystem>();
        EXPECT_NE(w, nullptr);
        return *w;
    }
    /// Readies the wheel to stop at `angle` on the next physics step after a spin starts.
    void StopNextAt(float angle) {
        wheel().object().SetLocalEulerAngles({0, 0, angle});
        wheel().timer = fs::GameTime::FixedStepNs * 1e-9f;
    }
    void Spin(const char* button, float angle) {
        StopNextAt(angle);
        f.Press(button);
        f.Frames(2);
    }
    int pref(fs::IntKey k) { return f.prefs().Get(k); }
};

TEST(Wheel, TheFirstSpinIsFreeAndEachRewardSectorPaysWhatItShows) {
    struct Case {
        float angle;
        int cash, gold, energy;
        const char* line;
    };
    const Case cases[] = {
        {46, 500, 0, 5, "500 CASH"},        {136, 0, 0, 7, "2 ENERGY REWARD"}, {180, 0, 15, 5, "15 GOLD"},
        {224, 1500, 0, 5, "1500 CASH"},     {314, 0, 45, 5, "45 GOLD"},        {350, 0, 0, 6, "1 ENERGY REWARD"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        WheelMenu w;
        w.Open();
        EXPECT_EQ(w.f.Text("hrstime"), "SPIN NOW !!!");
        EXPECT_EQ(w.f.Text("inPanelTime"), "SPIN NOW !!!");
        EXPECT_TRUE(WheelOfFortune::LetsSpin);
        w.f.prefs().Set(keys::energy, 5);
        w.Spin("SpinFunction", c.angle);
        EXPECT_FALSE(w.wheel().spin);
        EXPECT_EQ(w.pref(keys::first), 1);
        EXPECT_EQ(w.pref(keys::cash), c.cash);
        EXPECT_EQ(w.pref(keys::gold), c.gold);
        EXPECT_EQ(w.pref(keys::energy), c.energy);
        EXPECT_TRUE(w.f.Shown("CashReward_Panel"));
        EXPECT_EQ(w.f.Text("wheelRewardText"), c.line);
        EXPECT_FLOAT_EQ(w.f.prefs().Get(keys::spintimer), 250.0f);
        EXPECT_EQ(*fs::ParseDateTime(w.f.prefs().Get(keys::timeHr)), w.f.game().clock().Now());
        EXPECT_FALSE(WheelOfFortune::LetsSpin);
        EXPECT_FALSE(w.f.CanPress("SpinFunction")) << "the next free spin is 11 hours away";
        w.f.Press("collectButton");
        EXPECT_FALSE(w.f.Shown("CashReward_Panel"));
    }
}

TEST(Wheel, TheEnergyRewardsStopAtTen) {
    struct Case {
        float angle;
        int before, after;
    };
    const Case cases[] = {
        {136, 7, 9}, {136, 8, 10}, {136, 9, 10}, {136, 10, 10}, {136, 12, 12},  // two energy
        {350, 9, 10}, {350, 10, 10},                                            // one energy
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.angle) + " at " + std::to_string(c.before));
        WheelMenu w;
        w.Open();
        w.f.prefs().Set(keys::energy, c.before);
        w.Spin("SpinFunction", c.angle);
        EXPECT_EQ(w.pref(keys::energy), c.after);
        EXPECT_TRUE(w.wheel().re) << "a full bar still counts as this spin's payment";
        EXPECT_FALSE(WheelOfFortune::LetsSpin);
    }
}

TEST(Wheel, NoLuckEndsTheSpinAndAStopBetweenSectorsSpinsAgain) {
    WheelMenu w;
    w.Open();
    w.Spin("SpinFunction", 90);  // no reward
    EXPECT_FALSE(w.wheel().spin);
    EXPECT_FALSE(w.f.Shown("CashReward_Panel"));
    EXPECT_TRUE(WheelOfFortune::LetsSpin) << "the free spin is still open";
    w.f.Frames(1);
    EXPECT_EQ(w.f.Text("hrstime"), "SPIN NOW !!!");
    EXPECT_TRUE(w.f.CanPress("SpinFunction"));

    w.Spin("SpinFunction", 10);  // the wedge before the first sector
    EXPECT_TRUE(w.wheel().spin) << "turning again at once, at no cost";
    EXPECT_GE(w.wheel().timer, 3.9f);
    EXPECT_EQ(w.pref(keys::gold), 0);
    EXPECT_TRUE(w.f.Until([&w] { return !w.wheel().spin; }, 40 * 60));
}

// Every spin that charges pays the sector it stops on, even after a paying free spin in the same
// visit; a press while the wheel turns does nothing.
TEST(Wheel, EveryPaidSpinPaysAndAPressDuringASpinDoesNothing) {
    WheelMenu w;
    w.Open();
    w.f.prefs().Set(keys::gold, 25);
    w.Spin("SpinFunction", 46);
    EXPECT_EQ(w.pref(keys::cash), 500);
    w.f.Press("collectButton");

    w.Spin("VipSpin", 180);
    EXPECT_EQ(w.pref(keys::gold), 25 - 10 + 15) << "charged 10, paid 15";
    EXPECT_EQ(w.f.Text("wheelRewardText"), "15 GOLD");
    w.f.Press("collectButton");

    // A long spin, pressed again and again while it turns: one charge.
    w.wheel().timer = 4;
    w.f.Press("VipSpin");
    EXPECT_EQ(w.pref(keys::gold), 20);
    w.f.Frames(3);
    ASSERT_TRUE(w.wheel().spin);
    EXPECT_FALSE(w.f.CanPress("VipSpin")) << "the buttons say so";
    EXPECT_FALSE(w.f.CanPress("SpinFunction"));
    EXPECT_FALSE(w.f.CanPress("closeWheelButton")) << "a spin paid for is seen to its end";
    for (int i = 0; i < 3; ++i) w.wheel().VipSpin();
    w.wheel().SpinFunction();
    EXPECT_EQ(w.pref(keys::gold), 20);
    // The back key leaves the turning wheel open, and closes it once it stands still.
    w.f.game().FrameWith([](fs::Input& in) { in.TapKey(fs::Key::Escape); });
    EXPECT_TRUE(w.f.Shown("wheelPanel"));
    EXPECT_FALSE(w.f.Shown("exitUi"));
    ASSERT_TRUE(w.f.Until([&w] { return !w.wheel().spin; }, 40 * 60));

    // Too little gold: nothing.
    w.f.prefs().Set(keys::gold, 9);
    w.wheel().VipSpin();
    EXPECT_FALSE(w.wheel().spin);
    EXPECT_EQ(w.pref(keys::gold), 9);
}

// --- the free spin's timer ----------------------------------------------------------------------------

/// The wheel screen with the last paying stop `ago` before now.
void StoreLastStop(WheelMenu& w, TimeSpan ago) {
    w.f.prefs().Set(keys::timeHr, fs::FormatDateTime(w.f.game().clock().Now() + TimeSpan{-ago.totalMilliseconds}));
}

TEST(Wheel, TheCountdownShowsTheRealTimeLeftAndTheSpinOpensAfterElevenHoursHoweverLongAgo) {
    struct Case {
        const char* what;
        TimeSpan ago;
        const char* label;
    };
    const Case cases[] = {
        {"just now", {}, "11 : 0 : 0"},
        {"a second ago", TimeSpan::FromSeconds(1), "10 : 59 : 59"},
        {"an hour and a half ago", Hours(1.5), "9 : 30 : 0"},
        {"a second short of eleven hours", {Hours(11).totalMilliseconds - 1000}, "0 : 0 : 1"},
        {"eleven hours ago", Hours(11), "SPIN NOW !!!"},
        {"a day ago", Hours(24), "SPIN NOW !!!"},
        {"30 hours ago", Hours(30), "SPIN NOW !!!"},
        {"35 hours ago", Hours(35), "SPIN NOW !!!"},
        {"a year ago", Hours(24 * 365), "SPIN NOW !!!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WheelMenu w(1, true);
        StoreLastStop(w, c.ago);
        w.Open();
        w.f.Frames(1);
        EXPECT_EQ(w.f.Text("hrstime"), c.label);
        EXPECT_EQ(w.f.Text("inPanelTime"), c.label);
        EXPECT_EQ(w.f.CanPress("SpinFunction"), std::string(c.label) == "SPIN NOW !!!");
    }
    // Seconds run 59 to 0, never 60; the label turns at the eleventh hour.
    WheelMenu w(1, true);
    StoreLastStop(w, {Hours(10).totalMilliseconds + 59 * 60'000 + 57'000});
    w.Open();
    std::vector<std::string> seen;
    for (int i = 0; i < 5; ++i) {
        w.f.Frames(2);
        seen.push_back(w.f.Text("hrstime"));
        w.f.game().clock().Advance(TimeSpan::FromSeconds(1));
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"0 : 0 : 3", "0 : 0 : 2", "0 : 0 : 1", "SPIN NOW !!!", "SPIN NOW !!!"}));
}

// A clock set back before the last paying stop opens nothing early: the wait starts again from
// now, never longer than eleven hours; a free spin already open stays open.
TEST(Wheel, AClockSetBackOpensNothingEarlyAndLocksNothingOpen) {
    WheelMenu w(1, true);
    StoreLastStop(w, Hours(-5));
    w.Open();
    w.f.Frames(1);
    EXPECT_EQ(w.f.Text("hrstime"), "11 : 0 : 0");
    EXPECT_EQ(*fs::ParseDateTime(w.f.prefs().Get(keys::timeHr)), w.f.game().clock().Now());
    EXPECT_FALSE(w.f.CanPress("SpinFunction"));
    w.f.game().clock().Advance(Hours(11));
    w.f.Frames(2);
    EXPECT_TRUE(w.f.CanPress("SpinFunction"));

    // Open now; the clock goes back a day: still open for this visit.
    w.f.game().clock().Advance(Hours(-24));
    w.f.Frames(2);
    EXPECT_EQ(w.f.Text("hrstime"), "SPIN NOW !!!");
    EXPECT_TRUE(w.f.CanPress("SpinFunction"));
}

TEST(Wheel, AStoredStopTimeThatCannotBeReadCountsAsLongAgo) {
    WheelMenu w(1, true);
    w.f.prefs().Set(keys::timeHr, "yesterday at noon");
    w.Open();
    w.f.Frames(1);
    EXPECT_EQ(w.f.Text("hrstime"), "SPIN NOW !!!");
    EXPECT_TRUE(w.f.CanPress("SpinFunction"));
    EXPECT_TRUE(w.f.game().console().Contains("key \"timeHr\" holds \"yesterday at noon\""));
    EXPECT_EQ(w.f.prefs().Get(keys::timeHr), "yesterday at noon") << "kept until a paying stop writes it";
}

TEST(Wheel, AFirstStartOffersTheFreeSpinAndStoresItsTimes) {
    WheelMenu w;
    w.Open();
    for (fs::StringKey k : {keys::PlayDate, keys::time, keys::timeHr})
        EXPECT_EQ(*fs::ParseDateTime(w.f.prefs().Get(k)), w.f.game().clock().Now()) << k.name;
    EXPECT_EQ(w.pref(keys::d), 0);
    EXPECT_EQ(w.pref(keys::first), 0) << "set by the first press";
}

// The spin's length comes from the game's seeded generator: a seed gives the same stop twice, and
// another seed another one. A spin lasts its whole seconds and slows down evenly.
TEST(Wheel, ASeededSpinRepeats) {
    auto spin = [](uint64_t seed) {
        WheelMenu w(seed);
        w.Open();
        const float seconds = w.wheel().timer;
        EXPECT_GE(seconds, 4);
        EXPECT_LE(seconds, 11);
        EXPECT_EQ(seconds, std::floor(seconds));
        w.f.Press("SpinFunction");
        int steps = 0;
        const int64_t before = w.f.engine().time().fixedStepCount();
        EXPECT_TRUE(w.f.Until([&w] { return !w.wheel().spin; }, 40 * 120));
        steps = static_cast<int>(w.f.engine().time().fixedStepCount() - before);
        return std::tuple{w.wheel().angle(), w.pref(keys::cash) + w.pref(keys::gold) * 1000, seconds, steps};
    };
    const auto a = spin(5), b = spin(5);
    EXPECT_EQ(a, b);
    // At least the drawn time at 50 steps a second (more when it stopped between sectors).
    EXPECT_GE(std::get<3>(a), static_cast<int>(std::get<2>(a) * 50) - 2);
    bool differs = false;
    for (uint64_t seed : {6, 7, 8, 9})
        if (spin(seed) != a) differs = true;
    EXPECT_TRUE(differs);
}

}  // namespace
