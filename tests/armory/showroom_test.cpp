// The showroom (scene 8) played headless: the row run by the slot buttons, the rifles the trigger
// zone takes by name (in the real physics as the row slides), the padlocks and actions, its buy
// panel on the rifle list's terms, the inspect view; and the upgrade panel's marks, box and zone.

#include <gtest/gtest.h>

#include <string>

#include "armory/weapon_catalogue.h"
#include "armory/weapon_selection_scene_new.h"
#include "armory/weapons_upgras_handler.h"
#include "platform/console/console.h"
#include "platform/input/input.h"
#include "platform/core/engine.h"
#include "platform/physics/physics.h"
#include "platform/store/preference_store.h"
#include "platform/ui/layout.h"
#include "platform/ui/touch_pad.h"
#include "state/keys.h"
#include "state/scenes.h"
#include "tests/frontend/front_end.h"

namespace {

using test::FrontEnd;

class Showroom {
public:
    explicit Showroom(const std::function<void(fs::PreferenceStore&)>& setup = {}) {
        f.prefs().Set(keys::ingamesniper, 1);
        if (setup) setup(f.prefs());
        f.Open(scenes::Showroom);
        f.Frames(2);
    }
    WeaponSelectionSceneNew& room() { return *f.engine().scenes().FindObjectOfType<WeaponSelectionSceneNew>(); }
    float row() { return room().weaponScroll->value(); }
    /// Only slot `n`'s highlight is shown.
    bool OnlyHighlighted(int n) {
        for (int k = 1; k <= 6; ++k)
            if (f.Shown("selectedGunsImage" + std::to_string(k)) != (k == n)) return false;
        return true;
    }
    FrontEnd f;
};

TEST(Showroom, ASlotButtonRunsTheRowToItsSlotAtHalfAUnitASecond) {
    Showroom s;
    EXPECT_FLOAT_EQ(s.row(), 0.85f) << "slot 1 in the zone";
    EXPECT_TRUE(s.OnlyHighlighted(1));
    s.f.Press("Gun4Button");
    s.f.Seconds(0.5);
    EXPECT_NEAR(s.row(), 0.85f - 0.25f, 0.02f);
    EXPECT_TRUE(s.room().buttonPressed);
    s.f.Seconds(0.6);
    EXPECT_FLOAT_EQ(s.row(), 0.342f);
    EXPECT_FALSE(s.room().buttonPressed);
    // Slots 2 and 3 went through the zone on the way; the choice is still the button's.
    EXPECT_EQ(s.room().selectedGun, 4);
    EXPECT_TRUE(s.f.Shown("standRifle4"));
    EXPECT_FALSE(s.f.Shown("standRifle1"));
    s.f.Frames(3);
    EXPECT_TRUE(s.OnlyHighlighted(4)) << "the zone lights the slot once the row rests there";
}

TEST(Showroom, TheTriggerZoneTakesTheRifleThatEntersItByName) {
    struct Case {
        const char* name;
        int slot;  // 0: nothing changes
    };
    const Case cases[] = {{"Xm109_Unselected", 1}, {"Dummy", 1},           {"Tac330_Unselected", 2},
                          {"Xm500_Unselected", 3}, {"Cheyatam200_Unselected", 4}, {"Dmr25_Unselected", 5},
                          {"Dsr50_Unselected", 6}, {"Dsr50", 0},           {"rangeUpgradeUnselected", 0}};
    Showroom s;
    auto& zone = *s.f.engine().scenes().FindObjectOfType<WeaponColliderCheck>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        s.room().selectedGun = 3;
        s.room().buttonPressed = false;
        fs::Object& other = s.f.engine().scenes().active().Create(c.name);
        auto& collider = other.Add<fs::Collider>();
        zone.OnTriggerEnter(collider);
        EXPECT_EQ(s.room().selectedGun, c.slot ? c.slot : 3);
        EXPECT_EQ(s.room().buttonPressed, c.slot != 0);
        if (c.slot) {
            EXPECT_TRUE(s.OnlyHighlighted(c.slot));
        }
        s.f.engine().scenes().active().Destroy(other);
        s.f.Frames(1);
    }
}

