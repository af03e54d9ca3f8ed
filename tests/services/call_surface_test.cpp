// The advert and analytics call surface that screens use.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "services/constants.h"
#include "services/fire_base_init.h"
#include "services/mediation_handler.h"
#include "state/cross_scene.h"
#include "tests/support/test_game.h"

namespace {

/// A stand-in advert service: everything is loaded; shows are recorded; the reward contract is
/// kept (the latest callback is the pending one).
class RecordingMediation : public MediationHandler {
public:
    bool IsRewardedAdReady() override { return rewardedLoaded; }
    bool IsVideoAdReady() override { return true; }
    bool IsInterstitialAdReady() override { return true; }
    void LoadInterstitial() override { calls.push_back("LoadInterstitial"); }
    void LoadVideo() override { calls.push_back("LoadVideo"); }
    void LoadRewardedVideo() override { calls.push_back("LoadRewardedVideo"); }
    void ShowInterstitial() override { calls.push_back("ShowInterstitial"); }
    void ShowVideo() override { calls.push_back("ShowVideo"); }
    // The callback is stored before the loaded check, so it replaces the pending one even when
    // nothing is loaded. Only the recorded call depends on rewardedLoaded.
    void ShowRewardedVideo(RewardUserDelegate reward) override {
        pending = std::move(reward);
        if (rewardedLoaded) calls.push_back("ShowRewardedVideo");
    }
    /// The service reports that the user earned the reward.
    void EarnReward() {
        if (pending) pending();
    }

    std::vector<std::string> calls;
    RewardUserDelegate pending;
    bool rewardedLoaded = true;
};

// The alternation flag in Constants is static and outlives a test, so the state is reset before
// the scene is built. The builder fills ads while Open runs.
struct Fixture {
    test::TestGame game;
    RecordingMediation* ads = nullptr;
    Fixture() {
        ResetCrossSceneState();
        game.Open(1, [this](fs::Scene& s) { ads = &s.Create("ads").Add<RecordingMediation>(); });
    }
};

// ShowAd and LoadAd are the base class's own; the recorder overrides only the calls they lead to.
// The flag starts true and flips with each show: interstitial, video, interstitial. It is then
// false, so LoadAd asks for the video, the kind due next, and leaves the flag as it is.
TEST(CallSurface, ShowAdAlternatesInterstitialAndVideo) {
    Fixture f;
    f.ads->ShowAd();
    f.ads->ShowAd();
    f.ads->ShowAd();
    f.ads->LoadAd();
    EXPECT_EQ(f.ads->calls, (std::vector<std::string>{"ShowInterstitial", "ShowVideo", "ShowInterstitial", "LoadVideo"}));
    EXPECT_FALSE(Constants::showInterstitial);
}

TEST(CallSurface, OnlyTheLatestRewardCallbackIsCalled) {
    Fixture f;
    int first = 0, second = 0;
    f.ads->ShowRewardedVideo([&] { ++first; });
    f.ads->ShowRewardedVideo([&] { ++second; });
    // Nothing is paid by the shows themselves; the reward is reported by hand, and only the second
    // callback is still pending.
    f.ads->EarnReward();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST(CallSurface, CustumAnalyticsAppendsOneJsonLine) {
    test::TestGame game;
    FireBaseInit* fb = nullptr;
    game.Open(1, [&](fs::Scene& s) { fb = &s.Create("FireBaseInit").Add<FireBaseInit>(); });
    // The later calls go through the static instance, so it must be the component this scene has
    // just created.
    ASSERT_EQ(FireBaseInit::instance.get(), fb);
    FireBaseInit::instance->Custum_Analytics("CompleteLevel7");
    FireBaseInit::instance->levelStartAnalytics();
    game.host().Flush();  // the service writes on its own thread
    std::ifstream log(game.dir().File("analytics/app-analytics.log"));
    std::string l1, l2;
    // The lines are read in the order of the two calls. If the file is missing, both strings stay
    // empty and the checks below fail, printing the line.
    std::getline(log, l1);
    std::getline(log, l2);
    EXPECT_NE(l1.find("\"service\":\"app-analytics\""), std::string::npos) << l1;
    EXPECT_NE(l1.find("\"name\":\"CompleteLevel7\""), std::string::npos) << l1;
    EXPECT_NE(l2.find("\"name\":\"LevelStart0\""), std::string::npos) << l2;  // "AnalyticsLevel" is never written
}

}  // namespace
