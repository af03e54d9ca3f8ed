// The boot screen's timeline, the reduced boot screen, the update prompt, and the two loading
// screens: what they load, the held activation at 90 %, and a loader opened with nothing stored.

#include <gtest/gtest.h>

#include <set>

#include <algorithm>
#include <string>

#include "frontend/loading_between_scenes.h"
#include "frontend/main_menu.h"
#include "frontend/splash.h"
#include "platform/console/console.h"
#include "platform/core/engine.h"
#include "platform/store/preference_store.h"
#include "platform/ui/widgets.h"
#include "state/build_settings.h"
#include "state/keys.h"
#include "state/scenes.h"
#include "tests/frontend/front_end.h"

namespace {

using test::FrontEnd;

// Counts the lines that contain the text, not its occurrences: a line holding it twice counts
// once.
int CountLines(fs::Console& console, const std::string& text) {
    const auto lines = console.History();
    return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                          [&](const std::string& l) { return l.find(text) != std::string::npos; }));
}

bool SentSplash(FrontEnd& f) {
    // The quotes are part of the search, so a longer name that merely begins with the same word
    // does not match.
    for (const std::string& line : f.game().host().appAnalytics().log().SentLines())
        if (line.find("\"Splash\"") != std::string::npos) return true;
    return false;
}

// Samples on both sides of each moment: 7.95 s and 8.05 s for the interstitial, 10.9 s and 11.15 s
// for the menu. The analytics event is absent at 10.9 s and present once the menu is open.
TEST(Boot, TheInterstitialAtEightSecondsAndTheMenuAtEleven) {
    FrontEnd f;
    f.Open(scenes::Boot);
    f.Seconds(7.95);
    EXPECT_EQ(CountLines(f.game().console(), "QX >> Admob:iad:ShowCall"), 0);
    f.Seconds(0.1);
    EXPECT_EQ(CountLines(f.game().console(), "QX >> Admob:iad:ShowCall"), 1) << "asked for whether one is loaded or not";
    f.Seconds(2.85);
    EXPECT_EQ(f.scene(), scenes::Boot);
    EXPECT_FALSE(SentSplash(f));
    f.Seconds(0.25);
    EXPECT_EQ(f.scene(), scenes::MainMenu);
    EXPECT_TRUE(SentSplash(f));
}

// The bar grows a fixed step a frame: at 30 frames a second it is not full when the menu opens;
// at 40 it fills and stops there.
TEST(Boot, TheBarFollowsTheFrameRateAndNeverOverfills) {
    for (int fps : {30, 40}) {
        FrontEnd f;
        f.Open(scenes::Boot);
        // One frame has to run before the splash behaviour is looked up.
        f.Frames(1);
        Splash* splash = f.engine().scenes().FindObjectOfType<Splash>();
        ASSERT_NE(splash, nullptr);
        float last = 0;
        const int64_t frameNs = 1'000'000'000 / fps;
        while (f.scene() == scenes::Boot) {
            // Read before the frame runs, because the frame that opens the menu takes the splash
            // and its bar away; `last` then keeps the final value shown on the boot screen.
            last = splash->bar->fillAmount();
            EXPECT_LE(last, 1.0f);
            f.game().Frames(1, frameNs);
        }
        if (fps == 30)
            EXPECT_NEAR(last, 330 * 0.0025f, 0.01f);
        else
            EXPECT_FLOAT_EQ(last, 1.0f);
    }
}

TEST(Boot, TheReducedBootScreenOpensTheMenuAtFiveSecondsAndAsksForNothing) {
    FrontEnd f;
    // Set before the boot scene opens, since it changes what that scene contains: there is no bar
    // to find below.
    BuildSettings::quickBoot = true;
    f.Open(scenes::Boot);
    f.Seconds(4.9);
    EXPECT_EQ(f.scene(), scenes::Boot);
    EXPECT_EQ(f.Find("bar"), nullptr) << "no bar";
    f.Seconds(0.2);
    EXPECT_EQ(f.scene(), scenes::MainMenu);
    EXPECT_EQ(CountLines(f.game().console(), "QX >> Admob:iad:ShowCall"), 0);
    EXPECT_FALSE(SentSplash(f));
}

