// The ways into the armory and out of it: ARMORY and BARRACKS through the between-scenes loader
// with their scene numbers stored, the rifle list into the showroom, and both back buttons to the
// start-up screen, which after the first visit is the reduced boot screen without the splash's
// advert.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "frontend/splash.h"
#include "platform/console/console.h"
#include "platform/core/engine.h"
#include "platform/store/preference_store.h"
#include "state/frontend_state.h"
#include "state/keys.h"
#include "state/scenes.h"
#include "tests/frontend/front_end.h"

namespace {

using test::FrontEnd;

// Counts over the whole console history, so a test compares two counts to see whether another
// advert was asked for.
int Interstitials(FrontEnd& f) {
    const auto lines = f.game().console().AllLines();
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [](const std::string& l) {
        return l.find("QX >> Admob:iad:ShowCall") != std::string::npos;
    }));
}

TEST(ArmoryFlow, ArmoryAndBarracksOpenTheirScreensThroughTheLoaderWithTheirNumbersStored) {
    struct Case {
        const char* button;
        int scene;
    };
    for (const Case c : {Case{"ArmoryFunction", scenes::WeaponList}, Case{"BarracksFunction", scenes::Showroom}}) {
        SCOPED_TRACE(c.button);
        FrontEnd f;
        f.prefs().Set(keys::init, 1);
        f.Open(scenes::MainMenu);
        f.Frames(2);
        f.Press(c.button);
        // The target is already stored after the press, before the loader's scene is waited for;
        // the loader then goes by that number.
        EXPECT_EQ(LoadingBetweenScenesScriptState::LevelToLoad, c.scene);
        // Waiting for the loader first proves that the way leads through it and not straight to
        // the target.
        ASSERT_TRUE(f.Until([&] { return f.scene() == scenes::LoadingBetweenScenes; }));
        ASSERT_TRUE(f.Until([&] { return f.scene() == c.scene; })) << "not the boot screen, as with nothing stored";
    }
}

TEST(ArmoryFlow, TheRifleListLeadsIntoTheShowroom) {
    FrontEnd f;
    f.Open(scenes::WeaponList);
    f.Frames(2);
    f.Press("ShowroomButton");
    EXPECT_TRUE(f.Shown("loadingPanel"));
    ASSERT_TRUE(f.Until([&] { return f.scene() == scenes::Showroom; }));
}

TEST(ArmoryFlow, BackGoesToTheStartWhichSkipsTheSplashAndItsAdvertAfterTheFirstVisit) {
    for (const char* back : {"BackButton", "BackToMain"}) {
        SCOPED_TRACE(back);
        FrontEnd f;
        // Starting at the boot scene makes this the first visit, with the splash and its one
        // advert, which gives the later count something to be compared with.
        f.Open(scenes::Boot);
        ASSERT_TRUE(f.Until([&] { return f.scene() == scenes::MainMenu; }));
        const int asked = Interstitials(f);
        EXPECT_EQ(asked, 1) << "the splash's own";
        // BackButton belongs to the rifle list, reached by ARMORY, and BackToMain to the showroom,
        // reached by BARRACKS.
        f.Press(std::string(back) == "BackButton" ? "ArmoryFunction" : "BarracksFunction");
        ASSERT_TRUE(f.Until([&] { return f.scene() == scenes::WeaponList || f.scene() == scenes::Showroom; }));
        f.Frames(2);
        f.Press(back);
        ASSERT_TRUE(f.Until([&] { return f.scene() == scenes::Boot; }));
        // The scene number is the same as on the first visit, so the objects in it tell the two
        // apart: LoadingScript without Splash is the reduced screen.
        EXPECT_NE(f.engine().scenes().FindObjectOfType<LoadingScript>(), nullptr);
        EXPECT_EQ(f.engine().scenes().FindObjectOfType<Splash>(), nullptr);
        // Waiting 4.8 and then 0.4 seconds puts the change between 4.8 and 5.2, which leaves a
        // little room on both sides of five.
        f.Seconds(4.8);
        EXPECT_EQ(f.scene(), scenes::Boot);
        f.Seconds(0.4);
        EXPECT_EQ(f.scene(), scenes::MainMenu) << "at five seconds";
        EXPECT_EQ(Interstitials(f), asked) << "no second splash advert";
    }
}

}  // namespace
