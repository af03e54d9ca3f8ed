// The game from launch, as a player meets it: the boot screen makes the analytics and the advert
// objects, and everything after it must still reach them. Opening scenes directly (the other
// tests) makes those objects first and hides what the boot screen loses.

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "app/app.h"
#include "app/script.h"
#include "app/script_view.h"
#include "platform/ads/ads.h"
#include "platform/core/engine.h"
#include "platform/store/preference_store.h"
#include "services/admob_ads_manager.h"
#include "services/fire_base_init.h"
#include "state/cross_scene.h"
#include "state/keys.h"
#include "state/scenes.h"
#include "tests/support/test_game.h"

namespace {

/// The real game from scene 0, headless, with adverts that wait for their close button as they
/// do in a window.
class Launch {
public:
    Launch() {
        ResetCrossSceneState();  // a launch of its own, whatever ran before in this process
        Options o;
        o.headless = true;
        o.dataDir = dir_.path();
        o.seed = 3;
        o.advertsWait = true;
        app_ = std::make_unique<App>(o);
        EXPECT_TRUE(app_->ok());
    }

    App& app() { return *app_; }
    fs::PreferenceStore& prefs() { return app_->prefs(); }
    int scene() { return app_->engine().scenes().activeNumber(); }
    bool AdvertShown() { return app_->host().ads().Shown().has_value(); }
    bool Shown(const std::string& name) { return app_->engine().scenes().FindByName(name) != nullptr; }

    /// Runs script lines in-process; fails the test on the first that does not work.
    void Run(const std::string& lines) {
        Script script(*app_, out_);
        AddViewCommands(script, *app_);
        ASSERT_EQ(script.Run(lines, "from launch"), 0) << out_.str();
    }
    bool Until(const std::function<bool()>& done, int maxFrames = 8000) {
        for (int i = 0; i < maxFrames && !done(); ++i) app_->Step(1);
        return done();
    }
    /// Waits for an advert, then closes it with the card's own button once it may close.
    void CloseNextAdvert(const std::string& when) {
        SCOPED_TRACE("the advert " + when);
        Run("close-advert");
    }
    /// Plays on until `done` holds, closing every advert that comes in the meantime as a player
    /// would (the loading screen's interstitial, the video advert after a result).
    bool UntilClosingAdverts(const std::function<bool()>& done, int maxFrames = 8000) {
        for (int i = 0; i < maxFrames && !done(); ++i) {
            const auto shown = app_->host().ads().Shown();
            if (shown && shown->closeAllowed && Shown("advertClose")) Run("press CloseAdvert");
            app_->Step(1);
        }
        return done();
    }
    std::string Events(fs::AnalyticsLog& log) {
        app_->host().Flush();
        std::string all;
        for (const std::string& line : log.SentLines()) all += line + "\n";
        return all;
    }

private:
    test::TempDir dir_;
    std::unique_ptr<App> app_;
    std::ostringstream out_;
};

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(FromLaunch, AdvertsAndAnalyticsOutliveTheBootScreenThroughAWinADoubleRewardAndASkip) {
    Launch g;
    // The boot screen's interstitial comes at 8 s and the menu at 11 s, under the advert.
    g.CloseNextAdvert("on the boot screen");
    ASSERT_TRUE(g.Until([&] { return g.scene() == scenes::MainMenu; }));
    EXPECT_NE(AdmobAdsManager::Instance, nullptr) << "the ad manager went with the boot screen";
    EXPECT_NE(FireBaseInit::instance, nullptr) << "analytics went with the boot screen";

    g.Run(R"(
        wait 0.5
        press claimRewardFunction
        wait 0.5
        press rewardOkButton
        press PlayFunction
        wait 0.2
        press StartMissionButton
    )");
    ASSERT_TRUE(g.Until([&] { return g.scene() == scenes::Mission; }));
    // Mission 1 with its intro and tutorial, won with a head shot.
    ASSERT_TRUE(g.UntilClosingAdverts([&] { return g.Shown("PlayerControles") && !g.AdvertShown(); }))
        << "the intro hands over the controls";
    g.Run(R"(
        drag cam 40 0
        frames 2
        slider zoomer 12
        wait 0.5
        aim target 1 head
        wait 1.5
        aim target 1 head
        press Shoot
    )");
    // 3 s after the win the loading panel shows a video advert; the completion panel follows it.
    g.CloseNextAdvert("after the win");
    ASSERT_TRUE(g.Until([&] { return g.Shown("completePanel"); }));
    const int cashWon = g.prefs().Get(keys::cash);
    EXPECT_EQ(cashWon, 500 + 350) << "the welcome gift and mission 1 with its head shot";

    g.Run("press DoubleReward");
    g.CloseNextAdvert("for the double reward");
    g.app().Step(40);
    EXPECT_EQ(g.prefs().Get(keys::cash), cashWon + 350) << "the double reward pays the mission's cash once";

    g.Run("press NextFunction");
    ASSERT_TRUE(g.Until([&] { return g.scene() == scenes::MainMenu; }));
    g.Run(R"(
        wait 0.5
        press StartMissionButton
    )");
    ASSERT_TRUE(g.Until([&] { return g.scene() == scenes::Mission; }));
    EXPECT_EQ(g.prefs().Get(keys::currentmission), 2);
    ASSERT_TRUE(g.UntilClosingAdverts([&] { return g.Shown("PlayerControles") && !g.AdvertShown(); }));
    // Mission 2 lost by shooting a passer-by, then skipped with a rewarded advert.
    g.Run(R"(
        slider zoomer 12
        wait 0.5
        aim passerby1 body
        press Shoot
    )");
    ASSERT_TRUE(g.UntilClosingAdverts([&] { return g.Shown("failedUi") && !g.AdvertShown(); }));
    const int cashBeforeSkip = g.prefs().Get(keys::cash);
    g.Run("press SkipButton");
    g.CloseNextAdvert("for the skip");
    ASSERT_TRUE(g.Until([&] { return g.scene() == scenes::MainMenu; }, 400)) << "the skip leads back to the list";
    EXPECT_EQ(g.prefs().Get(fs::IntKey{"mission3"}), 1) << "the skip opens the next mission";
    EXPECT_EQ(g.prefs().Get(keys::cash), cashBeforeSkip) << "a skip pays nothing";

    const std::string named = g.Events(g.app().host().appAnalytics().log());
    for (const char* event : {"Splash", "CompleteLevel1", "DoubleReward1", "FAilLevel2", "LevelSkip2"})
        EXPECT_TRUE(Has(named, event)) << event << " is missing from the named events:\n" << named;
    const std::string design = g.Events(g.app().host().gameAnalytics().log());
    for (const char* event : {"Admob:Initialized", "Admob:rAd:Reward", "Admob:vAd:Closed"})
        EXPECT_TRUE(Has(design, event)) << event << " is missing from the design events:\n" << design;
}

}  // namespace
