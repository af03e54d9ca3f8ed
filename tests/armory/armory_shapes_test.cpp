// The armory's screens at the shapes players bring (a 16:9 window, a 20:9 phone, a 4:3 tablet, a
// phone held upright and a 21:9 monitor): no control leaves the screen, no two controls or texts lie on each
// other, every text fits its box, and on the phone every touch target is a finger wide.

#include <gtest/gtest.h>

#include <string>

#include "armory/weapon_catalogue.h"
#include "platform/store/preference_store.h"
#include "state/keys.h"
#include "state/scenes.h"
#include "tests/support/shapes_game.h"

namespace {

/// The game at an armory screen, with the longest balances its strip may have to show.
class Screen : public test::ShapesGame {
public:
    explicit Screen(int scene) : ShapesGame(scene) {
        prefs().Set(keys::cash, 9999999);
        prefs().Set(keys::gold, 2147483647);
        prefs().Set(keys::ingamesniper, 1);
    }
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
    g.SetText("cantBuyText", "UNLOCKABLE IN ZAVUD EVADIVE!!!");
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
    g.SetText("BuyTitleText", "CHEYATAM200");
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
