// Every screen at the shapes players bring (a 16:9 window, a 20:9 phone, a 4:3 tablet, a phone
// held upright and a 21:9 monitor): no control leaves the screen, no two controls or texts lie on
// each other, every text fits its box, and on the phone every touch target is a finger wide.
// Headless: the layout needs no GL.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/script_physics.h"
#include "campaign/chapter1_catalogue.h"
#include "mission/general.h"
#include "platform/store/preference_store.h"
#include "platform/ui/widgets.h"
#include "state/build_settings.h"
#include "state/keys.h"
#include "state/scenes.h"
#include "tests/support/shapes_game.h"

namespace {

/// The game at a menu or a mission, offline unless told.
class Game : public test::ShapesGame {
public:
    explicit Game(int scene, std::optional<int> mission = std::nullopt, bool offline = true)
        : ShapesGame(scene, mission, std::nullopt, offline) {}
};

TEST(ScreenShapes, TheMenuItsPanelsAndTheMissionList) {
    Game g(scenes::MainMenu);
    g.Run("wait 1");
    g.ExpectWhole("the welcome gift");
    g.Run("press claimRewardFunction\nwait 1");
    g.ExpectWhole("the gift's reward");
    // The longest counts the strip may have to show: seven digits, and the most it shortens.
    g.prefs().Set(keys::cash, 9999999);
    g.prefs().Set(keys::gold, 2147483647);
    g.prefs().Set(keys::xplevel, 30);
    g.prefs().Set(keys::energy, 5);
    g.Run("press rewardOkButton\nwait 1");
    g.ExpectWhole("the daily bonus, opened by itself");
    g.Run("press ClaimButton\nwait 1");
    g.ExpectWhole("the daily bonus's reward");
    g.Run("press bonusRewardOkButton\nwait 1\npress ClosePanel\nframes 1");
    // Offline no banner comes: each in turn, as a pass online would show it.
    for (const char* banner : {"promoPanelD", "promoPanelB", "promoPanelE"}) {
        FindNamed(g.app().engine(), banner)->Show();
        g.ExpectWhole(std::string("the main menu with ") + banner);
        FindNamed(g.app().engine(), banner)->Hide();
    }
    g.Run("press Settings\nframes 1");
    g.ExpectWhole("the menu's settings");
    g.Run("press CloseSettings\npress getEnergyButton\nframes 1");
    g.ExpectWhole("the energy shop");
    g.Run("press closeShopButton\npress Backbutton\nframes 1");
    g.ExpectWhole("the quit dialog");
    g.Run("press QuitNobutton\npress RateUsFunction\nframes 1");
    g.ExpectWhole("no internet");
    g.Run("press OkButton\npress PlayFunction\nframes 2");
    g.ExpectWhole("the mission list");
    g.Run("press mission25\nframes 1");
    g.ExpectWhole("the mission list on a locked mission");
    g.prefs().Set(keys::energy, 0);
    g.Run("press mission1\nframes 1\npress StartMissionButton\nframes 1");
    g.ExpectWhole("out of energy");
    g.prefs().Set(keys::energy, 10);
    g.Run("press EnergyBack\npress StartMissionButton\nframes 1");
    g.ExpectWhole("the list's loading overlay");
    g.Until("loadingMission");
    g.ExpectWhole("the loading screen");
}

TEST(ScreenShapes, TheWheelOfFortuneItsRewardAndTheShareNote) {
    Game g(scenes::MainMenu);
    g.prefs().Set(keys::init, 1);
    g.prefs().Set(keys::firstbonus, 1);
    g.prefs().Set(keys::DailyBonus, fs::FormatDateTime(g.app().host().services().clock.Now()));
    g.Run("wait 1\npress shareText\nframes 1");
    g.ExpectWhole("the share note");
    g.Run("press OpenWheel\nframes 1");
    g.ExpectWhole("the wheel");
    g.Run("press SpinFunction\nwait 1.5");
    g.ExpectWhole("the wheel turning");
    // The reward panel with the longest line it shows.
    FindNamed(g.app().engine(), "CashReward_Panel")->Show();
    FindNamed(g.app().engine(), "wheelRewardText")->Get<fs::Text>()->SetText("2 ENERGY REWARD");
    g.ExpectWhole("the wheel's reward");
}

/// Puts a text where the game would, for the longest the catalogue has to offer.
void Show(Game& g, const std::string& name, std::string_view text) {
    fs::Object* o = FindNamed(g.app().engine(), name);
    ASSERT_NE(o, nullptr) << name;
    o->Get<fs::Text>()->SetText(text);
}

TEST(ScreenShapes, EveryMissionsTextsFitWhereverTheyShow) {
    Game menu(scenes::MainMenu);
    menu.Run("wait 1\npress claimRewardFunction\nwait 1\npress rewardOkButton\nwait 1");
    Game mission(scenes::Mission, 1);
    mission.Run("press SkipMissionDialog");
    mission.Until("objectivePanel");
    mission.Run("wait 2.5");  // the briefing has slid away and gone
    Game briefing(scenes::Mission, 1);
    briefing.Run("wait 3");
    Game loading(scenes::Loading);
    for (const Chapter1Mission& m : Chapter1Table()) {
        SCOPED_TRACE("mission " + std::to_string(m.number));
        // The next-mission card and the mission's place in the list.
        menu.Run("press PlayFunction\npress mission" + std::to_string(m.number) + "\nframes 1");
        menu.ExpectWhole("the mission list");
        menu.Run("press Backbutton");
        Show(menu, "primaryTitle", m.cardTitle);
        Show(menu, "ObjectiveText", m.cardObjective);
        menu.ExpectWhole("the next-mission card");
        // The briefing as the intro types it, the objective under the level in the mission, and
        // the loading screen before it.
        Show(briefing, "missionDetails", m.description);
        briefing.ExpectWhole("the briefing");
        Show(mission, "mainObjective", m.objective);
        mission.ExpectWhole("the objective");
        Show(loading, "loadingMission", "MISSION " + std::to_string(m.number) + "  <color=orange>·</color>  " +
                                            std::string(m.title));
        Show(loading, "loadingObjective", m.objective);
        loading.ExpectWhole("the loading screen");
    }
}

TEST(ScreenShapes, TheBootScreenTheUpdatePromptAndTheLoaderBackToBase) {
    const int newest = BuildSettings::newVersion;
    BuildSettings::newVersion = BuildSettings::currentVersion + 1;
    {
        Game g(scenes::Boot);
        g.Run("wait 2");
        g.ExpectWhole("the boot screen with the update prompt");
    }
    BuildSettings::newVersion = newest;
    Game g(scenes::LoadingBetweenScenes);
    g.Run("wait 0.5");
    g.ExpectWhole("the loader back to base");
}

TEST(ScreenShapes, TheMissionFromTheBriefingToTheCompletionPanel) {
    Game g(scenes::Mission, 1, false);
    g.Run("wait 3");
    g.ExpectWhole("the briefing");
    g.Run("press SkipMissionDialog");
    g.Until("fireButton");
    g.Run("wait 0.5");
    const test::LayoutRules tutorial{.hints = {{"draggingUi", ""}, {"zoomUi", "zoomer"}, {"AimUi", ""},
                                                {"shootUi", "fireButton"}}};
    g.ExpectWhole("the drag hint", tutorial);
    g.Run("drag cam 40 0\nframes 2");
    g.ExpectWhole("the zoom hint", tutorial);
    g.Run("slider zoomer 16\nwait 0.6");
    g.ExpectWhole("the aim hint through the scope", tutorial);
    // Nothing is written over the view through the lens.
    std::vector<fs::Text*> words;
    FindNamed(g.app().engine(), "scopePanel")->GetAllInChildren(words, false);
    for (const fs::Text* t : words) EXPECT_EQ(t->text(), "") << t->object().name() << " is written on the lens";
    g.Run("aim target 1 head\nwait 1.5");
    g.ExpectWhole("the shoot hint through the scope", tutorial);
    g.Run("press PauseFunction\nwait 0.2");
    g.ExpectWhole("the pause panel");
    g.Run("press SettingsFunction\nframes 1");
    g.ExpectWhole("the mission's settings");
    g.Run("press SettingsClose\npress Resumefunction\nslider zoomer 30\nwait 0.6");
    g.ExpectWhole("the view without the scope", tutorial);
    g.Run("slider zoomer 16\nwait 0.6\naim target 1 head\nwait 0.2\naim target 1 head\npress Shoot");
    g.Until("headShot");
    g.ExpectWhole("the head-shot banner over the bullet camera");
    g.Until("completePanel");
    g.Run("wait 2");
    g.ExpectWhole("the completion panel");
    g.Run("press DoubleReward");
    g.Until("advertCard");
    g.ExpectWhole("a rewarded advert over the completion panel");
    g.Until("advertClose");
    g.ExpectWhole("the advert once it may close");
}

TEST(ScreenShapes, TheFailurePanel) {
    Game g(scenes::Mission, 2);
    g.Run("press SkipMissionDialog");
    g.Until("fireButton");
    General::fail = true;
    g.Until("failedUi");
    g.Run("wait 1");
    g.ExpectWhole("the failure panel");
}

}  // namespace
