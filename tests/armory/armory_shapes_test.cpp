// The armory's screens at the four shapes players bring (a 16:9 window, a 20:9 phone, a 4:3 tablet
// and a phone held upright): no control leaves the screen, no two controls or texts lie on each
// other, every text fits its box, and on the phone every touch target is a finger wide.

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/script.h"
#include "app/script_physics.h"
#include "app/script_view.h"
#include "armory/weapon_catalogue.h"
#include "platform/store/preference_store.h"
#include "platform/ui/widgets.h"
#include "state/keys.h"
#include "state/scenes.h"
#include "tests/support/layout_check.h"
#include "tests/support/test_game.h"

namespace {

constexpr fs::Vec2 Window{1280, 720}, Phone{2400, 1080}, Tablet{1024, 768}, Upright{800, 1280};
constexpr fs::Vec2 Shapes[] = {Window, Phone, Tablet, Upright};

class Screen {
public:
    explicit Screen(int scene) {
        Options o;
        o.headless = true;
        o.dataDir = dir_.path();
        o.seed = 3;
        o.offline = true;
        o.scene = scene;
        app_ = std::make_unique<App>(o);
        EXPECT_TRUE(app_->ok());
        // The longest balances the strip may have to show.
        app_->prefs().Set(keys::cash, 9999999);
        app_->prefs().Set(keys::gold, 2147483647);
        app_->prefs().Set(keys::ingamesniper, 1);
    }
    void Run(const std::string& lines) {
        std::ostringstream out;
        Script script(*app_, out);
        AddViewCommands(script, *app_);
        ASSERT_EQ(script.Run(lines, "armory shapes"), 0) << out.str();
    }
    void Text(const std::string& name, std::string_view text) {
        fs::Object* o = FindNamed(app_->engine(), name);
        ASSERT_NE(o, nullptr) << name;
        o->Get<fs::Text>()->SetText(text);
    }
    void ExpectWhole(const std::string& screen) {
        for (fs::Vec2 shape : Shapes) {
            test::LayoutRules rules;
            rules.touchTargets = shape == Phone;
            const std::vector<std::string> faults = test::CheckLayout(app_->ui(), app_->engine(), shape, rules);
            std::string all;
            for (const std::string& f : faults) all += "\n  " + f;
            EXPECT_TRUE(faults.empty()) << screen << ":" << all;
        }
        app_->ui().SetScreenSize(Window);
    }
    fs::PreferenceStore& prefs() { return app_->prefs(); }

private:
    test::TempDir dir_;
    std::unique_ptr<App> app_;
};

TEST(ArmoryShapes, TheRifleListItsBuyPanelAndItsMessage) {
    Screen g(scenes::WeaponList);
    g.Run("wait 0.5");
    g.ExpectWhole("the rifle list on rifle 1");
    // Every rifle's name, tier and level where they show, the longest first.
    for (const RifleRow& r : RifleTable()) {
        g.Run("press Gun" + std::to_string(r.number) + "\nframes 1");
        g.ExpectWhole(std::string("the rifle list on ") + std::string(r.name));
    }
    g.Run("press Gun2\nframes 1\npress BuyGunGenericButton\nframes 1");
    g.ExpectWhole("the buy panel");
    g.prefs().Set(keys::cash, 0);
    g.Run("press BuyMainFunctionCash\nframes 1");
    g.Text("cantBuyText", "UNLOCKABLE IN ZAVUD EVADIVE!!!");
    g.ExpectWhole("the message over the buy panel");
    g.Run("press BackFromBuy\nframes 1\npress BackButton\nframes 1");
    g.ExpectWhole("the rifle list's loading overlay");
}

TEST(ArmoryShapes, TheShowroomItsInspectViewBuyPanelAndUpgradePanel) {
    Screen g(scenes::Showroom);
    g.Run("wait 0.5");
    g.ExpectWhole("the showroom on slot 1");
    g.Run("press Gun3Button\nwait 1");
    g.ExpectWhole("the showroom on a slot not owned");
    g.Run("press BuyButtonFunction\nwait 0.5");
    g.Text("BuyTitleText", "CHEYATAM200");
    g.ExpectWhole("the showroom's buy panel");
    g.prefs().Set(keys::cash, 0);
    g.Run("press BuyMainFunctionCash\nframes 1");
    g.ExpectWhole("the message over the showroom's buy panel");
    g.Run("press BackFromBuy\nwait 0.5\npress Gun1Button\nwait 1\npress AnimationButton\nwait 0.5");
    g.ExpectWhole("the inspect view");
    g.Run("press AnimationCloseFunction\nwait 0.5\npress UpgradesButton\nwait 0.5");
    g.ExpectWhole("the upgrade panel");
    g.Run("press StabilityButton\nwait 0.5");
    g.ExpectWhole("the upgrade panel on stability");
}

}  // namespace
