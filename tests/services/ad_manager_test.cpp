// The ad manager over the advertising service: load rules, shows, rewards, replacement, events.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/console/console.h"
#include "scenes/scene_registry.h"
#include "services/admob_ads_manager.h"
#include "services/admob_ga_helper.h"
#include "services/advert_card.h"
#include "services/constants.h"
#include "state/cross_scene.h"
#include "tests/support/test_game.h"

namespace {

// Only whole lines count, so a trailing space matters: "QX >> Admob:iad:Displayed " below ends in
// one.
int Count(const std::vector<std::string>& lines, const std::string& text) {
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l == text; }));
}
// Gives the first match, or -1 when there is none; check for -1 before using the result as an
// offset into the lines.
int IndexOf(const std::vector<std::string>& lines, const std::string& text) {
    auto it = std::find(lines.begin(), lines.end(), text);
    return it == lines.end() ? -1 : static_cast<int>(it - lines.begin());
}

/// A game with the boot scene's service objects and a repeatable advertising service:
/// initialization takes 0.2 s, every load 0.5 s, an interstitial runs 5 s, a rewarded advert 10 s.
struct AdGame {
    test::TestGame game;
    AdmobAdsManager* manager = nullptr;

    // A test's adjust runs after the defaults are set, so it can override any of these timings. An
    // empty function is skipped.
    explicit AdGame(const std::function<void(fs::HostSettings&)>& adjust = {})
        : game([&](fs::HostSettings& s) {
              s.ads.initLatency = 0.2;
              s.ads.loadLatencyMin = s.ads.loadLatencyMax = 0.5;
              s.ads.interstitialSeconds = 5;
              s.ads.rewardedSeconds = 10;
              if (adjust) adjust(s);
          }) {
        // Process-wide advert state starts fresh, as it does when the game is launched.
        ResetCrossSceneState();
        game.Open(0, [](fs::Scene& s) { BuildServiceObjects(s); });
        // The builder passed to Open creates the service objects, so Instance is read only after
        // it has run.
        manager = AdmobAdsManager::Instance.get();
    }
    std::vector<std::string> Lines() { return game.console().AllLines(); }
    void Seconds(double s) { game.Seconds(s); }
};

// Start-up takes 0.2 s and a load 0.5 s, so both adverts are ready at about 0.7 s if their loads
// overlap. Run one after the other they would need 1.2 s and miss the one-second check.
TEST(AdManager, StartsUpAndLoadsTheInterstitialAndTheRewardedAdvert) {
    AdGame g;
    ASSERT_TRUE(g.manager);
    g.Seconds(1);
    const auto lines = g.Lines();
    EXPECT_EQ(Count(lines, "QX >> Admob:Initialized"), 1);
    EXPECT_EQ(Count(lines, "QX >> Adapter: BluebirdMediationAdapter is initialized."), 1);
    EXPECT_EQ(Count(lines, "QX >> Adapter: Timeout waiting for adapter not ready.Name=SleepyMediationAdapter"), 1);
    EXPECT_EQ(Count(lines, "QX >> Consent sent to Bluebird"), 1);
    EXPECT_EQ(Count(lines, "event Is:: Admob:Consent:Bluebird"), 1);
    EXPECT_TRUE(g.game.host().ads().partnerConsents().at("Bluebird"));
    EXPECT_EQ(Count(lines, "QX >> Admob:iad:Loaded"), 1);
    EXPECT_EQ(Count(lines, "QX >> Admob:rad:Loaded"), 1);
    EXPECT_EQ(Count(lines, "QX >> Admob:vad:LoadRequest"), 0);  // the video waits for a screen to ask
    EXPECT_EQ(MediationHandler::iAdStatus, AdLoadingStatus::Loaded);
    // Test identifiers, because the build says so.
    EXPECT_EQ(g.manager->interstitial->unitId(), "farshot-test-interstitial");
    EXPECT_EQ(g.manager->rewardBasedVideo->unitId(), "farshot-test-rewarded");
}