TEST(Showroom, SlidingTheRowBringsARifleIntoTheZoneWhichTakesIt) {
    Showroom s;
    // The player drags the row's scrollbar to the far end: slot 6's rifle comes into the zone.
    s.room().weaponScroll->SetValue(0.01f);
    s.f.Frames(6);
    EXPECT_EQ(s.room().selectedGun, 6);
    EXPECT_TRUE(s.OnlyHighlighted(6));
    s.f.Seconds(0.2);
    EXPECT_FLOAT_EQ(s.row(), 0) << "and runs it to its place";
    EXPECT_TRUE(s.f.Shown("standRifle6"));
}

TEST(Showroom, PadlocksAndActionsFollowOwnership) {
    Showroom s([](fs::PreferenceStore& p) { p.Set(keys::gun(3), 1); });
    struct Case {
        int slot;
        bool owned;
    };
    for (const Case c : {Case{1, true}, Case{3, true}, Case{2, false}, Case{5, false}}) {
        SCOPED_TRACE("slot " + std::to_string(c.slot));
        s.room().GunButton(c.slot);
        s.f.Frames(1);
        if (c.slot != 1) {
            EXPECT_EQ(s.f.Shown("lock" + std::to_string(c.slot)), !c.owned);
        }
        EXPECT_EQ(s.f.Shown("equipButton"), c.owned);
        EXPECT_EQ(s.f.Shown("upgradeButton"), c.owned);
        EXPECT_EQ(s.f.Shown("BuyButton"), !c.owned);
    }
    EXPECT_EQ(s.f.Text("cash"), "0");
}

TEST(Showroom, TheBuyPanelShowsWhatBuyingReallyChargesAndEquipFollowsOwnership) {
    Showroom s([](fs::PreferenceStore& p) {
        p.Set(keys::cash, 3999);
        p.Set(keys::gold, 400);
    });
    for (int n = 2; n <= 6; ++n) {
        SCOPED_TRACE("slot " + std::to_string(n));
        s.f.Press("Gun" + std::to_string(n) + "Button");
        s.f.Frames(1);
        s.f.Press("BuyButtonFunction");
        s.f.Frames(1);
        EXPECT_EQ(s.f.Text("cashPrice"), Rifle(n)->cashPrice) << "not 100";
        EXPECT_EQ(s.f.Text("goldPrice"), Rifle(n)->goldPrice);
        EXPECT_EQ(s.f.Text("BuyTitleText"), Slot(n)->title);
        EXPECT_EQ(s.f.Shown("comingSoonImage"), n >= 4);
        s.room().BackFromBuy();
        s.f.Seconds(0.3);
    }
    // Rifle 2 is short of cash by one: the sale terms' message, nothing charged.
    s.f.Press("Gun2Button");
    s.f.Seconds(2);
    s.f.Press("BuyButtonFunction");
    s.f.Seconds(0.3);
    s.f.Press("BuyMainFunctionCash");
    s.f.Frames(1);
    EXPECT_EQ(s.f.Text("cantBuyText"), "Not Enough Cash!!!");
    EXPECT_EQ(s.f.prefs().Get(keys::cash), 3999);
    // Equip of a rifle not owned does nothing.
    s.room().EquipFunction();
    EXPECT_EQ(s.f.prefs().Get(keys::ingamesniper), 1);
    // For gold it is bought, and then it can be equipped.
    s.f.Press("BuyMainFunctionGold");
    s.f.Seconds(0.3);
    EXPECT_EQ(s.f.prefs().Get(keys::gun(2)), 1);
    EXPECT_EQ(s.f.prefs().Get(keys::gold), 0);
    EXPECT_FALSE(s.f.Shown("buyPanel"));
    EXPECT_EQ(s.f.prefs().Get(keys::ingamesniper), 1) << "buying does not equip";
    s.f.Press("EquipFunction");
    s.f.Frames(1);
    EXPECT_EQ(s.f.prefs().Get(keys::ingamesniper), 2);
    EXPECT_TRUE(s.f.Shown("equippedImage"));
    // Slot 4 cannot be bought whatever the balance.
    s.f.prefs().Set(keys::cash, 1000000);
    s.room().GunButton(4);
    s.room().BuyMainFunctionCash();
    EXPECT_EQ(s.f.prefs().Get(keys::gun(4)), 0);
    // Slot 1 is always owned and opens no buy panel.
    s.room().GunButton(1);
    s.room().BuyButtonFunction();
    s.f.Frames(1);
    EXPECT_FALSE(s.f.Shown("buyPanel"));
    s.f.Press("EquipFunction");
    EXPECT_EQ(s.f.prefs().Get(keys::ingamesniper), 1);
}

