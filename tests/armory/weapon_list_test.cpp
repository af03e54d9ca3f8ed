// The rifle list (scene 7) played headless: the sale terms on both sides of every price, the
// badges and buttons of each state, equip and buy that must do nothing, the strip's moves and its
// snap back, and the rifles that are coming soon.

#include <gtest/gtest.h>

#include <string>

#include "armory/weapon_catalogue.h"
#include "armory/weapon_selection.h"
#include "platform/console/console.h"
#include "platform/core/engine.h"
#include "platform/store/preference_store.h"
#include "platform/ui/widgets.h"
#include "state/keys.h"
#include "state/scenes.h"
#include "tests/frontend/front_end.h"

namespace {

using test::FrontEnd;

/// Scene 7 open on a store that `setup` wrote first.
class RifleList {
public:
    explicit RifleList(const std::function<void(fs::PreferenceStore&)>& setup = {}) {
        f.prefs().Set(keys::ingamesniper, 1);  // as the menu's first run leaves it
        if (setup) setup(f.prefs());
        f.Open(scenes::WeaponList);
        f.Frames(2);
    }
    WeaponSelection& list() { return *f.engine().scenes().FindObjectOfType<WeaponSelection>(); }
    /// Shows rifle `n` with a tap on its entry in the strip.
    void Show(int n) {
        f.Press("Gun" + std::to_string(n));
        f.Frames(1);
    }
    float scroll() { return list().gunScroll->value(); }
    FrontEnd f;
};

TEST(RifleList, TheSaleTermsChargeOnlyABalanceThatCoversThePrice) {
    struct Case {
        int rifle;
        bool gold;
        int balance;
        const char* message;  // "" when it is bought
    };
    const Case cases[] = {
        {1, false, 999, "UNLOCKABLE IN ZAVUD EVADIVE!!!"}, {1, false, 1000, ""},
        {1, true, 19, "NOT ENOUGH GOLD!!!"},               {1, true, 20, ""},
        {2, false, 3999, "Not Enough Cash!!!"},            {2, false, 4000, ""},
        {2, true, 399, "NOT ENOUGH GOLD!!!"},              {2, true, 400, ""},
        {3, false, 9999, "UNLOCKABLE IN ZAVUD EVADIVE!!!"}, {3, false, 10000, ""},
        {3, true, 899, "NOT ENOUGH GOLD!!!"},              {3, true, 900, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("rifle " + std::to_string(c.rifle) + (c.gold ? " for gold with " : " for cash with ") +
                     std::to_string(c.balance));
        const fs::IntKey spent = c.gold ? keys::gold : keys::cash, other = c.gold ? keys::cash : keys::gold;
        RifleList r([&](fs::PreferenceStore& p) {
            p.Set(spent, c.balance);
            p.Set(other, 77);
        });
        r.Show(c.rifle);
        r.f.Press("BuyGunGenericButton");
        r.f.Frames(1);
        EXPECT_EQ(r.f.Text("buyGunPriceCash"), Rifle(c.rifle)->cashPrice);
        EXPECT_EQ(r.f.Text("buyGunPriceGold"), Rifle(c.rifle)->goldPrice);
        r.f.Press(c.gold ? "BuyMainFunctionGold" : "BuyMainFunctionCash");
        r.f.Frames(1);
        const bool bought = std::string(c.message).empty();
        EXPECT_EQ(r.f.prefs().Get(keys::gun(c.rifle)), bought ? 1 : 0);
        EXPECT_EQ(r.f.prefs().Get(spent), bought ? 0 : c.balance) << "all of it, or nothing";
        EXPECT_EQ(r.f.prefs().Get(other), 77) << "the other balance is untouched";
        EXPECT_EQ(r.f.prefs().Get(keys::ingamesniper), 1) << "buying does not equip";
        EXPECT_EQ(r.f.Shown("buyPanel"), !bought);
        EXPECT_EQ(r.f.Shown("cantBuyPanel"), !bought);
        if (!bought) {
            EXPECT_EQ(r.f.Text("cantBuyText"), c.message);
            // The message stays about two seconds.
            r.f.Seconds(1.8);
            EXPECT_TRUE(r.f.Shown("cantBuyPanel"));
            r.f.Seconds(0.3);
            EXPECT_FALSE(r.f.Shown("cantBuyPanel"));
        }
    }
}

TEST(RifleList, RiflesFourToNineAreComingSoonAndCannotBeBought) {
    RifleList r([](fs::PreferenceStore& p) {
        p.Set(keys::cash, 100000);
        p.Set(keys::gold, 10000);
    });
    for (int n = 4; n <= 9; ++n) {
        SCOPED_TRACE("rifle " + std::to_string(n));
        r.Show(n);
        EXPECT_TRUE(r.f.Shown("comingSoonImage"));
        EXPECT_TRUE(r.f.Shown("lockedImage"));
        EXPECT_FALSE(r.f.Shown("buyGunButton")) << "no buy button while it is coming soon";
        EXPECT_EQ(r.f.Text("name"), Rifle(n)->name) << "its own name, not the last one shown";
        EXPECT_EQ(r.f.Text("tier"), "");
        EXPECT_EQ(r.f.Text("levelText"), Rifle(n)->levelText);
        EXPECT_FLOAT_EQ(r.list().damage->fillAmount(), Rifle(n)->damage);
        // The panel still shows the prices; the buy buttons do nothing.
        r.list().BuyGunGenericButton();
        r.f.Frames(1);
        EXPECT_EQ(r.f.Text("buyGunPriceCash"), Rifle(n)->cashPrice);
        r.f.Press("BuyMainFunctionCash");
        r.f.Press("BuyMainFunctionGold");
        r.f.Frames(1);
        EXPECT_EQ(r.f.prefs().Get(keys::gun(n)), 0);
        EXPECT_FALSE(r.f.Shown("cantBuyPanel"));
        r.f.Press("BackFromBuy");
    }
    EXPECT_EQ(r.f.prefs().Get(keys::cash), 100000);
    EXPECT_EQ(r.f.prefs().Get(keys::gold), 10000);
}

TEST(RifleList, TheBadgesAndButtonsFollowOwnershipAndTheEquippedRifle) {
    struct Case {
        const char* what;
        int shown, equipped, owned;  // owned: 0 = none, else that rifle
        const char* badge;
        bool buy, equip;
    };
    const Case cases[] = {
        {"rifle 1 equipped from the first run, not bought", 1, 1, 0, "equippedImage", true, false},
        {"rifle 1 equipped and bought", 1, 1, 1, "equippedImage", false, false},
        {"rifle 2 owned, rifle 1 equipped", 2, 1, 2, "unlockedImage", false, true},
        {"rifle 2 owned and equipped", 2, 2, 2, "equippedImage", false, false},
        {"rifle 3 not owned", 3, 1, 0, "lockedImage", true, false},
        {"rifle 1 bought, rifle 2 equipped", 1, 2, 1, "unlockedImage", false, true},
    };
    const char* badges[] = {"lockedImage", "unlockedImage", "equippedImage"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RifleList r([&](fs::PreferenceStore& p) {
            if (c.owned) p.Set(keys::gun(c.owned), 1);
        });
        r.f.prefs().Set(keys::ingamesniper, c.equipped);
        r.Show(c.shown);
        for (const char* b : badges) EXPECT_EQ(r.f.Shown(b), std::string(b) == c.badge) << b;
        EXPECT_EQ(r.f.Shown("buyGunButton"), c.buy);
        EXPECT_EQ(r.f.Shown("nextButton"), c.equip);
        // The strip's padlocks are off exactly the owned rifles.
        for (int n = 1; n <= 9; ++n) EXPECT_EQ(r.f.Shown("lock" + std::to_string(n)), n != c.owned) << n;
    }
}

TEST(RifleList, EquipNeedsARifleOwnedAndBuyNeedsThePanelOpenedFirst) {
    RifleList r([](fs::PreferenceStore& p) {
        p.Set(keys::cash, 50000);
        p.Set(keys::gun(2), 1);
    });
    // Rifle 3 is not owned: equipping it does nothing.
    r.Show(3);
    r.list().NextButton();
    r.f.Frames(1);
    EXPECT_EQ(r.f.prefs().Get(keys::ingamesniper), 1);
    // Buying before the buy panel was ever opened on this screen does nothing.
    r.list().BuyMainFunctionCash();
    r.list().BuyMainFunctionGold();
    r.f.Frames(1);
    EXPECT_EQ(r.f.prefs().Get(keys::gun(3)), 0);
    EXPECT_EQ(r.f.prefs().Get(keys::cash), 50000);
    EXPECT_FALSE(r.f.Shown("cantBuyPanel"));
    // Rifle 2 is owned: equipping it writes the choice and hides the button.
    r.Show(2);
    ASSERT_TRUE(r.f.Shown("nextButton"));
    r.f.Press("NextButton");
    r.f.Frames(1);
    EXPECT_EQ(r.f.prefs().Get(keys::ingamesniper), 2);
    EXPECT_FALSE(r.f.Shown("nextButton"));
    EXPECT_TRUE(r.f.Shown("equippedImage"));
}

TEST(RifleList, StartsOnRifleOneWithTheScopeOverlayChosen) {
    RifleList r([](fs::PreferenceStore& p) { p.Set(keys::ingamescope, 5); });
    // The shown rifle goes to the console when it changes, not every frame.
    r.f.Frames(10);
    int said = 0;
    for (const std::string& l : r.f.game().console().AllLines()) said += l.find("WeaponSelection: rifle 1") != std::string::npos;
    EXPECT_EQ(said, 1);
    EXPECT_EQ(WeaponSelection::selectedGun, 1);
    EXPECT_EQ(r.f.prefs().Get(keys::ingamescope), 1);
    EXPECT_EQ(r.f.Text("name"), "XM-109");
    EXPECT_EQ(r.f.Text("tier"), "TIER 1");
    EXPECT_TRUE(r.f.Shown("shownRifle1"));
    for (int n = 2; n <= 9; ++n) EXPECT_FALSE(r.f.Shown("shownRifle" + std::to_string(n)));
    EXPECT_FALSE(r.f.Shown("gunPreviousButton"));
    EXPECT_TRUE(r.f.Shown("gunNextButton"));
    const RifleRow& one = *Rifle(1);
    EXPECT_FLOAT_EQ(r.list().damage->fillAmount(), one.damage);
    EXPECT_FLOAT_EQ(r.list().range->fillAmount(), one.range);
    EXPECT_FLOAT_EQ(r.list().stability->fillAmount(), one.stability);
    EXPECT_FLOAT_EQ(r.list().reloadtime->fillAmount(), one.reloadTime);
}

TEST(RifleList, TheArrowsShowTheNextRifleAndMoveTheStripForAQuarterSecond) {
    RifleList r;
    r.f.Press("NextGunFunction");
    r.f.Frames(1);
    EXPECT_EQ(WeaponSelection::selectedGun, 2);
    EXPECT_TRUE(r.f.Shown("shownRifle2"));
    EXPECT_TRUE(r.f.Shown("gunPreviousButton"));
    EXPECT_GT(r.scroll(), 0);
    r.f.Seconds(0.5);
    // 0.01 a frame for a quarter second, short of rifle 1's forward target (0.108).
    EXPECT_NEAR(r.scroll(), 0.1f, 0.015f);
    EXPECT_FALSE(r.list().moveForward);
    const float rested = r.scroll();
    r.f.Seconds(0.3);
    EXPECT_FLOAT_EQ(r.scroll(), rested) << "it stops when the quarter second is up";
    r.f.Press("PreviousGunFunction");
    r.f.Seconds(0.5);
    EXPECT_EQ(WeaponSelection::selectedGun, 1);
    EXPECT_NEAR(r.scroll(), 0, 1e-4f) << "rifle 2's backward target";
    // At the last rifle there is no next one.
    r.Show(9);
    EXPECT_FALSE(r.f.Shown("gunNextButton"));
    r.list().NextGunFunction();
    r.f.Frames(1);
    EXPECT_EQ(WeaponSelection::selectedGun, 9);
}

TEST(RifleList, TheStripSnapsBackFromFarPastRifleThreeAndAScrollRequestLastsHalfASecond) {
    RifleList r;
    r.list().gunScroll->SetValue(0.35f);
    r.f.Frames(1);
    EXPECT_FLOAT_EQ(r.scroll(), ListSnapBack);
    r.list().gunScroll->SetValue(0.3f);
    r.f.Frames(1);
    EXPECT_FLOAT_EQ(r.scroll(), 0.3f) << "only above 0.3";
    // "weapon" = 2 brings rifle 2's rest position halfway nearer a frame, then clears itself.
    r.list().gunScroll->SetValue(0);
    r.f.prefs().Set(keys::weapon, 2);
    r.f.Frames(1);
    EXPECT_NEAR(r.scroll(), 0.107f / 2, 1e-4f);
    r.f.Frames(8);
    EXPECT_NEAR(r.scroll(), 0.107f, 1e-3f);
    r.f.Seconds(0.6);
    EXPECT_EQ(r.f.prefs().Get(keys::weapon), 0);
}

}  // namespace