// Each case gets a fresh game, and its requests are counted twice, in the console and in the
// service's history. The two counts must agree, so a request that is logged but not sent, or sent
// but not logged, fails the case.
TEST(AdManager, LoadRequestsGoOutOnlyWhenAllowed) {
    struct Case {
        const char* what;
        std::function<void(fs::HostSettings&)> adjust;
        std::function<void(AdGame&)> act;
        int expectedRequests;  // interstitial requests in the console and at the service (start-up makes one)
    };
    const Case cases[] = {
        {"before start-up ends", {}, [](AdGame& g) { g.manager->LoadInterstitial(); }, 1},
        {"while one is pending", {},
         [](AdGame& g) {
             g.game.Frames(8);  // 0.2 s: initialized, the first request is out
             // The pending request is answered 0.5 s after it goes out, so both of these calls
             // fall inside the loading window and must add nothing.
             g.manager->LoadInterstitial();
             g.manager->LoadInterstitial();
         },
         1},
        {"when one is loaded", {},
         [](AdGame& g) {
             // By now the start-up load has finished (0.2 s + 0.5 s), so the next call meets a
             // loaded advert.
             g.Seconds(1);
             g.manager->LoadInterstitial();
         },
         1},
        {"with the loading switch at \"0\"", {},
         [](AdGame&) { Constants::adsRemoteConfigStatus = "0"; }, 0},
        {"offline", [](fs::HostSettings& s) { s.network = fs::Reachability::NotReachable; }, [](AdGame&) {}, 0},
    };
    for (const Case& c : cases) {
        AdGame g(c.adjust);
        c.act(g);
        // Two seconds outlast start-up and a load, so a request that was merely delayed would
        // still be counted.
        g.Seconds(2);
        const auto history = g.game.host().ads().History();
        const int atService = static_cast<int>(std::count(history.begin(), history.end(),
                                                          "load interstitial farshot-test-interstitial"));
        EXPECT_EQ(Count(g.Lines(), "QX >> Admob:iad:LoadRequest"), c.expectedRequests) << c.what;
        EXPECT_EQ(atService, c.expectedRequests) << c.what;
    }
}

TEST(AdManager, NoFillIsNoInventoryWithTheServicesText) {
    // With a fill rate of 0 the load ends in a failure instead of an advert.
    AdGame g([](fs::HostSettings& s) { s.ads.fillRate = 0; });
    g.Seconds(1);
    EXPECT_EQ(Count(g.Lines(), "QX >> Admob:iad:NoInventory :: No fill"), 1);
    EXPECT_EQ(Count(g.Lines(), "event Is:: Admob:iAd:NoInventory"), 1);
    EXPECT_EQ(MediationHandler::iAdStatus, AdLoadingStatus::NoInventory);
    g.manager->LoadInterstitial();  // no inventory allows the next request (no automatic retry)
    // Start-up's request and the one just made give 2. No frame runs between the call and this
    // check, so the request line has to be written within LoadInterstitial itself.
    EXPECT_EQ(Count(g.Lines(), "QX >> Admob:iad:LoadRequest"), 2);
}

TEST(AdManager, InterstitialAndVideoAreReplacedAfterTheyClose) {
    AdGame g;
    // Half a second takes the game past the 0.2 s initialization, since a load asked for earlier
    // would not go out. The second that follows covers the video's 0.5 s load.
    g.Seconds(0.5);
    g.manager->LoadVideo();
    g.Seconds(1);
    // The current objects are remembered so that the checks below can tell a replacement from a
    // reused object.
    auto firstInterstitial = g.manager->interstitial;
    auto firstVideo = g.manager->videoAd;
    g.manager->ShowInterstitial();
    g.game.Frames(1);
    EXPECT_TRUE(Constants::isAdPlaying);
    // The status falls back to NotLoaded while the advert is still on the screen, not when it
    // closes.
    EXPECT_EQ(MediationHandler::iAdStatus, AdLoadingStatus::NotLoaded);
    g.Seconds(6);
    EXPECT_FALSE(Constants::isAdPlaying);
    EXPECT_NE(g.manager->interstitial, firstInterstitial);
    // The replacement interstitial starts empty and is not requested by itself, unlike the
    // rewarded advert in the next test.
    EXPECT_FALSE(g.manager->IsInterstitialAdReady());
    EXPECT_EQ(Count(g.Lines(), "QX >> Admob:iad:Displayed "), 1);
    EXPECT_EQ(Count(g.Lines(), "QX >> Admob:iad:Closed"), 1);
    g.manager->ShowVideo();
    g.Seconds(6);
    EXPECT_NE(g.manager->videoAd, firstVideo);
    EXPECT_EQ(Count(g.Lines(), "QX >> Admob:vad:Closed"), 1);
    g.manager->LoadInterstitial();  // a screen asks again: the new object loads
    g.Seconds(1);
    EXPECT_TRUE(g.manager->IsInterstitialAdReady());
}