TEST(Showroom, InspectBringsTheCameraCloseAndADragTurnsTheRifle) {
    Showroom s;
    fs::Object& camera = *s.f.Find("initialCamera");
    const fs::Vec3 rest = camera.position(), close = s.f.Find("focusedCamera")->position();
    s.f.Press("AnimationButton");
    EXPECT_TRUE(WeaponSelectionCameraRotate::inspectBool);
    s.f.Frames(4);  // 0.1 s at 5 units a second
    EXPECT_NEAR(fs::Distance(camera.position(), rest), 0.5f, 0.03f);
    s.f.Seconds(1);
    EXPECT_NEAR(fs::Distance(camera.position(), close), 0, 1e-3f);
    EXPECT_FALSE(s.f.Shown("mainPanel"));
    EXPECT_TRUE(s.f.Shown("animationCloseButton"));
    // It turns slowly by itself, and by the "rot" pad.
    fs::Object& pivot = *s.f.Find("cameraRotatePoint");
    const float before = pivot.localEulerAngles().y;
    s.f.Seconds(0.5);
    const float byItself = pivot.localEulerAngles().y - before;
    EXPECT_NEAR(byItself, 0.1f * 25, 0.3f) << "0.1 degree a physics step";
    fs::TouchPad* pad = fs::FindTouchPad(s.f.engine().scenes(), "rot");
    ASSERT_NE(pad, nullptr);
    pad->InjectDrag({60, 0});
    s.f.Frames(2);  // the pad reads the drag after this frame's physics steps: the next frame's turn it
    EXPECT_GT(pivot.localEulerAngles().y - before - byItself, 2.0f);
    // Leaving: the camera goes back, the turning stops, the rifle turns back to its rest.
    s.f.Press("AnimationCloseFunction");
    EXPECT_FALSE(WeaponSelectionCameraRotate::inspectBool);
    s.f.Seconds(1);
    EXPECT_NEAR(fs::Distance(camera.position(), rest), 0, 1e-3f);
    const fs::Vec3 turned = pivot.eulerAngles();
    EXPECT_NEAR(std::fmod(turned.y + 360, 360), 0, 0.01f);
    s.f.Seconds(0.5);
    EXPECT_NEAR(std::fmod(pivot.eulerAngles().y + 360, 360), 0, 0.01f);
    EXPECT_TRUE(s.f.Shown("mainPanel"));
    EXPECT_FALSE(s.f.Shown("animationCloseButton"));
}

// --- the upgrade panel ----------------------------------------------------------------------------

/// The showroom with its upgrade panel open.
class Upgrades : public Showroom {
public:
    explicit Upgrades(const std::function<void(fs::PreferenceStore&)>& setup = {}) : Showroom(setup) {
        f.Press("UpgradesButton");
        f.Seconds(0.3);
    }
    WeaponsUpgrasHandler& panel() { return *f.engine().scenes().FindObjectOfType<WeaponsUpgrasHandler>(); }
    fs::Vec2 box() { return panel().selectionBox->Get<fs::UiRect>()->position; }
    /// Which of a track's five marks are shown, as "11000".
    std::string Marks(const std::string& track) {
        std::string m;
        for (int k = 0; k < 5; ++k) m += f.Shown(track + "Mark" + std::to_string(k)) ? '1' : '0';
        return m;
    }
};

TEST(Upgrades, TheMarksShowTheLevelsStoredForRifleOne) {
    Upgrades u([](fs::PreferenceStore& p) {
        p.Set(keys::gun1damage, 3);
        p.Set(keys::gun1range, 2);
        p.Set(keys::gun1stability, 4);
    });
    EXPECT_FALSE(u.f.Shown("weaponsPanel"));
    EXPECT_EQ(u.f.prefs().Get(keys::selectedgun), 1);
    // Opening the panel shows the stored damage level; it is no longer set back to 0.
    EXPECT_EQ(u.f.prefs().Get(keys::gun1damage), 3);
    EXPECT_EQ(u.Marks("damage"), "11100");
    EXPECT_EQ(u.Marks("range"), "11000");
    EXPECT_EQ(u.Marks("stability"), "11110");
    EXPECT_EQ(u.Marks("zoom"), "00000");
    // The developer's Space key raises the damage level.
    u.f.game().FrameWith([](fs::Input& in) { in.PressKey(fs::Key::Space); });
    EXPECT_EQ(u.f.prefs().Get(keys::gun1damage), 4);
    u.f.Press("BackFromUpgrade");
    u.f.Seconds(0.3);
    EXPECT_TRUE(u.f.Shown("weaponsPanel"));
    EXPECT_FALSE(u.f.Shown("upgradePanel"));
}

