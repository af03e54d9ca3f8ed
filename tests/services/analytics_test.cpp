// The analytics layer: the exact event formats that reach each of the three services.

#include <gtest/gtest.h>

#include <string>
#include <chrono>
#include <thread>
#include <vector>

#include "platform/analytics/analytics.h"
#include "services/constant.h"
#include "services/fire_base_init.h"
#include "services/game_analytics_init.h"
#include "tests/support/test_game.h"

namespace {

// Each fixture owns its own game, and so its own logs; both start-up behaviours are in the scene
// before a test sends its first event.
struct Fixture {
    test::TestGame game;
    Fixture() {
        game.Open(0, [](fs::Scene& s) {
            s.Create("GameAnalytics").Add<GameAnalyticsInit>();
            s.Create("FireBaseInit").Add<FireBaseInit>();
        });
    }
    // Gives an empty string when nothing was sent, so a missing event fails the caller's text
    // check instead of reading the back of an empty list.
    std::string Last(fs::AnalyticsLog& log) {
        auto lines = log.SentLines();
        return lines.empty() ? "" : lines.back();
    }
    fs::AnalyticsLog& engine() { return game.host().engineAnalytics().log(); }
    fs::AnalyticsLog& ga() { return game.host().gameAnalytics().log(); }
    fs::AnalyticsLog& app() { return game.host().appAnalytics().log(); }
};

bool Has(const std::string& line, const std::string& part) { return line.find(part) != std::string::npos; }

TEST(Analytics, MissionFormatsDifferAsTheDashboardsExpect) {
    struct Case {
        std::function<void()> send;
        const char* engine;
        const char* progression;
        const char* app;
    };
    // The services spell the same mission differently: only the engine name for a failure has
    // Level_Number_7, only the completed progression puts an underscore before Level_7, and the
    // app name keeps one shape throughout.
    const Case cases[] = {
        {[] { Constant::MissionOrLevelFailEventLog("Chapter1", 7); }, "LevelFail_Chapter1_Level_Number_7",
         R"("status":"Fail","progression01":"_Chapter1","progression02":"Level_7")", "LevelFail_Chapter1_Level_7"},
        {[] { Constant::MissionOrLevelCompletedEventLog("Chapter1", 7); }, "LevelComplete_Chapter1_Level_7",
         R"("status":"Complete","progression01":"_Chapter1","progression02":"_Level_7")",
         "LevelComplete_Chapter1_Level_7"},
        {[] { Constant::MissionOrLevelStartedEventLog("Chapter1", 7); }, "LevelStarted_Chapter1_Level_7",
         R"("status":"Start","progression01":"_Chapter1","progression02":"Level_7")", "LevelStarted_Chapter1_Level_7"},
    };
    for (const Case& c : cases) {
        // A new fixture for each case keeps the previous case's line from being read as this
        // one's.
        Fixture f;
        c.send();
        // The closing quote makes the name match to its end: Level_70 would not pass for Level_7.
        EXPECT_TRUE(Has(f.Last(f.engine()), std::string("\"name\":\"") + c.engine + "\"")) << f.Last(f.engine());
        EXPECT_TRUE(Has(f.Last(f.ga()), c.progression)) << f.Last(f.ga());
        EXPECT_TRUE(Has(f.Last(f.app()), std::string("\"name\":\"") + c.app + "\"")) << f.Last(f.app());
    }
}

TEST(Analytics, ResourceEventsAndTheirConsoleLine) {
    Fixture f;
    Constant::LogResourceEvent(false, 50, "Weapon");
    EXPECT_TRUE(Has(f.Last(f.ga()), R"("flow":"Sink","currency":"Coins","amount":50,"itemType":"Weapon","itemId":"")"))
        << f.Last(f.ga());
    Constant::LogResourceEvent(fs::ResourceFlowType::Source, "Gold", 5, "Gift", "welcome");
    EXPECT_TRUE(f.game.console().Contains("resource:: Source::Gold:5:Gift:welcome"));
    // One purchase reaches two services: the engine name carries the price, while the resource
    // event is a Sink in _Coins_, not the Coins that the short overload gives above.
    Constant::ItemPurchaseEventLog("Rifle2", 1500);
    EXPECT_TRUE(Has(f.Last(f.engine()), "Item_Rifle2_Price1500"));
    EXPECT_TRUE(Has(f.Last(f.ga()), R"("flow":"Sink","currency":"_Coins_","amount":1500,"itemType":"Rifle2")"));
}

TEST(Analytics, DesignEventsWriteTheirConsoleLine) {
    Fixture f;
    Constant::LogDesignEvent("Admob:iAd:Loaded");
    EXPECT_TRUE(f.game.console().Contains("event Is:: Admob:iAd:Loaded"));
    EXPECT_TRUE(Has(f.Last(f.ga()), R"("kind":"design","event":"Admob:iAd:Loaded")"));
    Constant::LogEvent("Tutorial");
    EXPECT_TRUE(Has(f.Last(f.engine()), "\"Tutorial\""));
    EXPECT_TRUE(Has(f.Last(f.app()), "\"Tutorial\""));
}

TEST(Analytics, ADisabledServiceWritesNothingAndEventsBeforeStartUpWait) {
    Fixture f;
    f.app().SetEnabled(false);
    FireBaseInit::instance->Custum_Analytics("Splash");
    EXPECT_TRUE(f.app().SentLines().empty());

    test::TempDir dir;
    fs::Console console;
    fs::FakeClock clock(fs::DateTime{2026, 12, 22, 9, 0, 0});
    // Declared after the folder, clock and console it is given, so it is destroyed before them.
    fs::GameAnalyticsService ga(dir.File("ga.log"), clock, console);
    ga.AddDesignEvent("early");
    EXPECT_TRUE(ga.log().SentLines().empty());
    ga.Initialize();
    ga.log().Flush();
    // Exactly one line shows that the early event was kept, was not doubled, and that Initialize
    // adds no line of its own. The assertion stops the test before index 0 is read from an empty
    // list.
    ASSERT_EQ(ga.log().SentLines().size(), 1u);
    EXPECT_TRUE(Has(ga.log().SentLines()[0], R"("time":"12/22/2026 9:00:00 AM","service":"game-analytics")"));
}

TEST(Analytics, TheDependencyCheckAnswersOnAnotherThreadWithAConsoleLine) {
    for (auto status : {fs::DependencyStatus::Available, fs::DependencyStatus::UnavailableMissing}) {
        test::TestGame game;
        // Set before Open so that the status is in place when FireBaseInit is created.
        game.host().appAnalytics().SetDependencyStatus(status);
        game.Open(0, [](fs::Scene& s) { s.Create("FireBaseInit").Add<FireBaseInit>(); });
        game.Frames(1);
        // Polls for up to 200 waits of 5 ms, about a second, without running more frames. Running
        // out is not a failure by itself; the check below decides.
        for (int i = 0; i < 200 && !game.console().Contains("app analytics:"); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        EXPECT_TRUE(game.console().Contains(status == fs::DependencyStatus::Available
                                                ? "app analytics: dependencies resolved"
                                                : "could not resolve all dependencies: UnavailableMissing"));
    }
}

}  // namespace