TEST(AdManager, RewardComesBeforeTheCloseAndANewRewardedAdvertIsRequested) {
    AdGame g;
    g.Seconds(1);
    int rewards = 0;
    size_t rewardLine = 0;
    g.manager->ShowRewardedVideo([&] {
        ++rewards;
        // The line count at this moment is the index of the next line to be written, so
        // lines[rewardLine - 1] is the last line logged before the callback ran.
        rewardLine = g.Lines().size();
    });
    // The countdown is 10 s: nothing may be paid after 9 s, and the two seconds added below take
    // the total to 11 s.
    g.Seconds(9);
    EXPECT_EQ(rewards, 0) << "the reward waits for the end of the countdown";
    g.Seconds(2);
    ASSERT_EQ(rewards, 1);
    const auto lines = g.Lines();
    const int closed = IndexOf(lines, "QX >> Admob:rad:Closed");
    // This must stop the test on -1, because closed is used below as an iterator offset.
    ASSERT_GE(closed, 0);
    EXPECT_LT(static_cast<int>(rewardLine), closed);
    EXPECT_EQ(lines[rewardLine - 1], "QX >> give reward to user after watching rAd");
    // One request comes from start-up and one follows the close.
    EXPECT_EQ(Count(lines, "QX >> Admob:rad:LoadRequest"), 2);
    EXPECT_GT(static_cast<int>(lines.size()) - 1, closed);
    EXPECT_EQ(IndexOf(std::vector<std::string>(lines.begin() + closed, lines.end()), "QX >> Admob:rad:LoadRequest"),
              2)  // closed, its design event, then the new request
        << "a new rewarded advert is requested right after the close";
}