// The prompt needs a newest build above the current one and no earlier dismissal. The last case
// has a build three versions behind, yet stays quiet because of the stored 1.
TEST(Boot, TheUpdatePrompt) {
    struct Case {
        const char* what;
        int current, newest, dismissed;
        bool shown;
    };
    const Case cases[] = {
        {"same build", 12, 12, 0, false},
        {"older build", 11, 12, 0, true},
        {"newer build", 13, 12, 0, false},
        {"dismissed before", 11, 14, 1, false},
    };
    for (const Case& c : cases) {
        FrontEnd f;
        BuildSettings::currentVersion = c.current;
        BuildSettings::newVersion = c.newest;
        f.prefs().Set(keys::versioncheck, c.dismissed);
        f.Open(scenes::Boot);
        f.Frames(2);
        EXPECT_EQ(f.Shown("versionPanel"), c.shown) << c.what;
    }
    FrontEnd f;
    BuildSettings::currentVersion = 11;
    BuildSettings::newVersion = 12;
    f.Open(scenes::Boot);
    f.Frames(2);
    f.Press("UpdateButton");
    f.Frames(2);
    EXPECT_TRUE(f.Shown("versionPanel")) << "the store opens; the prompt stays";
    // The headless bridge records the addresses it is asked to open, so the store button can be
    // checked without a browser.
    const auto opened = f.game().host().headlessBridge().openedUrls();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], BuildSettings::storeUrl);
    f.Press("ContimueButton");
    f.Frames(2);
    EXPECT_FALSE(f.Shown("versionPanel"));
    // The same value as in the "dismissed before" case, so the prompt will not return at the next
    // start.
    EXPECT_EQ(f.prefs().Get(keys::versioncheck), 1);
}

/// A scene of `stages` build stages (one built per frame in the background), named "Target".
void RegisterTarget(FrontEnd& f, int number, int stages) {
    fs::SceneDefinition def{number, "Target", {}};
    // The stages do next to nothing; their number is what matters, as it spreads the load over
    // several frames and gives the bar values in between.
    for (int i = 0; i < stages; ++i) def.stages.push_back([](fs::Scene& s) { s.Create("part"); });
    f.engine().scenes().Register(std::move(def));
}

TEST(Loaders, TheLoadingScreenLoadsTheStoredSceneAfterItsInterstitial) {
    FrontEnd f;
    RegisterTarget(f, 60, 6);
    MainMenu::leveltoload = 60;
    // With the time scale at 0, a wait counted in scaled game time would never end; reaching scene
    // 60 proves that the loader gets past the freeze.
    f.engine().time().SetTimeScale(0);  // left frozen by the screen before
    f.Open(scenes::Loading);
    f.Frames(1);
    EXPECT_EQ(CountLines(f.game().console(), "QX >> Admob:iad:ShowCall"), 1);
    f.Seconds(0.15);
    EXPECT_FALSE(f.engine().scenes().loading()) << "it waits 0.2 s first";
    float shown = 0;
    ASSERT_TRUE(f.Until([&] {
        // The bar is looked up afresh each time and may be missing once the scene has switched.
        // The maximum is kept because the last value seen need not be the highest.
        if (fs::Object* bar = f.Find("loadingBar")) shown = std::max(shown, bar->Get<fs::Image>()->fillAmount());
        return f.scene() == 60;
    }, 200));
    EXPECT_GT(shown, 0.3f) << "the bar followed the load";
}