TEST(Upgrades, ALevelOutOfRangeOrOfAnotherKindShowsLevelZeroSaysSoOnceAndIsKept) {
    Upgrades u([](fs::PreferenceStore& p) {
        p.Set(keys::gun1zoom, 7);
        p.Set(keys::gun1range, -1);
        p.SetString("gun1stability", "max");
        p.Set(keys::gun1damage, 2);
    });
    u.f.Seconds(0.5);
    EXPECT_EQ(u.Marks("zoom"), "00000");
    EXPECT_EQ(u.Marks("range"), "00000");
    EXPECT_EQ(u.Marks("stability"), "00000");
    EXPECT_EQ(u.Marks("damage"), "11000");
    for (const char* key : {"gun1zoom", "gun1range", "gun1stability"}) {
        int lines = 0;
        for (const std::string& l : u.f.game().console().AllLines())
            if (l.find("\"" + std::string(key) + "\"") != std::string::npos) ++lines;
        EXPECT_EQ(lines, 1) << key;
    }
    EXPECT_EQ(u.f.prefs().Describe("gun1zoom"), "7");
    EXPECT_EQ(u.f.prefs().Describe("gun1range"), "-1");
    EXPECT_EQ(u.f.prefs().Describe("gun1stability"), "\"max\"");
}

TEST(Upgrades, ATrackButtonSlidesTheBoxThereAndLightsOnlyThatTrack) {
    Upgrades u;
    EXPECT_EQ(u.box(), u.panel().firstPoint);
    u.f.Press("RangeButton");
    u.f.Frames(1);
    EXPECT_NE(u.box(), u.panel().firstPoint);
    EXPECT_TRUE(u.f.Shown("damageSelected")) << "lit only once the box is there";
    u.f.Seconds(0.5);
    EXPECT_EQ(u.box(), u.panel().secondPoint);
    EXPECT_FALSE(u.panel().move);
    const char* tracks[] = {"damage", "range", "stability", "zoom"};
    for (int t = 0; t < 4; ++t) EXPECT_EQ(u.f.Shown(std::string(tracks[t]) + "Selected"), t == 1) << tracks[t];
    EXPECT_FALSE(u.panel().increasedDamage->enabled());
    EXPECT_TRUE(u.panel().increasedRange->enabled());
    // Pressed on the way to the zoom track, the box does not stop at stability.
    u.f.Press("ZoomButton");
    u.f.Seconds(0.6);
    EXPECT_EQ(u.panel().selectedUpgrade, 4);
    EXPECT_EQ(u.box(), u.panel().fourthPoint);
}

TEST(Upgrades, TheTrackTheZonePassesOverIsChosenAtOnce) {
    Upgrades u;
    auto& zone = *u.f.engine().scenes().FindObjectOfType<UpgradeColliderCheck>();
    ASSERT_NE(zone.object().Get<fs::RigidBody>(), nullptr) << "a body, so its contacts are reported";
    EXPECT_FALSE(zone.object().Get<fs::RigidBody>()->useGravity());
    // A contact with the range track's object: chosen and lit at once, the box starts sliding.
    fs::Object* range = u.f.engine().scenes().active().FindByNameIncludingHidden("rangeUpgradeUnselected");
    ASSERT_NE(range, nullptr);
    zone.OnTriggerEnter(*range->Get<fs::Collider>());
    EXPECT_EQ(u.panel().selectedUpgrade, 2);
    EXPECT_TRUE(u.panel().move);
    EXPECT_TRUE(u.f.Shown("rangeSelected"));
    EXPECT_FALSE(u.f.Shown("damageSelected"));
    // Dragged down the handle, the box carries the zone over the tracks: the last one it meets wins.
    fs::Slider& handle = *u.f.Find("upgradeHandle")->Get<fs::Slider>();
    handle.dragging = true;
    for (int i = 0; i <= 20; ++i) {
        handle.SetNormalizedValue(1 - i / 20.0f * 0.7f);
        u.f.Frames(1);
    }
    handle.dragging = false;
    EXPECT_EQ(u.panel().selectedUpgrade, 3) << "the handle stopped nearest stability";
    u.f.Seconds(0.5);
    EXPECT_EQ(u.box(), u.panel().thirdPoint);
}

}  // namespace