// Both shows are called with no time passing between them, so the second callback replaces the
// first before the countdown can end.
TEST(AdManager, OnlyTheLatestRewardCallbackIsPaid) {
    AdGame g;
    g.Seconds(1);
    int first = 0, second = 0;
    g.manager->ShowRewardedVideo([&] { ++first; });
    g.manager->ShowRewardedVideo([&] { ++second; });
    g.Seconds(12);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

// Each turn takes 7 s: 6 s to outlast the 5 s advert and 1 s to cover a 0.5 s load. Three turns
// are enough to see the order come back to the interstitial.
TEST(AdManager, ShowAdAlternatesThroughTheRealManager) {
    AdGame g;
    g.Seconds(0.5);
    g.manager->LoadVideo();
    g.Seconds(1);
    std::vector<std::string> shown;
    for (int i = 0; i < 3; ++i) {
        g.manager->ShowAd();
        g.Seconds(6);  // the advert runs and closes
        // Both kinds are asked for on every turn, so the loop need not know which one ShowAd has
        // just used up.
        g.manager->LoadInterstitial();
        g.manager->LoadVideo();
        g.Seconds(1);
    }
    // The service records the video as an interstitial too, so only the unit identifier at the end
    // of the line tells the two apart.
    for (const auto& h : g.game.host().ads().History())
        if (h.starts_with("show ")) shown.push_back(h);
    EXPECT_EQ(shown, (std::vector<std::string>{"show interstitial farshot-test-interstitial",
                                               "show interstitial farshot-test-video",
                                               "show interstitial farshot-test-interstitial"}));
}

TEST(AdManager, AShowWithNothingLoadedChangesNothing) {
    AdGame g([](fs::HostSettings& s) { s.ads.fillRate = 0; });
    g.Seconds(1);
    const auto before = MediationHandler::iAdStatus;
    int rewards = 0;
    g.manager->ShowInterstitial();
    g.manager->ShowVideo();
    g.manager->ShowRewardedVideo([&] { ++rewards; });
    // Twelve seconds would outlast even a rewarded advert, so a show that had started by mistake
    // would have paid its reward by now.
    g.Seconds(12);
    EXPECT_EQ(MediationHandler::iAdStatus, before);
    EXPECT_FALSE(Constants::isAdPlaying);
    EXPECT_EQ(rewards, 0);
    // The call is logged even when there is nothing to show; WillDisplay is the line that marks a
    // real display.
    EXPECT_EQ(Count(g.Lines(), "QX >> Admob:iad:ShowCall"), 1);
    EXPECT_EQ(Count(g.Lines(), "QX >> Admob:iad:WillDisplay"), 0);
    EXPECT_EQ(Count(g.Lines(), "QX >> Admob:rad:WillDisplay"), 0);
}

TEST(AdManager, ASecondManagerDestroysItself) {
    AdGame g;
    fs::Object& again = g.game.scene().Create("AdmobAdsManager");
    // The reference turns false once its object is destroyed, which a plain pointer could not
    // show.
    fs::Ref<AdmobAdsManager> second(&again.Add<AdmobAdsManager>());
    // The duplicate gets one frame to remove itself; the first manager must remain the Instance.
    g.game.Frames(1);
    EXPECT_FALSE(second);
    EXPECT_EQ(AdmobAdsManager::Instance.get(), g.manager);
}

TEST(AdmobGAHelper, BannerEventsSendNothing) {
    EXPECT_EQ(AdmobGA_Helper::DesignEventName(AdmobGAEvents::Initializing), "Admob:Initializing");
    EXPECT_EQ(AdmobGA_Helper::DesignEventName(AdmobGAEvents::AdaptersNotInitialized), "Admob:Adapters:NotInitialized");
    EXPECT_EQ(AdmobGA_Helper::DesignEventName(AdmobGAEvents::RewardedAdFailedToShow), "Admob:rAd:RewardFailedToShow");
    // The range includes both ends, and the value is printed on failure because the loop has no
    // other label.
    for (int v = 31; v <= 44; ++v) EXPECT_EQ(AdmobGA_Helper::DesignEventName(static_cast<AdmobGAEvents>(v)), "") << v;
}

}  // namespace

namespace {

TEST(AdvertCard, CoversTheGameCountsDownAndClosesByItsButtonOnceAllowed) {
    AdGame g([](fs::HostSettings& s) { s.ads.autoClose = false; });  // as a player's game: closed by hand
    g.Seconds(1);
    auto* card = g.game.engine().scenes().FindObjectOfType<AdvertCard>();
    // The test stops here on null, since every later step goes through card.
    ASSERT_NE(card, nullptr);
    EXPECT_FALSE(card->card->activeSelf());
    g.manager->ShowInterstitial();
    g.Seconds(1);
    EXPECT_TRUE(card->card->activeInHierarchy());
    // One second of the 5 s advert has run, which leaves 4.
    EXPECT_EQ(card->countdown->text(), "Closes in 4 s");
    EXPECT_FALSE(card->closeButton->activeSelf());
    card->CloseAdvert();  // too early: nothing happens
    g.Seconds(0.5);
    EXPECT_TRUE(card->card->activeSelf());
    // 1 + 0.5 + 4 = 5.5 s have now passed, just over the advert's 5 s, so the button must be
    // there.
    g.Seconds(4);
    EXPECT_EQ(card->countdown->text(), "You can close the advert");
    EXPECT_TRUE(card->closeButton->activeSelf());
    card->CloseAdvert();
    g.game.Frames(2);
    EXPECT_FALSE(card->card->activeSelf());
    const auto history = g.game.host().ads().History();
    // Only the start of the line is compared, so the test does not depend on what the service
    // writes after it.
    EXPECT_NE(std::find_if(history.begin(), history.end(), [](const std::string& l) { return l.rfind("closed interstitial", 0) == 0; }),
              history.end());
}

}  // namespace