// Runs once without a wait and once with a wait of 1 s. `_check` tells when the load has started;
// from then on the bar and the reported progress are sampled every frame until the scene changes.
TEST(Loaders, TheBetweenScenesLoaderHoldsTheNewSceneUntilNinetyPercent) {
    for (float timer : {0.0f, 1.0f}) {
        FrontEnd f;
        SCOPED_TRACE("loadingTimer " + std::to_string(timer));
        BuildSettings::loadingTimer = timer;
        RegisterTarget(f, 61, 9);
        LoadingBetweenScenesScript::LevelToLoad = 61;
        f.engine().time().SetTimeScale(0);  // the mission's panels freeze the game
        f.Open(scenes::LoadingBetweenScenes);
        f.Frames(1);
        auto* loader = f.engine().scenes().FindObjectOfType<LoadingBetweenScenesScript>();
        ASSERT_NE(loader, nullptr);
        // The second frame is the one that tells the cases apart: with a timer of 0 the load has
        // started by now, with 1 s it has not.
        f.Frames(1);
        EXPECT_EQ(loader->_check, timer == 0) << "no wait: the load starts at the next routine point";
        f.Seconds(timer - 0.1);
        EXPECT_EQ(loader->_check, timer == 0);
        // Past this point the load has started, so the loop below can read the progress of its
        // operation.
        ASSERT_TRUE(f.Until([&] { return loader->_check; }, 10));
        float most = 0;
        bool heldAtNinety = false;
        // The loader belongs to this scene, so it is touched only while the scene is still open,
        // and always before the frame that may close it.
        while (f.scene() == scenes::LoadingBetweenScenes) {
            const float bar = f.Find("loadingFillBar")->Get<fs::Image>()->fillAmount();
            most = std::max(most, bar);
            heldAtNinety = heldAtNinety || loader->_asyncOperation->progress() >= 0.9f;
            // Ends the test if the switch never comes, instead of looping for ever.
            ASSERT_LT(f.engine().time().frameCount(), 4000);
            f.Frames(1);
        }
        EXPECT_EQ(f.scene(), 61);
        EXPECT_TRUE(heldAtNinety) << "the load reached 0.9 while this screen still showed";
        // Equality checks both directions: the bar must get as far as 0.9, and must not jump to
        // full before the switch.
        EXPECT_FLOAT_EQ(most, 0.9f) << "the bar never shows more than the load reports before the switch";
    }
}

TEST(Loaders, BackToBaseTheBarClimbsAsTheMenuIsBuiltStageByStage) {
    FrontEnd f;
    BuildSettings::loadingTimer = 0.2f;
    // The real menu is the target here, so the bar's steps come from the menu's own build stages.
    LoadingBetweenScenesScript::LevelToLoad = scenes::MainMenu;
    f.Open(scenes::LoadingBetweenScenes);
    // A set keeps each fill value once and in order, so its size is the number of different bar
    // positions and its last element the highest.
    std::set<float> shown;
    ASSERT_TRUE(f.Until([&] {
        if (fs::Object* bar = f.Find("loadingFillBar")) shown.insert(bar->Get<fs::Image>()->fillAmount());
        return f.scene() == scenes::MainMenu;
    }, 400));
    // The empty bar is no progress and must not count towards the three.
    shown.erase(0.0f);
    EXPECT_GE(shown.size(), 3u) << "the player sees the bar fill, not jump from empty to the switch";
    EXPECT_LE(*shown.rbegin(), 0.9f);
}

// Neither loader's target is written here, so the test relies on both holding none when the screen
// opens. Falling back to the boot screen keeps the player from being stuck on a loading screen.
TEST(Loaders, ALoaderOpenedWithNothingStoredOpensTheBootScreen) {
    for (int loader : {scenes::Loading, scenes::LoadingBetweenScenes}) {
        FrontEnd f;
        BuildSettings::loadingTimer = 0.1f;
        f.Open(loader);
        ASSERT_TRUE(f.Until([&] { return f.scene() == scenes::Boot; }, 200)) << "from scene " << loader;
    }
}

}  // namespace
